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

PlacesEditor::PlacesEditor(TableRecordset& placesRs, TableRecordset& countriesRs,
                           UserDialogs& dialogs, QWidget* parent)
    : RecordEditor(placesRs, dialogs, QStringLiteral("frmPlaces"), parent),
      countries_(countriesRs) {
    BuildCommon("Place", {Twips(120, 135, 1380, 330), Twips(1560, 135, 3495, 330),
                          Twips(120, 1455, 855, 375), Twips(1560, 1560, 3495, 330), 1995});
    latitudeLabel = Caption("Latitude", Twips(120, 495, 1380, 330));
    latitudeLabel->setObjectName(QStringLiteral("Label2"));
    longitudeLabel = Caption("Logitude", Twips(120, 855, 1380, 330));
    longitudeLabel->setObjectName(QStringLiteral("Label3"));
    const int lengths[2][3] = {{2, 2, 1}, {3, 2, 1}};
    for (int i = 0; i < 3; ++i) {
        latitudeEdits[i] = Box(QStringLiteral("txtLatitude_%1").arg(i), lengths[0][i],
                               Twips(kBoxLefts[i], 495, kBoxWidth, kBoxHeight));
        longitudeEdits[i] = Box(QStringLiteral("txtLongitude_%1").arg(i), lengths[1][i],
                                Twips(kBoxLefts[i], 855, kBoxWidth, kBoxHeight));
    }
    connect(latitudeEdits[2], &QLineEdit::textChanged, this, &PlacesEditor::keepLatitudeLetter);
    connect(longitudeEdits[2], &QLineEdit::textChanged, this, &PlacesEditor::keepLongitudeLetter);
    FinishForm(kClientWidth, kClientHeight,
               {nameEdit, latitudeEdits[0], latitudeEdits[1], latitudeEdits[2], longitudeEdits[0],
                longitudeEdits[1], longitudeEdits[2]});
    load();
}

void PlacesEditor::load() {
    Guarded([this] {
        loading_ = true;
        if (countries_.HasCurrent()) {
            setWindowTitle(countries_.Text(QStringLiteral("Country")));
            zoneId_ = countries_.Value(kCountryId).toLongLong();
        }
        records_.SetIndex(QStringLiteral("Place"));
        SeekFirstOfZone();
        if (OnRecord()) {
            showRecord();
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

void PlacesEditor::showRecord() {
    if (!OnRecord()) return;
    nameEdit->setText(records_.Text(kPlaceName));
    ShowFields(latitudeEdits, SplitAngleText(records_.Text(kLatitude)));
    ShowFields(longitudeEdits, SplitAngleText(records_.Text(kLongitude)));
}

void PlacesEditor::ClearFields() {
    nameEdit->clear();
    for (int i = 0; i < 2; ++i) {
        latitudeEdits[i]->clear();
        longitudeEdits[i]->clear();
    }
    latitudeEdits[2]->setText(QStringLiteral("N"));
    longitudeEdits[2]->setText(QStringLiteral("E"));
}

bool PlacesEditor::NothingTyped() const {
    return nameEdit->text().isEmpty() && latitudeEdits[0]->text().isEmpty() &&
           latitudeEdits[1]->text().isEmpty() && longitudeEdits[0]->text().isEmpty() &&
           longitudeEdits[1]->text().isEmpty();
}

QString PlacesEditor::LatitudeText() const {
    return ComposeAngleText(Fields(latitudeEdits));
}

QString PlacesEditor::LongitudeText() const {
    return ComposeAngleText(Fields(longitudeEdits));
}

bool PlacesEditor::PlaceNeedsSave() {
    if (loading_) return false;
    if (adding_) {
        const QString lat = latitudeEdits[2]->text();
        const QString lon = longitudeEdits[2]->text();
        return IsAxisLetter(lat, kLatitudeLetters) && IsAxisLetter(lon, kLongitudeLetters);
    }
    if (!OnRecord()) return false;
    // Against the texts a save would store, minutes two digits.
    return records_.Text(kPlaceName) != nameEdit->text() ||
           records_.Text(kLatitude) != LatitudeText() ||
           records_.Text(kLongitude) != LongitudeText();
}

QString PlacesEditor::SaveProblem() const {
    if (!zoneId_) return QStringLiteral("Error:No time zone is chosen for the place!");
    if (nameEdit->text().trimmed().isEmpty())
        return QStringLiteral("Error:Please type the name of the place!");
    if (!IsValidAngle(Fields(latitudeEdits), kMaxLatitude))
        return QStringLiteral("Error:The latitude must be 0 to 90 degrees and 0 to 59 minutes!");
    if (!IsValidAngle(Fields(longitudeEdits), kMaxLongitude))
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
    records_.SetValue(kPlaceName, nameEdit->text());
    records_.SetValue(kLatitude, LatitudeText());
    records_.SetValue(kLongitude, LongitudeText());
    records_.Update();
}

bool PlacesEditor::SeekSearchText(const QString& text) {
    if (!zoneId_) return false;
    records_.Seek(QStringLiteral(">="), {*zoneId_, text});
    return !records_.NoMatch() && OnRecord();
}

void PlacesEditor::moveRecord(RecordMove move) {
    Guarded([this, move] {
        const SaveStep step = AskToSave();
        if (step == SaveStep::Stop) return;
        if (step == SaveStep::Saved) showRecord();  // the record just saved

        const std::optional<RecordBookmark> position = Remember();
        switch (move) {
            case RecordMove::Top:
                SeekFirstOfZone();
                break;
            case RecordMove::Next:
                if (position) records_.MoveNext();
                break;
            case RecordMove::Previous:
                if (position) records_.MovePrevious();
                break;
            case RecordMove::Bottom:
                SeekLastOfZone();
                break;
        }
        // Nothing found, off either end, or into another zone: back where it was.
        if (!OnRecord()) ReturnTo(position);
        ShowCurrent();
    });
}

void PlacesEditor::deleteRecord() {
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
            showRecord();
        } else {
            StartAdding();  // the zone's last place went: as for a zone without places
        }
    });
}

void PlacesEditor::keepLatitudeLetter() {
    KeepLetter(latitudeEdits[2], QLatin1Char('N'), QLatin1Char('S'));
}

void PlacesEditor::keepLongitudeLetter() {
    KeepLetter(longitudeEdits[2], QLatin1Char('E'), QLatin1Char('W'));
}

}  // namespace ostrel
