// The places editor on the places of one zone: what it shows, its moves and search within the
// zone, adding, changing and deleting places, the "Save Changes?" answers and the angle texts
// it writes.
#include <QDir>
#include <QLabel>
#include <algorithm>
#include <memory>

#include "EditorTestSupport.h"
#include "report/Twips.h"
#include "shell/EntryLineEdit.h"
#include "shell/PlacesEditor.h"

namespace ostrel {
namespace {

// Each test opens the editor on a zone, drives it with clicks and typing, then checks three
// things: the boxes, the dialogs shown, and the stored rows. The dialogs object works both ways:
// messageAnswers must be filled before the click that raises a question, and shown collects what
// appeared. Tests clear shown just before the step they measure, so that earlier questions do not
// count.
class PlacesEditorTest : public EditorTest {
  protected:
    // The editor on a zone, positioned as the "*" button positions it, shown and active.
    PlacesEditor& Open(int zone) {
        // Seek searches the current index, so the index has to be set to the key before the zone
        // number is looked up. The editor takes its zone from the record countries stands on, so
        // both lines must come before the constructor.
        countries->SetIndex(QStringLiteral("PrimaryKey"));
        countries->Seek(QStringLiteral("="), {zone});
        // On a second Open in the same test the new editor is built before the assignment destroys
        // the old one, so for a moment both refer to the same tables and dialogs. Unsaved typing
        // in the old editor goes with it.
        editor = std::make_unique<PlacesEditor>(*places, *countries, dialogs);
        ShowAndActivate(*editor);
        return *editor;
    }

    // Reads the box, not the stored record, so a name that was typed but not saved is returned as
    // well.
    QString Shown() const { return editor->nameEdit->text(); }
    // The order is name, then degrees, minutes and letter of the latitude, then the same of the
    // longitude. Expected lists and the typed arrays of the test tables follow this order.
    std::vector<QString> Boxes() const {
        const PlacesEditor& e = *editor;
        return Texts({e.nameEdit, e.latitudeEdits[0], e.latitudeEdits[1], e.latitudeEdits[2],
                      e.longitudeEdits[0], e.longitudeEdits[1], e.longitudeEdits[2]});
    }
    // Types a whole place into the boxes.
    void TypePlace(const QString& name, const QString& latDeg, const QString& latMin,
                   const QString& latLetter, const QString& lonDeg, const QString& lonMin,
                   const QString& lonLetter) {
        // Type replaces the whole text of a box, so nothing of the earlier place is left over. The
        // boxes may still end up different from the arguments, since the letter boxes turn "n"
        // into "N".
        PlacesEditor& e = *editor;
        Type(e.nameEdit, name);
        Type(e.latitudeEdits[0], latDeg);
        Type(e.latitudeEdits[1], latMin);
        Type(e.latitudeEdits[2], latLetter);
        Type(e.longitudeEdits[0], lonDeg);
        Type(e.longitudeEdits[1], lonMin);
        Type(e.longitudeEdits[2], lonLetter);
    }

    // Owned here and replaced by each Open. As a member of the derived class it is destroyed
    // before the base class members it holds references to.
    std::unique_ptr<PlacesEditor> editor;
};

TEST_F(PlacesEditorTest, ControlsCaptionsAndTwipPositions) {
    PlacesEditor& e = Open(kIndia);
    EXPECT_EQ(e.windowTitle(), QStringLiteral("India"));
    EXPECT_EQ(e.windowType(), Qt::Tool);
    // The resolution comes from the window itself, so the expected sizes follow the screen the
    // test runs on. A twip is 1/1440 inch: at 96 dpi the window of 5175 by 2505 twips is 345 by
    // 167 pixels.
    const double dpi = e.logicalDpiY();
    EXPECT_EQ(e.size(), TwipRect(0, 0, 5175, 2505, dpi).size());
    struct Case {
        const char* name;
        QWidget* widget;
        QString caption;  // empty for a text box
        int left, top, width, height, maxLength;
    };
    // The last column is the most characters a box accepts, and the button rows put 0 there. The
    // limits leave room for wrong values, such as latitude 91 or longitude 200, which the checks
    // on saving have to catch.
    const Case cases[] = {
        {"txtCity", e.nameEdit, {}, 1560, 135, 3495, 330, 30},
        {"txtLatitude(0)", e.latitudeEdits[0], {}, 1560, 495, 495, 330, 2},
        {"txtLatitude(1)", e.latitudeEdits[1], {}, 2160, 495, 495, 330, 2},
        {"txtLatitude(2)", e.latitudeEdits[2], {}, 2760, 495, 495, 330, 1},
        {"txtLongitude(0)", e.longitudeEdits[0], {}, 1560, 855, 495, 330, 3},
        {"txtLongitude(1)", e.longitudeEdits[1], {}, 2160, 855, 495, 330, 2},
        {"txtLongitude(2)", e.longitudeEdits[2], {}, 2760, 855, 495, 330, 1},
        {"txtSearch", e.searchEdit, {}, 1560, 1560, 3495, 330, 15},
        {"cmdFind", e.findButton, "&Find", 120, 1455, 855, 375, 0},
        {"cmdAdd", e.addButton, "&Add", 105, 1995, 750, 375, 0},
        {"cmdMove(1)", e.topButton, "&Top", 945, 1995, 750, 375, 0},
        {"cmdMove(3)", e.previousButton, "&Previous", 1785, 1995, 750, 375, 0},
        {"cmdMove(2)", e.nextButton, "&Next", 2625, 1995, 750, 375, 0},
        {"cmdMove(4)", e.bottomButton, "&Bottom", 3465, 1995, 750, 375, 0},
        {"cmdDelete", e.deleteButton, "&Delete", 4305, 1995, 750, 375, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.widget->geometry(), TwipRect(c.left, c.top, c.width, c.height, dpi));
        // The cast gives null for a widget of the other kind, so a text box is checked for its
        // length and a button for its caption. The 0 of a button row and the empty caption of a
        // box row are not compared.
        if (auto* box = qobject_cast<QLineEdit*>(c.widget))
            EXPECT_EQ(box->maxLength(), c.maxLength);
        if (auto* button = qobject_cast<QPushButton*>(c.widget))
            EXPECT_EQ(button->text(), c.caption);
    }
    EXPECT_EQ(e.nameLabel->text(), QStringLiteral("Place"));
    EXPECT_EQ(e.latitudeLabel->text(), QStringLiteral("Latitude"));
    EXPECT_EQ(e.longitudeLabel->text(), QStringLiteral("Logitude"));
    // Just the corner is compared, so the width and height of 1 are fillers that do not affect the
    // result.
    EXPECT_EQ(e.nameLabel->geometry().topLeft(), TwipRect(120, 135, 1, 1, dpi).topLeft());
}

TEST_F(PlacesEditorTest, OpensOnTheZonesFirstPlaceWithTwoDigitMinutes) {
    Open(kIndia);
    // Agra 27N11 78E01 is India's first place by name.
    EXPECT_EQ(Boxes(), (std::vector<QString>{"Agra", "27", "11", "N", "78", "01", "E"}));
    EXPECT_FALSE(editor->Adding());
    EXPECT_EQ(places->Index(), QStringLiteral("Place"));
    EXPECT_TRUE(dialogs.shown.empty());
}

// Every click adds the name then shown to a list, so a case checks each stop and not just the last
// one. A move that finds no further place in the zone must leave the current one showing, without
// a message.
TEST_F(PlacesEditorTest, MovesStayWithinTheZone) {
    struct Case {
        const char* name;
        int zone;
        std::vector<int> clicks;  // RecordMove values: 1 Top, 2 Next, 3 Previous, 4 Bottom
        std::vector<QString> shown;
    };
    // Place order of fixtures/places by zone and name; London is the table's last record.
    const Case cases[] = {
        {"next through the zone",
         kIndia,
         {2, 2, 2, 2},
         {"Aurangabad", "Aurangabad", "Bangalore", "Delhi"}},
        {"next on the last place stays", kIndia, {4, 2, 2}, {"Mumbai", "Mumbai", "Mumbai"}},
        {"previous on the first place stays", kIndia, {3, 1, 3}, {"Agra", "Agra", "Agra"}},
        {"bottom then back", kIndia, {4, 3, 3}, {"Mumbai", "Delhi", "Bangalore"}},
        {"next stops before the next zone's places",
         kNepal,
         {2, 2, 4},
         {"Pokhara", "Pokhara", "Pokhara"}},
        {"previous stops after the zone before", kNepal, {3}, {"Kathmandu"}},
        {"the table's last record",
         kEngland,
         {4, 2, 3, 1},
         {"London", "London", "London", "London"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor for each case starts on the zone's first place again, so the cases do not
        // depend on where the one before ended.
        Open(c.zone);
        std::vector<QString> shown;
        for (int i : c.clicks) {
            // The numbers in the table are cast straight to RecordMove, so they have to stay in
            // step with that enum's values.
            Click(editor->moveButton(static_cast<RecordEditor::RecordMove>(i)));
            shown.push_back(Shown());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// India has two places named Aurangabad, 19N53 75E20 and then 24N45 84E22. The name box cannot
// tell them apart, so all boxes are compared. An editor that looked its record up again by name
// alone would show the first one twice.
TEST_F(PlacesEditorTest, TheSecondOfTwoPlacesOfOneNameShowsItsOwnCoordinates) {
    Open(kIndia);
    Click(editor->nextButton);
    Click(editor->nextButton);
    EXPECT_EQ(Boxes(), (std::vector<QString>{"Aurangabad", "24", "45", "N", "84", "22", "E"}));
}

TEST_F(PlacesEditorTest, FindSeeksWithinTheZone) {
    struct Case {
        const char* name;
        int zone;
        QString search;
        QString shown;    // after the search, from Mumbai (India), Pokhara (Nepal)
        QString message;  // empty: none
    };
    // A search goes to the first name not before the text: "Bb" sorts after Bangalore, so it gives
    // Delhi. If the next record belongs to another zone, as for "Q" in Nepal, the search counts as
    // failed and the place shown is kept.
    const Case cases[] = {
        {"first name at or after the text", kIndia, "De", "Delhi", {}},
        {"without regard to case", kIndia, "aur", "Aurangabad", {}},
        {"between two names", kIndia, "Bb", "Delhi", {}},
        {"after every name of the zone", kIndia, "Zz", "Mumbai", "Search failed!"},
        {"past the zone's last name, into the next zone", kNepal, "Q", "Pokhara", "Search failed!"},
        {"nothing typed", kIndia, "", "Mumbai", "Error:Nothing to search for!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.zone);
        // Starting from the last place makes a successful search visible, since each name found in
        // the table differs from Mumbai.
        Click(editor->bottomButton);
        dialogs.shown.clear();
        Type(editor->searchEdit, c.search);
        Click(editor->findButton);
        EXPECT_EQ(Shown(), c.shown);
        const std::vector<QString> expected =
            c.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message};
        EXPECT_EQ(dialogs.MessageTexts(), expected);
        // After a failed search the moves go on from the place kept.
        Click(editor->previousButton);
        // This also shows where a successful search stopped. "aur" must land on the first
        // Aurangabad, from which Previous gives Agra; from the second one Previous would show
        // Aurangabad again and the check would fail. A case that finds a zone's first place would
        // not work here, because Previous stays on it.
        EXPECT_NE(Shown(), c.shown);
    }
}

TEST_F(PlacesEditorTest, EnterMovesThroughTheBoxesAndSearchesFromTheSearchBox) {
    PlacesEditor& e = Open(kIndia);
    const std::vector<QWidget*> order = {
        e.nameEdit,          e.latitudeEdits[0],  e.latitudeEdits[1],  e.latitudeEdits[2],
        e.longitudeEdits[0], e.longitudeEdits[1], e.longitudeEdits[2], e.searchEdit};
    // Starts the chain at the first box, which is why the loop begins at index 1.
    e.nameEdit->setFocus(Qt::TabFocusReason);
    for (size_t i = 1; i < order.size(); ++i) {
        // The key goes to whichever widget has the focus, not to a fixed box, so one wrong step
        // puts the steps after it off as well. The window has to be active for focusWidget to
        // return a box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
        // Each box selects its whole text on arrival.
        auto* box = static_cast<QLineEdit*>(order[i]);
        EXPECT_EQ(box->selectedText(), box->text());
    }
    QTest::keyClicks(e.searchEdit, QStringLiteral("Ba"));
    // In the search box Enter runs the search and then returns the focus to the name box, instead
    // of moving on to a next box.
    QTest::keyClick(e.searchEdit, Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("Bangalore"));
    EXPECT_EQ(QApplication::focusWidget(), e.nameEdit);
    EXPECT_TRUE(e.isVisible());  // Enter pressed no button of the dialog
}

TEST_F(PlacesEditorTest, LetterBoxesKeepOnlyTheirTwoLetters) {
    struct Case {
        const char* name;
        bool latitude;
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {"lower-case s", true, "s", "S"},       {"x becomes N", true, "x", "N"},
        {"emptied becomes N", true, "", "N"},   {"lower-case w", false, "w", "W"},
        {"N is no longitude", false, "N", "E"}, {"emptied becomes E", false, "", "E"},
    };
    // One editor serves all cases, and their order matters: "x" is typed while the box holds the S
    // of the case before, so the N is the fallback letter and not a leftover. In the same way the
    // longitude box holds W before "N" turns it into E.
    Open(kIndia);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* box = c.latitude ? editor->latitudeEdits[2] : editor->longitudeEdits[2];
        Type(box, c.typed);
        EXPECT_EQ(box->text(), c.shown);
    }
}

TEST_F(PlacesEditorTest, SaveChangesAnswersOnAMove) {
    struct Case {
        const char* name;
        MessageAnswer answer;
        QString shownAfter;
        QString storedAgra;
    };
    // Yes last: it changes the stored Agra.
    const Case cases[] = {
        {"no drops the change and moves on", MessageAnswer::No, "Aurangabad", "Agra 27N11 78E01"},
        {"cancel stays with the typing", MessageAnswer::Cancel, "Agra", "Agra 27N11 78E01"},
        {"yes stores and moves on from the place saved", MessageAnswer::Yes, "Aurangabad",
         "Agra 27N05 78E01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cancel case leaves unsaved typing behind, so each case needs a new editor.
        Open(kIndia);
        // Agra's minutes go from 11 to 5. If saved they become 05, so the record reads 27N05.
        Type(editor->latitudeEdits[1], QStringLiteral("5"));
        dialogs.shown.clear();
        dialogs.messageAnswers = {c.answer};
        Click(editor->nextButton);
        EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{kSaveChanges});
        EXPECT_EQ(Shown(), c.shownAfter);
        // Agra sorts first in the zone, so front() is the record that was edited.
        EXPECT_EQ(StoredPlaces(kIndia).front(), c.storedAgra);
        // After Cancel the box keeps the bare "5", as the text is not padded until it is saved.
        // After No and Yes the box belongs to the first Aurangabad, 19N53.
        const QString minutes = c.answer == MessageAnswer::Cancel ? "5" : "53";  // Aurangabad's
        EXPECT_EQ(editor->latitudeEdits[1]->text(), minutes);
    }
}

TEST_F(PlacesEditorTest, AnUnchangedPlaceAsksNothingAndTwoDigitMinutesCountAsUnchanged) {
    Open(kIndia);
    // The comparison has to be made on the padded text: "1" becomes "01", which equals the stored
    // 78E01. Comparing the raw box text would raise a question here.
    Type(editor->longitudeEdits[1], QStringLiteral("1"));  // 78E01 shown as 01, typed as 1
    Click(editor->nextButton);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Shown(), QStringLiteral("Aurangabad"));
}

TEST_F(PlacesEditorTest, AddStoresANewPlaceOfTheZoneWithTheAngleTextsAsTyped) {
    struct Case {
        const char* name;
        std::array<QString, 7> typed;  // name, lat deg, min, letter, lon deg, min, letter
        QString stored;
    };
    // Minutes are brought to two digits, so "5" is stored as 05 and an empty box as 00. Degrees
    // are stored as typed, so "09" and "076" keep their leading zeros.
    const Case cases[] = {
        {"two-digit minutes",
         {"Dehradun", "30", "19", "n", "78", "02", "e"},
         "Dehradun 30N19 78E02"},
        {"one-digit minutes get a leading 0",
         {"Quito", "0", "5", "s", "78", "3", "w"},
         "Quito 0S05 78W03"},
        {"degrees kept as typed", {"Kochi", "09", "58", "N", "076", "", "E"}, "Kochi 09N58 076E00"},
    };
    Open(kNepal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers a question that Add might ask. The list is assigned anew before the save, so an
        // unused No cannot answer the save question.
        dialogs.messageAnswers = {MessageAnswer::No};
        Click(editor->addButton);
        EXPECT_TRUE(editor->Adding());
        EXPECT_EQ(Boxes(), (std::vector<QString>{"", "", "", "N", "", "", "E"}));
        EXPECT_EQ(QApplication::focusWidget(), editor->nameEdit);
        const auto& t = c.typed;
        TypePlace(t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
        dialogs.shown.clear();
        dialogs.messageAnswers = {MessageAnswer::Yes};
        // Any move out of adding offers to save, so Bottom serves here as the save step.
        Click(editor->bottomButton);
        EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{kSaveChanges});
        const std::vector<QString> stored = StoredPlaces(kNepal);
        // The new place is searched for in the whole list because its position depends on its
        // name: Dehradun comes before the zone's older places, Quito after them.
        EXPECT_NE(std::find(stored.begin(), stored.end(), c.stored), stored.end());
        EXPECT_FALSE(editor->Adding());
        EXPECT_TRUE(editor->Saved());
    }
    // Nepal's two places and the three added. India's unchanged count shows that the new records
    // took the zone of the editor.
    EXPECT_EQ(StoredPlaces(kNepal).size(), 5u);
    EXPECT_EQ(StoredPlaces(kIndia).size(), 6u);
}

TEST_F(PlacesEditorTest, AZoneWithoutPlacesOpensAddingAndTopStoresTheTypedPlace) {
    Open(kNowhere);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Nowhere Land"));
    EXPECT_TRUE(editor->Adding());
    EXPECT_EQ(Boxes(), (std::vector<QString>{"", "", "", "N", "", "", "E"}));
    // Moves and search find nothing and keep the boxes.
    dialogs.messageAnswers = {MessageAnswer::Cancel};
    Click(editor->bottomButton);
    // An assertion that ends the test, since the steps below rely on the editor still being in
    // adding after the Cancel.
    ASSERT_EQ(dialogs.MessageTexts(), std::vector<QString>{kSaveChanges});
    dialogs.shown.clear();

    TypePlace("Tristan", "37", "4", "S", "12", "18", "W");
    dialogs.messageAnswers = {MessageAnswer::Yes};
    // Top first saves and then goes to the zone's first place, which is the one just stored. The
    // boxes are therefore read back from the record, and the minutes typed as "4" show as "04".
    Click(editor->topButton);
    EXPECT_EQ(StoredPlaces(kNowhere), std::vector<QString>{"Tristan 37S04 12W18"});
    EXPECT_EQ(Boxes(), (std::vector<QString>{"Tristan", "37", "04", "S", "12", "18", "W"}));
    EXPECT_FALSE(editor->Adding());
    // The new place is the zone's only one: Next and Previous stay on it.
    dialogs.shown.clear();
    Click(editor->nextButton);
    Click(editor->previousButton);
    EXPECT_EQ(Shown(), QStringLiteral("Tristan"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PlacesEditorTest, EveryMoveFromAddingAsksEvenWithNothingTyped) {
    Open(kIndia);
    Click(editor->addButton);
    // The answer is set after the click on Add, so it is meant for the question that Next asks.
    // Closing the window is different: an untouched new place closes without a question.
    dialogs.messageAnswers = {MessageAnswer::No};
    Click(editor->nextButton);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{kSaveChanges});
    // The move goes on from the place shown before Add.
    EXPECT_EQ(Shown(), QStringLiteral("Aurangabad"));
    EXPECT_FALSE(editor->Adding());
}

TEST_F(PlacesEditorTest, ASaveThatCannotBeStoredSaysWhyAndKeepsTheTyping) {
    struct Case {
        const char* name;
        std::array<QString, 7> typed;
        QString message;
    };
    const QString latitude =
        QStringLiteral("Error:The latitude must be 0 to 90 degrees and 0 to 59 minutes!");
    const QString longitude =
        QStringLiteral("Error:The longitude must be 0 to 180 degrees and 0 to 59 minutes!");
    // The limit holds for the whole angle: 90 degrees pass with 0 minutes but not with 1. Each
    // case has one wrong part, so the message expected does not depend on which check runs first.
    // Digits are checked strictly, so " 2" is refused although it could be read as 2.
    const Case cases[] = {
        {"no name",
         {"", "30", "19", "N", "78", "02", "E"},
         "Error:Please type the name of the place!"},
        {"blanks only",
         {"  ", "30", "19", "N", "78", "02", "E"},
         "Error:Please type the name of the place!"},
        {"no degrees", {"X", "", "19", "N", "78", "02", "E"}, latitude},
        {"latitude past 90", {"X", "91", "0", "N", "78", "02", "E"}, latitude},
        {"minutes past 90 degrees", {"X", "90", "1", "N", "78", "02", "E"}, latitude},
        {"60 minutes", {"X", "30", "60", "N", "78", "02", "E"}, latitude},
        {"a letter among the digits", {"X", "3a", "1", "N", "78", "02", "E"}, latitude},
        {"longitude past 180", {"X", "30", "19", "N", "181", "00", "E"}, longitude},
        {"a blank in the minutes", {"X", "30", "19", "N", "78", " 2", "E"}, longitude},
    };
    Open(kIndia);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second case on the editor is still adding with the refused typing in its boxes,
        // so a question raised by Add is answered No and the typing dropped.
        dialogs.messageAnswers = {MessageAnswer::No};
        Click(editor->addButton);
        const auto& t = c.typed;
        TypePlace(t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
        // Taken after typing and before the save, so the later comparison shows whether the
        // refused save changed a box.
        const std::vector<QString> typed = Boxes();
        dialogs.shown.clear();
        dialogs.messageAnswers = {MessageAnswer::Yes};
        Click(editor->topButton);
        // The question comes first and the reason for the refusal second. After that the move must
        // not happen, or the typing would be lost.
        EXPECT_EQ(dialogs.MessageTexts(), (std::vector<QString>{kSaveChanges, c.message}));
        EXPECT_EQ(Boxes(), typed);
        EXPECT_TRUE(editor->Adding());
        EXPECT_EQ(StoredPlaces(kIndia).size(), 6u);
    }
    // The same checks guard a change of a stored place.
    dialogs.messageAnswers = {MessageAnswer::No};
    // No leaves the last refused place behind and brings the editor to Agra, a stored record, for
    // the check below.
    Click(editor->topButton);
    // 200 fits the three characters of the box, so it reaches the range check on saving.
    Type(editor->longitudeEdits[0], QStringLiteral("200"));
    dialogs.shown.clear();
    dialogs.messageAnswers = {MessageAnswer::Yes};
    Click(editor->nextButton);
    EXPECT_EQ(dialogs.MessageTexts(), (std::vector<QString>{kSaveChanges, longitude}));
    EXPECT_EQ(Shown(), QStringLiteral("Agra"));
    EXPECT_EQ(StoredPlaces(kIndia).front(), QStringLiteral("Agra 27N11 78E01"));
}

TEST_F(PlacesEditorTest, DeleteAsksByNameAndShowsTheZonesFirstPlace) {
    Open(kIndia);
    Click(editor->bottomButton);
    // Typed, not stored: the question names the place that goes.
    Type(editor->nameEdit, QStringLiteral("Bombay"));
    dialogs.messageAnswers = {MessageAnswer::No};
    Click(editor->deleteButton);
    // The name comes from the record, not from the box, which reads Bombay at this point. After No
    // both the record and the typing stay.
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<QString>{"Are you sure to delete information about Mumbai?"});
    EXPECT_EQ(StoredPlaces(kIndia).size(), 6u);
    EXPECT_EQ(Shown(), QStringLiteral("Bombay"));

    dialogs.shown.clear();
    dialogs.messageAnswers = {MessageAnswer::Yes};
    Click(editor->deleteButton);
    // The typed Bombay is still unsaved here, yet the delete question is the only one, because the
    // typing goes with the record.
    EXPECT_EQ(dialogs.MessageTexts().size(), 1u);  // no save question
    EXPECT_EQ(StoredPlaces(kIndia),
              (std::vector<QString>{"Agra 27N11 78E01", "Aurangabad 19N53 75E20",
                                    "Aurangabad 24N45 84E22", "Bangalore 12N59 77E35",
                                    "Delhi 28N39 77E13"}));
    EXPECT_EQ(Shown(), QStringLiteral("Agra"));
    // Moves after the delete work on the remaining places, so the zone's last place is now Delhi.
    Click(editor->bottomButton);
    EXPECT_EQ(Shown(), QStringLiteral("Delhi"));
}

TEST_F(PlacesEditorTest, DeletingTheZonesLastPlaceStartsAddingAndNothingElseFails) {
    // London is this zone's only place, so one delete empties the zone.
    Open(kEngland);
    dialogs.messageAnswers = {MessageAnswer::Yes};
    Click(editor->deleteButton);
    EXPECT_TRUE(StoredPlaces(kEngland).empty());
    EXPECT_TRUE(editor->Adding());
    EXPECT_EQ(Boxes(), (std::vector<QString>{"", "", "", "N", "", "", "E"}));
    // No place to delete, move to or find: the boxes stay.
    dialogs.shown.clear();
    // With no record behind the boxes Delete does nothing at all, not even ask.
    Click(editor->deleteButton);
    EXPECT_TRUE(dialogs.shown.empty());
    Type(editor->nameEdit, QStringLiteral("Leeds"));
    for (int i = 1; i <= 4; ++i) {
        // The answer is set again for each of the four moves. No would normally drop the typing,
        // but with no place to go to the boxes keep Leeds.
        dialogs.messageAnswers = {MessageAnswer::No};
        Click(editor->moveButton(static_cast<RecordEditor::RecordMove>(i)));
    }
    Type(editor->searchEdit, QStringLiteral("L"));
    dialogs.messageAnswers = {MessageAnswer::No};
    Click(editor->findButton);
    // Just the last message is checked, since the save questions of the moves stand before it in
    // the list.
    EXPECT_EQ(dialogs.MessageTexts().back(), QStringLiteral("Search failed!"));
    EXPECT_EQ(Shown(), QStringLiteral("Leeds"));
    EXPECT_TRUE(editor->Adding());
    // The other zones' places are untouched.
    EXPECT_EQ(StoredPlaces(kNepal).size(), 2u);
}

TEST_F(PlacesEditorTest, ARecordWithOneMinuteDigitShowsAsReadAndCountsAsChanged) {
    // Written straight to the table, because a place saved through the editor gets two-digit
    // minutes. Update stores the new record, so it has to come before the editor opens.
    places->AddNew();
    places->SetValue(QStringLiteral("Country ID"), kNowhere);
    places->SetValue(QStringLiteral("PlaceName"), QStringLiteral("Old Town"));
    places->SetValue(QStringLiteral("Latitude"), QStringLiteral("10N5"));
    places->SetValue(QStringLiteral("Longitude"), QStringLiteral("20W30"));
    places->Update();
    Open(kNowhere);
    EXPECT_EQ(Boxes(), (std::vector<QString>{"Old Town", "10", "50", "N", "20", "30", "W"}));
    dialogs.messageAnswers = {MessageAnswer::Yes};
    // Nothing was typed, yet the editor asks: the boxes give 10N50, which differs from the stored
    // text 10N5. Yes then stores the text of the boxes.
    Click(editor->topButton);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{kSaveChanges});
    EXPECT_EQ(StoredPlaces(kNowhere), std::vector<QString>{"Old Town 10N50 20W30"});
}

TEST_F(PlacesEditorTest, TheCloseBoxAsksBeforeDroppingAChange) {
    Open(kIndia);
    // Nothing changed: closes without a question.
    EXPECT_TRUE(editor->close());
    EXPECT_TRUE(dialogs.shown.empty());

    Open(kIndia);
    Type(editor->nameEdit, QStringLiteral("Agra Cantt"));
    dialogs.messageAnswers = {MessageAnswer::Cancel};
    // close() returns false when the window refuses to close. The typing survives the Cancel, so
    // the next close asks again and Yes stores it.
    EXPECT_FALSE(editor->close());
    EXPECT_TRUE(editor->isVisible());
    dialogs.messageAnswers = {MessageAnswer::Yes};
    EXPECT_TRUE(editor->close());
    // Agra Cantt still sorts before Aurangabad, so the renamed record stays at the front.
    EXPECT_EQ(StoredPlaces(kIndia).front(), QStringLiteral("Agra Cantt 27N11 78E01"));

    // A new place with nothing typed has nothing to lose; Escape does not close.
    Open(kNowhere);
    dialogs.shown.clear();
    QTest::keyClick(editor->nameEdit, Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->close());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PlacesEditorTest, WithoutAZoneNothingIsStored) {
    countries->SetIndex(QStringLiteral("PrimaryKey"));
    // No zone has the key 99, so the editor is built while countries stands on no record.
    countries->Seek(QStringLiteral("="), {99});
    editor = std::make_unique<PlacesEditor>(*places, *countries, dialogs);
    ShowAndActivate(*editor);
    TypePlace("Stray", "1", "1", "N", "1", "1", "E");
    dialogs.messageAnswers = {MessageAnswer::Yes};
    Click(editor->topButton);
    // The place itself is valid, so the refusal comes from the missing zone alone.
    EXPECT_EQ(dialogs.MessageTexts(),
              (std::vector<QString>{kSaveChanges, "Error:No time zone is chosen for the place!"}));
    // Counts the whole table and not one zone, so a record stored under any zone number would be
    // noticed: 6 for India, 2 for Nepal and 1 for England make 9.
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM \"Places\"")), std::vector<QString>{"9"});
}

// A picture for a person to look at: OSTREL_SCREENSHOT_DIR=/tmp shell_tests.
TEST_F(PlacesEditorTest, Screenshot) {
    const QString dir = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
    // An unset and an empty variable are treated alike. GTEST_SKIP returns from the test, so no
    // editor is opened.
    if (dir.isEmpty()) GTEST_SKIP() << "OSTREL_SCREENSHOT_DIR not set";
    Open(kIndia);
    Click(editor->bottomButton);
    Type(editor->searchEdit, QStringLiteral("De"));
    // save() returns false when the file cannot be written, so a folder that does not exist fails
    // the test.
    EXPECT_TRUE(editor->grab().save(QDir(dir).filePath(QStringLiteral("ostrel-places.png"))));
}

}  // namespace
}  // namespace ostrel
