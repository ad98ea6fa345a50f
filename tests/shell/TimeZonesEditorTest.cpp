// The time-zone editor on the whole "Countries" table: what it shows, its moves and search by
// name, adding (with the duplicate test), changing and deleting zones, and the meridian texts
// it writes.
#include <QDir>
#include <QLabel>
#include <algorithm>
#include <memory>

#include "EditorTestSupport.h"
#include "report/Twips.h"
#include "shell/EntryLineEdit.h"
#include "shell/TimeZonesEditor.h"

namespace ostrel {
namespace {

// Compared as whole text. It carries no "Error:" prefix, unlike the refusals of a bad name,
// meridian, rename or delete.
const QString kExists = QStringLiteral("Time Zone already exists, so changes can't be saved!");

// A test calls Open first, because the editor pointer is null until then and the helpers below use
// it unchecked. The tables and the scripted dialogs come from the base fixture. A test queues an
// answer in messageAnswers before the click that raises the question, then compares the texts
// gathered since the last clear.
class TimeZonesTest : public EditorTest {
  protected:
    // May be called again within a test: each call puts the table back on the wrong index and
    // record and replaces the editor, while stored rows and recorded messages carry over.
    TimeZonesEditor& Open() {
        // Left on "PrimaryKey" by the main window's "*" button.
        countries->SetIndex(QStringLiteral("PrimaryKey"));
        // With the last record current, an editor that merely kept the table's position would not
        // show England, so the opening test proves that it moves to the first zone itself.
        countries->MoveLast();
        // On a repeated call the new editor is built while the old one still exists; the old one
        // goes when the pointer is assigned. India is the start zone, which the editor refuses to
        // rename or delete.
        editor = std::make_unique<TimeZonesEditor>(
            ZoneEditorScope{*countries, dialogs, QStringLiteral("India")});
        // The focus checks need this, since QApplication::focusWidget() is null unless a window of
        // the application is active.
        ShowAndActivate(*editor);
        return *editor;
    }

    QString Shown() const { return editor->nameEdit->text(); }
    // The order is name, degrees, minutes, letter, as on screen. The stored text puts the letter
    // before the minutes: boxes 82, 30, E are stored as 82E30.
    std::vector<QString> Boxes() const {
        const TimeZonesEditor& e = *editor;
        return Texts({e.nameEdit, e.longitudeEdits[0], e.longitudeEdits[1], e.longitudeEdits[2]});
    }
    // Only fills the boxes. Nothing is saved until a later move, search or close makes the editor
    // deal with the typing.
    void TypeZone(const QString& name, const QString& degrees, const QString& minutes,
                  const QString& letter) {
        Type(editor->nameEdit, name);
        Type(editor->longitudeEdits[0], degrees);
        Type(editor->longitudeEdits[1], minutes);
        Type(editor->longitudeEdits[2], letter);
    }
    // Add, answering No should the zone on view have been changed.
    void ClickAdd() {
        // The question comes up only if there is something to save, so the answer may go unused.
        // In the test of refused saves it discards the typing left by the case before.
        dialogs.messageAnswers = {MessageAnswer::No};
        Click(editor->addButton);
        // An unused No would answer the next question of the test. Clearing the recorded messages
        // too lets a test expect only what follows the Add.
        dialogs.messageAnswers.clear();
        dialogs.shown.clear();
    }

    std::unique_ptr<TimeZonesEditor> editor;
};

TEST_F(TimeZonesTest, ControlsCaptionsAndTwipPositions) {
    TimeZonesEditor& e = Open();
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Time Zones"));
    EXPECT_EQ(e.windowType(), Qt::Tool);
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel and the window of 5175 by 2190
    // is 345 by 146 pixels. Taking the dpi from the window keeps the test valid on other screens.
    const double dpi = e.logicalDpiY();
    EXPECT_EQ(e.size(), TwipRect(0, 0, 5175, 2190, dpi).size());
    struct Case {
        const char* name;
        QWidget* widget;
        QString caption;
        int left, top, width, height, maxLength;
    };
    // The names only label a failure and are not compared with the widgets. A caption is read for
    // buttons alone and a maxLength for text boxes alone, so the {} and 0 entries are fillers.
    const Case cases[] = {
        {"txtCity", e.nameEdit, {}, 1575, 240, 3495, 330, 30},
        {"txtLongitude(0)", e.longitudeEdits[0], {}, 1575, 600, 495, 330, 3},
        {"txtLongitude(1)", e.longitudeEdits[1], {}, 2160, 600, 495, 330, 2},
        {"txtLongitude(2)", e.longitudeEdits[2], {}, 2760, 600, 495, 330, 1},
        {"txtSearch", e.searchEdit, {}, 1575, 1155, 3495, 330, 15},
        {"cmdFind", e.findButton, "&Find", 105, 1155, 855, 375, 0},
        {"cmdAdd", e.addButton, "&Add", 105, 1680, 750, 375, 0},
        {"cmdMove(1)", e.topButton, "&Top", 945, 1680, 750, 375, 0},
        {"cmdMove(3)", e.previousButton, "&Previous", 1785, 1680, 750, 375, 0},
        {"cmdMove(2)", e.nextButton, "&Next", 2625, 1680, 750, 375, 0},
        {"cmdMove(4)", e.bottomButton, "&Bottom", 3465, 1680, 750, 375, 0},
        {"cmdDelete", e.deleteButton, "&Delete", 4305, 1680, 750, 375, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.widget->geometry(), TwipRect(c.left, c.top, c.width, c.height, dpi));
        if (auto* box = qobject_cast<QLineEdit*>(c.widget)) {
            EXPECT_EQ(box->maxLength(), c.maxLength);
        }
        if (auto* button = qobject_cast<QPushButton*>(c.widget)) {
            EXPECT_EQ(button->text(), c.caption);
        }
    }
    EXPECT_EQ(e.nameLabel->text(), QStringLiteral("Zone/Country"));
    EXPECT_EQ(e.longitudeLabel->text(), QStringLiteral("Longitude"));
}

// Open left the table on another index and on its last record, so both the index and the zone seen
// here are the editor's doing. Zero minutes are shown as two digits.
TEST_F(TimeZonesTest, OpensOnTheFirstZoneByName) {
    Open();
    EXPECT_EQ(countries->Index(), QStringLiteral("Country"));
    EXPECT_EQ(Boxes(), (std::vector<QString>{"England", "0", "00", "E"}));
    EXPECT_FALSE(editor->Adding());
}

TEST_F(TimeZonesTest, MovesBrowseTheTableByNameAndStopAtTheEnds) {
    struct Case {
        const char* name;
        std::vector<int> clicks;  // 1 Top, 2 Next, 3 Previous, 4 Bottom
        std::vector<QString> shown;
    };
    // The zones by name are England, India, Nepal, Nowhere Land. A case that runs into an end goes
    // on clicking: after two Previous on England, one Next must give India, so the blocked moves
    // did not push the position off the table.
    const Case cases[] = {
        {"next through the table", {2, 2, 2}, {"India", "Nepal", "Nowhere Land"}},
        {"next on the last zone stays",
         {4, 2, 2},
         {"Nowhere Land", "Nowhere Land", "Nowhere Land"}},
        {"previous on the first zone stays", {3, 3, 2}, {"England", "England", "India"}},
        {"bottom, back, top", {4, 3, 1}, {"Nowhere Land", "Nepal", "England"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        std::vector<QString> shown;
        for (int i : c.clicks) {
            // The numbers in the cases must match the values of RecordMove, as the cast does not
            // check them.
            Click(editor->moveButton(static_cast<RecordEditor::RecordMove>(i)));
            shown.push_back(Shown());
        }
        EXPECT_EQ(shown, c.shown);
    }
    // Browsing unchanged zones asks nothing. The last case ended on Top, hence England in all four
    // boxes.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Boxes(), (std::vector<QString>{"England", "0", "00", "E"}));
}

TEST_F(TimeZonesTest, FindSeeksTheFirstNameAtOrAfterTheText) {
    struct Case {
        const char* name;
        QString search;
        QString shown;  // from England
        QString message;
    };
    // The search ignores case and takes the first name not before the text: "Ja" sorts after
    // India, so Nepal is found. "Zz" sorts after Nowhere Land, so nothing is found and England
    // stays on view.
    const Case cases[] = {
        {"a leading part", "ne", "Nepal", {}},
        {"between names", "Ja", "Nepal", {}},
        {"after every name", "Zz", "England", "Search failed!"},
        {"nothing typed", "", "England", "Error:Nothing to search for!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Type(editor->searchEdit, c.search);
        Click(editor->findButton);
        EXPECT_EQ(Shown(), c.shown);
        const std::vector<QString> expected =
            c.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message};
        EXPECT_EQ(dialogs.MessageTexts(), expected);
        // The dialogs outlive the editor that the next case replaces, so its messages would be
        // counted there too.
        dialogs.shown.clear();
    }
}

TEST_F(TimeZonesTest, AddStoresTheMeridianAsDegreesLetterAndTwoDigitMinutes) {
    struct Case {
        const char* name;
        std::array<QString, 4> typed;
        QString stored;
    };
    // Minutes are padded and degrees are not: 5, 5, w becomes 5W05, with the letter in upper case.
    // 195 east is kept as typed, not turned into 165 west.
    const Case cases[] = {
        {"half-hour zone", {"Sri Lanka", "82", "30", "e"}, "Sri Lanka 82E30"},
        {"one-digit minutes", {"Azores Test", "5", "5", "w"}, "Azores Test 5W05"},
        {"east of 180", {"Tonga", "195", "0", "E"}, "Tonga 195E00"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickAdd();
        // A new zone starts with empty boxes except for the letter, which is preset to E.
        EXPECT_EQ(Boxes(), (std::vector<QString>{"", "", "", "E"}));
        EXPECT_EQ(QApplication::focusWidget(), editor->nameEdit);
        TypeZone(c.typed[0], c.typed[1], c.typed[2], c.typed[3]);
        dialogs.messageAnswers = {MessageAnswer::Yes};
        // There is no save button: leaving the new zone by a move raises the question, and Yes
        // stores it.
        Click(editor->nextButton);
        EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{kSaveChanges});
        const std::vector<QString> zones = StoredZones();
        EXPECT_NE(std::find(zones.begin(), zones.end(), c.stored), zones.end());
        EXPECT_FALSE(editor->Adding());
    }
    // The four zones of the fixture and the three added here; one editor serves all the cases, so
    // the additions pile up.
    EXPECT_EQ(StoredZones().size(), 7u);
}

// Zanzibar sorts last, so a Next that went on from the new zone would stay there. It goes from
// India to Nepal instead, and Bottom then shows that the new zone was stored.
TEST_F(TimeZonesTest, MovesAfterSavingANewZoneGoOnFromTheZoneShownBefore) {
    Open();
    Click(editor->nextButton);  // India
    ClickAdd();
    TypeZone("Zanzibar", "45", "0", "E");
    dialogs.messageAnswers = {MessageAnswer::Yes};
    Click(editor->nextButton);
    EXPECT_EQ(Shown(), QStringLiteral("Nepal"));
    Click(editor->bottomButton);
    EXPECT_EQ(Shown(), QStringLiteral("Zanzibar"));
}

TEST_F(TimeZonesTest, AddingANameThatExistsShowsThatZoneAndStoresNothing) {
    Open();
    const std::vector<QString> before = StoredZones();
    ClickAdd();
    // Lower case on purpose: the duplicate test must find Nepal regardless of case. Previous then
    // gives India, whereas from England, the zone shown before, it would have stayed on England.
    TypeZone("nepal", "90", "0", "E");
    Click(editor->previousButton);
    // The message, no question; the existing zone was shown and the move went on from it.
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{kExists});
    EXPECT_EQ(Shown(), QStringLiteral("India"));
    EXPECT_FALSE(editor->Adding());
    EXPECT_EQ(StoredZones(), before);

    // A failed search leaves the existing zone on view, not the typing.
    dialogs.shown.clear();
    ClickAdd();
    TypeZone("England", "1", "0", "W");
    // The search box is empty, so the search itself fails after the duplicate was reported, and
    // two messages come in that order.
    Click(editor->findButton);
    EXPECT_EQ(dialogs.MessageTexts(),
              (std::vector<QString>{kExists, "Error:Nothing to search for!"}));
    EXPECT_EQ(Boxes(), (std::vector<QString>{"England", "0", "00", "E"}));
    EXPECT_EQ(StoredZones(), before);
}

TEST_F(TimeZonesTest, AfterASearchWhileAddingASaveEditsTheFoundZone) {
    Open();
    ClickAdd();
    TypeZone("Kathmandu Time", "86", "15", "E");
    Type(editor->searchEdit, QStringLiteral("Nep"));
    // No drops "Kathmandu Time", and the search still goes on to Nepal. Finding a zone ends the
    // adding, so the next save must change that record and not insert one.
    dialogs.messageAnswers = {MessageAnswer::No};
    Click(editor->findButton);
    EXPECT_EQ(Shown(), QStringLiteral("Nepal"));
    EXPECT_FALSE(editor->Adding());
    Type(editor->longitudeEdits[1], QStringLiteral("45"));
    dialogs.messageAnswers = {MessageAnswer::Yes};
    Click(editor->topButton);
    // Still four zones: Nepal has the new minutes and no row was added for the name typed first.
    EXPECT_EQ(StoredZones(), (std::vector<QString>{"England 0E00", "India 82E30", "Nepal 86E45",
                                                   "Nowhere Land 15W00"}));
}

TEST_F(TimeZonesTest, ASaveThatCannotBeStoredSaysWhyAndKeepsTheTyping) {
    struct Case {
        const char* name;
        std::array<QString, 4> typed;
        QString message;
    };
    const QString meridian =
        QStringLiteral("Error:The longitude must be 0 to 359 degrees and 0 to 59 minutes!");
    // 360 and 60 are the lowest values refused, one above the limits of 359 and 59. Empty degrees
    // are refused too and do not count as 0.
    const Case cases[] = {
        {"no name", {"", "82", "30", "E"}, "Error:Please type the name of the zone!"},
        {"no degrees", {"Mars", "", "30", "E"}, meridian},
        {"360 degrees", {"Mars", "360", "0", "E"}, meridian},
        {"60 minutes", {"Mars", "10", "60", "E"}, meridian},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickAdd();
        TypeZone(c.typed[0], c.typed[1], c.typed[2], c.typed[3]);
        // Taken before the click, to show that the refused save leaves the boxes exactly as typed,
        // for instance without turning minutes "0" into "00".
        const std::vector<QString> typed = Boxes();
        dialogs.messageAnswers = {MessageAnswer::Yes};
        Click(editor->topButton);
        // The question comes before the check, so the user says Yes first and only then learns why
        // the zone can't be stored. The move is given up as well, since the editor is still
        // adding.
        EXPECT_EQ(dialogs.MessageTexts(), (std::vector<QString>{kSaveChanges, c.message}));
        EXPECT_EQ(Boxes(), typed);
        EXPECT_TRUE(editor->Adding());
        EXPECT_EQ(StoredZones().size(), 4u);
    }
}

TEST_F(TimeZonesTest, TheStartZoneCanBeNeitherRenamedNorDeleted) {
    Open();
    Click(editor->nextButton);
    ASSERT_EQ(Shown(), QStringLiteral("India"));
    // The refusal is the only message: the start zone is turned down before the user is asked to
    // confirm.
    Click(editor->deleteButton);
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<QString>{"Error:India is the start zone and can't be deleted!"});
    dialogs.shown.clear();
    Type(editor->nameEdit, QStringLiteral("Bharat"));
    dialogs.messageAnswers = {MessageAnswer::Yes};
    Click(editor->nextButton);
    EXPECT_EQ(dialogs.MessageTexts(),
              (std::vector<QString>{kSaveChanges,
                                    "Error:India is the start zone and can't be renamed!"}));
    // Its meridian may change.
    Type(editor->nameEdit, QStringLiteral("India"));
    Type(editor->longitudeEdits[1], QStringLiteral("0"));
    dialogs.shown.clear();
    dialogs.messageAnswers = {MessageAnswer::Yes};
    Click(editor->nextButton);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{kSaveChanges});
    EXPECT_EQ(StoredZones()[1], QStringLiteral("India 82E00"));
}

TEST_F(TimeZonesTest, DeleteAsksAndRemovesOnlyTheZoneItsPlacesStay) {
    struct Case {
        const char* name;
        int zone;
        QString shown;
        size_t places;  // of the zone, before and after
    };
    // Deletions add up from case to case. India is left out because it is the start zone and can't
    // be deleted.
    const Case cases[] = {
        {"no places", kNowhere, "Nowhere Land", 0},
        {"one place", kEngland, "England", 1},
        {"two places", kNepal, "Nepal", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Type(editor->searchEdit, c.shown);
        Click(editor->findButton);
        ASSERT_EQ(Shown(), c.shown);
        ASSERT_EQ(StoredPlaces(c.zone).size(), c.places);
        dialogs.messageAnswers = {MessageAnswer::No};
        Click(editor->deleteButton);
        EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{"Are you sure to delete?"});
        EXPECT_EQ(Shown(), c.shown);
        dialogs.messageAnswers = {MessageAnswer::Yes};
        Click(editor->deleteButton);
        const std::vector<QString> zones = StoredZones();
        EXPECT_TRUE(std::none_of(zones.begin(), zones.end(),
                                 [&](const QString& z) { return z.startsWith(c.shown); }));
        // After a delete the editor shows the first zone left: England, then India twice. Taking
        // the text up to the first space works because both names are a single word.
        EXPECT_EQ(Shown(), zones.front().section(QLatin1Char(' '), 0, 0));
        // The places keep the id of a zone that no longer exists; deleting a zone does not cascade
        // to them.
        EXPECT_EQ(StoredPlaces(c.zone).size(), c.places);
        dialogs.shown.clear();
    }
    EXPECT_EQ(StoredPlaces(kIndia).size(), 6u);
}

TEST_F(TimeZonesTest, AZoneAddedAfterADeleteTakesNoneOfTheDeletedZonesPlaces) {
    // The zone with the highest id, the one whose id a new row could take again.
    places->AddNew();
    places->SetValue(QStringLiteral("Country ID"), kNowhere);
    places->SetValue(QStringLiteral("PlaceName"), QStringLiteral("Atlantis"));
    places->SetValue(QStringLiteral("Latitude"), QStringLiteral("10N00"));
    places->SetValue(QStringLiteral("Longitude"), QStringLiteral("20W00"));
    places->Update();
    Open();
    Type(editor->searchEdit, QStringLiteral("Nowhere"));
    Click(editor->findButton);
    dialogs.messageAnswers = {MessageAnswer::Yes};
    Click(editor->deleteButton);
    ClickAdd();
    TypeZone("Fresh", "10", "0", "W");
    dialogs.messageAnswers = {MessageAnswer::Yes};
    Click(editor->topButton);
    const std::vector<QString> ids = Column(
        QStringLiteral("SELECT \"Country ID\" FROM \"Countries\" WHERE \"Country\" = 'Fresh'"));
    ASSERT_EQ(ids.size(), 1u);
    // Were the id used again, Atlantis, which still carries it, would turn up as a place of Fresh.
    EXPECT_NE(ids[0].toInt(), kNowhere);
    EXPECT_TRUE(StoredPlaces(ids[0].toInt()).empty());
    EXPECT_EQ(StoredPlaces(kNowhere), std::vector<QString>{"Atlantis 10N00 20W00"});
}

// The loop moves to the first record before each check, since a delete leaves no record to rely
// on, and stops when there is none. With no zone to show, the editor opens as if Add had been
// clicked.
TEST_F(TimeZonesTest, AnEmptyTableOpensAddingAndTakesANewZone) {
    while (countries->MoveFirst(), countries->HasCurrent()) countries->Delete();
    Open();
    EXPECT_TRUE(editor->Adding());
    EXPECT_EQ(Boxes(), (std::vector<QString>{"", "", "", "E"}));
    // Even an untouched new zone raises the question. After No there is no zone to go to, so the
    // editor goes on adding and the next move asks again.
    for (int i = 1; i <= 4; ++i) {
        dialogs.messageAnswers = {MessageAnswer::No};
        Click(editor->moveButton(static_cast<RecordEditor::RecordMove>(i)));
    }
    Click(editor->deleteButton);
    // One question for each of the four moves; Delete while adding does nothing and says nothing.
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>(4, kSaveChanges));
    TypeZone("India", "82", "30", "E");
    dialogs.messageAnswers = {MessageAnswer::Yes};
    Click(editor->topButton);
    EXPECT_EQ(StoredZones(), std::vector<QString>{"India 82E30"});
    EXPECT_EQ(Shown(), QStringLiteral("India"));
}

TEST_F(TimeZonesTest, EnterMovesThroughTheBoxesAndTheCloseBoxAsks) {
    TimeZonesEditor& e = Open();
    e.nameEdit->setFocus(Qt::TabFocusReason);
    for (QWidget* next : std::initializer_list<QWidget*>{e.longitudeEdits[0], e.longitudeEdits[1],
                                                         e.longitudeEdits[2], e.searchEdit}) {
        // The key goes to whichever box has the focus, so each step starts where the last one
        // ended and a break in the chain shows at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    QTest::keyClicks(e.searchEdit, QStringLiteral("Nowhere"));
    // In the search box Enter runs the search instead of moving on, and the focus returns to the
    // name.
    QTest::keyClick(e.searchEdit, Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("Nowhere Land"));
    EXPECT_EQ(QApplication::focusWidget(), e.nameEdit);
    // Nowhere Land is 15W00, so a letter other than E or W does not just get ignored here: the box
    // turns to E. That changes the zone, which is why closing asks below.
    Type(e.longitudeEdits[2], QStringLiteral("x"));
    EXPECT_EQ(e.longitudeEdits[2]->text(), QStringLiteral("E"));

    dialogs.messageAnswers = {MessageAnswer::No};
    // No lets the window close and drops the change, so the stored zone keeps its W.
    EXPECT_TRUE(e.close());
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{kSaveChanges});
    EXPECT_EQ(StoredZones().back(), QStringLiteral("Nowhere Land 15W00"));
}

// A picture for a person to look at: OSTREL_SCREENSHOT_DIR=/tmp shell_tests.
TEST_F(TimeZonesTest, Screenshot) {
    const QString dir = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "OSTREL_SCREENSHOT_DIR not set";
    Open();
    Click(editor->nextButton);
    // Fails the test when the picture can't be written, for instance if the folder does not exist.
    EXPECT_TRUE(editor->grab().save(QDir(dir).filePath(QStringLiteral("ostrel-time-zones.png"))));
}

}  // namespace
}  // namespace ostrel
