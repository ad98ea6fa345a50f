#include "shell/PlacesEditor.h"

#include <QLabel>

#include "shell/AngleText.h"
#include "shell/EntryLineEdit.h"

namespace ostrel {

namespace {

constexpr int kBoxLefts[3] = {1560, 2160, 2760};
constexpr int kBoxWidth = 495;
constexpr int kBoxHeight = 330;

const QString kCountryId = QStringLiteral("Country ID");
const QString kPlaceName = QStringLiteral("PlaceName");
const QString kLatitude = QStringLiteral("Latitude");
const QString kLongitude = QStringLiteral("Longitude");

}  // namespace

PlacesEditor::PlacesEditor(TableRecordset& placesRs, TableRecordset& countriesRs, UserDialogs& dialogs,
                     QWidget* parent)
    : RecordEditor(placesRs, dialogs, QStringLiteral("frmPlaces"), parent),
      countries_(countriesRs) {
    BuildCommon("Place", {Twips(120, 135, 1380, 330), Twips(1560, 135, 3495, 330),
                          Twips(120, 1455, 855, 375), Twips(1560, 1560, 3495, 330), 1995});
    Label2 = Caption("Latitude", Twips(120, 495, 1380, 330));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = Caption("Logitude", Twips(120, 855, 1380, 330));
    Label3->setObjectName(QStringLiteral("Label3"));
    const int lengths[2][3] = {{2, 2, 1}, {3, 2, 1}};
    for (int i = 0; i < 3; ++i) {
        txtLatitude[i] = Box(QStringLiteral("txtLatitude_%1").arg(i), lengths[0][i],
                             Twips(kBoxLefts[i], 495, kBoxWidth, kBoxHeight));
        txtLongitude[i] = Box(QStringLiteral("txtLongitude_%1").arg(i), lengths[1][i],
                              Twips(kBoxLefts[i], 855, kBoxWidth, kBoxHeight));
        connect(txtLatitude[i], &QLineEdit::textChanged, this,
                [this, i] { txtLatitude_Change(i); });
        connect(txtLongitude[i], &QLineEdit::textChanged, this,
                [this, i] { txtLongitude_Change(i); });
    }
    FinishForm(kClientWidth, kClientHeight,
               {txtCity, txtLatitude[0], txtLatitude[1], txtLatitude[2], txtLongitude[0],
                txtLongitude[1], txtLongitude[2]});
    Form_Load();
}

void PlacesEditor::Form_Load() {
    Guarded([this] {
        loading_ = true;
        if (countries_.HasCurrent()) {
            setWindowTitle(countries_.Text(QStringLiteral("Country")));
            zoneId_ = countries_.Value(kCountryId).toLongLong();
        }
        records_.SetIndex(QStringLiteral("Place"));
        SeekFirstOfZone();
        if (OnRecord()) {
            updateform();
        } else {
            StartAdding();
        }
    });
    loading_ = false;
}

bool PlacesEditor::OnRecord() const {
    return zoneId_ && records_.HasCurrent() && records_.Value(kCountryId).toLongLong() == *zoneId_;
}

void PlacesEditor::SeekFirstOfZone() {
    if (!zoneId_) return;
    records_.Seek(QStringLiteral(">="), {*zoneId_, QString()});
}

void PlacesEditor::SeekLastOfZone() {
    if (!zoneId_) return;
    // The record before the next zone's first one (or the table's last record): the zone's
    // last place when it has any. One seek instead of a walk through the zone.
    records_.Seek(QStringLiteral(">="), {*zoneId_ + 1});
    records_.MovePrevious();
}

void PlacesEditor::updateform() {
    if (!OnRecord()) return;
    txtCity->setText(records_.Text(kPlaceName));
    ShowFields(txtLatitude, SplitAngleText(records_.Text(kLatitude)));
    ShowFields(txtLongitude, SplitAngleText(records_.Text(kLongitude)));
}

void PlacesEditor::ClearFields() {
    txtCity->clear();
    for (int i = 0; i < 2; ++i) {
        txtLatitude[i]->clear();
        txtLongitude[i]->clear();
    }
    txtLatitude[2]->setText(QStringLiteral("N"));
    txtLongitude[2]->setText(QStringLiteral("E"));
}

bool PlacesEditor::NothingTyped() const {
    return txtCity->text().isEmpty() && txtLatitude[0]->text().isEmpty() &&
           txtLatitude[1]->text().isEmpty() && txtLongitude[0]->text().isEmpty() &&
           txtLongitude[1]->text().isEmpty();
}

QString PlacesEditor::LatitudeText() const {
    return ComposeAngleText(Fields(txtLatitude));
}

QString PlacesEditor::LongitudeText() const {
    return ComposeAngleText(Fields(txtLongitude));
}

bool PlacesEditor::PlaceNeedsSave() {
    if (loading_) return false;
    if (adding_) {
        const QString lat = txtLatitude[2]->text();
        const QString lon = txtLongitude[2]->text();
        return (lat == QLatin1String("N") || lat == QLatin1String("S")) &&
               (lon == QLatin1String("E") || lon == QLatin1String("W"));
    }
    if (!OnRecord()) return false;
    // Against the texts a save would store, minutes two digits.
    return records_.Text(kPlaceName) != txtCity->text() ||
           records_.Text(kLatitude) != LatitudeText() ||
           records_.Text(kLongitude) != LongitudeText();
}

QString PlacesEditor::SaveProblem() const {
    if (!zoneId_) return QStringLiteral("Error:No time zone is chosen for the place!");
    if (txtCity->text().trimmed().isEmpty())
        return QStringLiteral("Error:Please type the name of the place!");
    if (!IsValidAngle(Fields(txtLatitude), 90))
        return QStringLiteral("Error:The latitude must be 0 to 90 degrees and 0 to 59 minutes!");
    if (!IsValidAngle(Fields(txtLongitude), 180))
        return QStringLiteral("Error:The longitude must be 0 to 180 degrees and 0 to 59 minutes!");
    return QString();
}

void PlacesEditor::StoreRecord() {
    if (adding_) {
        records_.AddNew();
    } else {
        records_.Edit();
    }
    records_.SetValue(kCountryId, *zoneId_);
    records_.SetValue(kPlaceName, txtCity->text());
    records_.SetValue(kLatitude, LatitudeText());
    records_.SetValue(kLongitude, LongitudeText());
    records_.Update();
}

bool PlacesEditor::SeekSearchText(const QString& text) {
    if (!zoneId_) return false;
    records_.Seek(QStringLiteral(">="), {*zoneId_, text});
    return !records_.NoMatch() && OnRecord();
}

void PlacesEditor::cmdMove_Click(int index) {
    Guarded([this, index] {
        const SaveStep step = AskToSave();
        if (step == SaveStep::Stop) return;
        if (step == SaveStep::Saved) updateform();  // the record just saved

        const std::optional<RecordBookmark> position = Remember();
        switch (index) {
            case 1:
                SeekFirstOfZone();
                break;
            case 2:
                if (position) records_.MoveNext();
                break;
            case 3:
                if (position) records_.MovePrevious();
                break;
            case 4:
                SeekLastOfZone();
                break;
            default:
                return;
        }
        // Nothing found, off either end, or into another zone: back where it was.
        if (!OnRecord()) ReturnTo(position);
        ShowCurrent();
    });
}

void PlacesEditor::cmdDelete_Click() {
    Guarded([this] {
        // The boxes of a new place show no stored record to delete.
        if (adding_ || !OnRecord()) return;
        const QString place = records_.Text(kPlaceName);
        if (Tell(QStringLiteral("Are you sure to delete information about ") + place +
                     QLatin1Char('?'),
                 MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
        records_.Delete();
        SeekFirstOfZone();
        if (OnRecord()) {
            updateform();
        } else {
            StartAdding();  // the zone's last place went: as for a zone without places
        }
    });
}

void PlacesEditor::txtLatitude_Change(int index) {
    if (index == 2) KeepLetter(txtLatitude[2], QLatin1Char('N'), QLatin1Char('S'));
}

void PlacesEditor::txtLongitude_Change(int index) {
    if (index == 2) KeepLetter(txtLongitude[2], QLatin1Char('E'), QLatin1Char('W'));
}

}  // namespace ostrel
