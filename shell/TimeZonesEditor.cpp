/*
 * Lets the user browse, add, change and delete the rows of the time zone table, each a Country
 * name with a Zone angle. The base class runs the save question, and the overrides here supply the
 * change test, the check of the boxes and the storing. Moves and name seeks follow the Country
 * index that load selects, and the boxes are refilled from the current row after a move. The start
 * zone is protected: its row can be neither deleted nor given another name.
 */
#include "shell/TimeZonesEditor.h"

#include <QLabel>

#include "shell/AngleText.h"
#include "shell/EntryLineEdit.h"

namespace ostrel {

namespace {

// Left edges in twips. Each box is 495 wide, so the first ends at 2070 and leaves 90 before the
// second.
constexpr int kBoxLefts[3] = {1575, 2160, 2760};

// Names both the column and the index that load selects.
const QString kCountry = QStringLiteral("Country");
const QString kZone = QStringLiteral("Zone");

}  // namespace

// The base class is initialised first, so it reads the scope before the scope is moved into s_.
TimeZonesEditor::TimeZonesEditor(ZoneEditorScope scope, QWidget* parent)
    : RecordEditor(scope.CountriesRs, scope.Dialogs, QStringLiteral("TimeZones"), parent),
      s_(std::move(scope)) {
    setWindowTitle(QStringLiteral("Time Zones"));
    BuildCommon("Zone/Country", {Twips(120, 240, 1395, 330), Twips(1575, 240, 3495, 330),
                                 Twips(105, 1155, 855, 375), Twips(1575, 1155, 3495, 330), 1680});
    longitudeLabel = Caption("Longitude", Twips(120, 600, 1395, 330));
    longitudeLabel->setObjectName(QStringLiteral("Label2"));
    const int lengths[3] = {3, 2, 1};
    for (int i = 0; i < 3; ++i) {
        longitudeEdits[i] = Box(QStringLiteral("txtLongitude_%1").arg(i), lengths[i],
                                Twips(kBoxLefts[i], 600, 495, 330));
    }
    connect(longitudeEdits[2], &QLineEdit::textChanged, this,
            &TimeZonesEditor::keepLongitudeLetter);
    FinishForm(kClientWidth, kClientHeight,
               {nameEdit, longitudeEdits[0], longitudeEdits[1], longitudeEdits[2]});
    // Called from this constructor, not the base one, because load relies on the overrides of this
    // class and on finished boxes.
    load();
}

void TimeZonesEditor::load() {
    Guarded([this] {
        loading_ = true;
        records_.SetIndex(kCountry);
        records_.MoveFirst();
        if (OnRecord()) {
            showRecord();
        } else {
            StartAdding();  // an empty table: the boxes are ready for the first zone
        }
    });
    // Outside Guarded, so the flag is also cleared after a database failure; left set, it would
    // make ZoneNeedsSave report no change for good.
    loading_ = false;
}

bool TimeZonesEditor::OnRecord() const {
    return records_.HasCurrent();
}

void TimeZonesEditor::showRecord() {
    if (!OnRecord()) return;
    nameEdit->setText(records_.Text(kCountry));
    ShowFields(longitudeEdits, SplitAngleText(records_.Text(kZone)));
}

void TimeZonesEditor::ClearFields() {
    nameEdit->clear();
    longitudeEdits[0]->clear();
    longitudeEdits[1]->clear();
    // The letter box starts at a valid letter instead of empty, which is why NothingTyped leaves
    // it out.
    longitudeEdits[2]->setText(QStringLiteral("E"));
}

bool TimeZonesEditor::NothingTyped() const {
    return nameEdit->text().isEmpty() && longitudeEdits[0]->text().isEmpty() &&
           longitudeEdits[1]->text().isEmpty();
}

QString TimeZonesEditor::ZoneText() const {
    return ComposeAngleText(Fields(longitudeEdits));
}

bool TimeZonesEditor::ZoneNeedsSave() {
    if (loading_) return false;
    if (adding_) {
        // The seek for a duplicate name moves the current record, so the position is kept first.
        const std::optional<RecordBookmark> position = Remember();
        records_.Seek(QStringLiteral("="), {nameEdit->text()});
        if (records_.NoMatch()) {
            // The seek left no current record; the moves go on from the row shown before.
            ReturnTo(position);
            return true;
        }
        // The name is taken: the stored row replaces the typing and the adding state ends.
        ShowCurrent();
        Tell(QStringLiteral("Time Zone already exists, so changes can't be saved!"));
        return false;
    }
    if (!OnRecord()) return false;
    // Against the texts a save would store, minutes two digits.
    return records_.Text(kCountry) != nameEdit->text() || records_.Text(kZone) != ZoneText();
}

bool TimeZonesEditor::IsStartZone() const {
    return OnRecord() && records_.Text(kCountry).compare(s_.StartZone, Qt::CaseInsensitive) == 0;
}

// Returns the first problem found. For the start zone, IsStartZone tests the stored name and the
// second comparison the typed one, so a change of upper or lower case alone passes.
QString TimeZonesEditor::SaveProblem() const {
    const QString name = nameEdit->text();
    if (name.trimmed().isEmpty()) return QStringLiteral("Error:Please type the name of the zone!");
    if (!IsValidAngle(Fields(longitudeEdits), kMaxZoneMeridian))
        return QStringLiteral("Error:The longitude must be 0 to 359 degrees and 0 to 59 minutes!");
    // Start-up looks the start zone up by its name.
    if (!adding_ && IsStartZone() && name.compare(s_.StartZone, Qt::CaseInsensitive) != 0)
        return QStringLiteral("Error:%1 is the start zone and can't be renamed!").arg(s_.StartZone);
    return QString();
}

void TimeZonesEditor::StoreRecord() {
    if (adding_) {
        records_.AddNew();
    } else {
        // Changes the current row, so the recordset must still be on the row the boxes show.
        records_.Edit();
    }
    records_.SetValue(kCountry, nameEdit->text());
    records_.SetValue(kZone, ZoneText());
    records_.Update();
}

bool TimeZonesEditor::SeekSearchText(const QString& text) {
    // Finds the first name equal to the text or after it in index order, so the beginning of a
    // name is enough. A text beyond the last name finds nothing.
    records_.Seek(QStringLiteral(">="), {text});
    return !records_.NoMatch() && OnRecord();
}

void TimeZonesEditor::moveRecord(RecordMove move) {
    Guarded([this, move] {
        // Taken before the question, because a save can leave the recordset on another row.
        const std::optional<RecordBookmark> before = Remember();
        const SaveStep step = AskToSave();
        if (step == SaveStep::Stop) return;
        // The moves go on from the row shown before the save.
        if (step == SaveStep::Saved) ReturnTo(before);
        switch (move) {
            case RecordMove::Top:
                records_.MoveFirst();
                break;
            case RecordMove::Next:
                records_.MoveNext();
                // Stepping past the end returns to the last row, so Next stays there; Previous
                // does the same at the first.
                if (records_.Eof()) records_.MoveLast();
                break;
            case RecordMove::Previous:
                records_.MovePrevious();
                if (records_.Bof()) records_.MoveFirst();
                break;
            case RecordMove::Bottom:
                records_.MoveLast();
                break;
        }
        ShowCurrent();
    });
}

void TimeZonesEditor::deleteRecord() {
    Guarded([this] {
        // The boxes of a new zone show no stored row to delete.
        if (adding_ || !OnRecord()) return;
        // Tested before the question, so the user is not asked about a row that must stay.
        if (IsStartZone()) {
            Tell(QStringLiteral("Error:%1 is the start zone and can't be deleted!")
                     .arg(s_.StartZone),
                 MessageButtons::Ok, MessageIcon::Exclamation);
            return;
        }
        if (Tell(QStringLiteral("Are you sure to delete?"), MessageButtons::YesNo) !=
            MessageAnswer::Yes)
            return;
        // The zone's places stay in "Places"; ids are never reused, so no later zone takes them.
        records_.Delete();
        // The deleted row can no longer be shown, so the first one takes its place; if none is
        // left, the boxes turn to adding.
        records_.MoveFirst();
        if (OnRecord()) {
            showRecord();
        } else {
            StartAdding();
        }
    });
}

void TimeZonesEditor::keepLongitudeLetter() {
    KeepLetter(longitudeEdits[2], QLatin1Char('E'), QLatin1Char('W'));
}

}  // namespace ostrel
