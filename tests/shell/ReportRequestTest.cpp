// The report request: its checks and messages, the birth data it fills, the age question, the
// girl's copies in match making, the page lists and the output values it leaves.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <cmath>

#include "AppTestSupport.h"
#include "engine/ChartEngine.h"
#include "engine/Panchang.h"
#include "shell/EntryLineEdit.h"

namespace ostrel {
namespace {

// Runs requests on small fixture databases with extra zones and places, some of them damaged on
// purpose. The records are written before Launch, so the program starts with them in place. Most
// tests set fields, raise a request, then compare the messages, the number of previews and the
// program state.
class RequestTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        BuildFixtureDatabases();
        AddZone(7, QStringLiteral("West Zone"), QStringLiteral("82W30"));
        AddPlace(70, 7, QStringLiteral("Westville"), QStringLiteral("10S30"),
                 QStringLiteral("75W15"));
        // The small "e" is deliberate: BirthDataTest expects 82e30 to give -82.5 degrees, the same
        // as a west meridian, since a capital E alone counts as east.
        AddZone(8, QStringLiteral("Small Letter Zone"), QStringLiteral("82e30"));
        AddPlace(80, 8, QStringLiteral("Smallville"), QStringLiteral("10N00"),
                 QStringLiteral("75E00"));
        // Damaged records: a meridian that reads as 1e12 degrees, and places whose latitude or
        // longitude is out of range or has no direction letter.
        AddZone(9, QStringLiteral("Damaged Zone"), QStringLiteral("999999999999E00"));
        // Both angles of this place are good, so a message raised for it can come from its zone
        // alone.
        AddPlace(90, 9, QStringLiteral("Sound Place"), QStringLiteral("10N00"),
                 QStringLiteral("75E00"));
        // Each of the four places under zone 7 has a single fault, so the message has to name
        // exactly that field: 95 degrees of latitude is past 90, 75 minutes is past 59, 7515 lacks
        // its letter, and E is no direction for a latitude.
        AddPlace(91, 7, QStringLiteral("Far North"), QStringLiteral("95N00"),
                 QStringLiteral("75W15"));
        AddPlace(92, 7, QStringLiteral("Long Minutes"), QStringLiteral("10S75"),
                 QStringLiteral("75W15"));
        AddPlace(93, 7, QStringLiteral("No Letter"), QStringLiteral("10S30"),
                 QStringLiteral("7515"));
        AddPlace(94, 7, QStringLiteral("Wrong Axis"), QStringLiteral("10E30"),
                 QStringLiteral("75W15"));
        Launch();
        ASSERT_TRUE(started);
    }

    // Switches to match making by a real click on the second tab. The ASSERT at the end returns
    // from this helper alone, so a failure is recorded but the calling test still runs on.
    void MatchMaking() {
        QTabBar* strip = Window().modeTabs;
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(1).center());
        ASSERT_TRUE(State().MatchMode);
    }

    // The person's zone and place, by their texts.
    void Choose(int person, const char* zone, const char* place) {
        // The zone goes first, since a place record belongs to a zone by number and its text has
        // to be looked for under that zone.
        Lists().SetZoneText(person, QLatin1String(zone));
        Lists().SetPlaceText(person, QLatin1String(place));
    }

    // Types into the field and raises the preview with F11 while the field still has the focus,
    // so that the field's own check does not run first.
    void TypeAndPressF11(QLineEdit* field, const QString& text) {
        // The old text is selected and deleted before typing. With an empty text keyClicks types
        // nothing, so the field is left empty, which is how the "no date" case is made.
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_F11);
    }

    std::vector<QString> Messages() const { return dialogs.MessageTexts(); }
};

// Each case spoils one choice for one person and expects exactly one message. The word Male or
// Female follows the person's position, 0 or 1, and not the sex chosen in the list.
TEST_F(RequestTest, AMissingZoneOrPlaceEndsTheRequestNamingThePerson) {
    struct Case {
        const char* name;
        bool match;
        int person;  // whose zone or place is missing
        bool zone;   // the zone (else the place)
        const char* message;
    };
    const Case cases[] = {
        {"native zone", false, 0, true, "Please select the Time Zone again for Male"},
        {"native place", false, 0, false, "Please select the Place again for Male"},
        {"girl zone", true, 1, true, "Please select the Time Zone again for Female"},
        {"girl place", true, 1, false, "Please select the Place again for Female"},
        {"boy zone", true, 0, true, "Please select the Time Zone again for Male"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a freshly launched program, because a zone or place spoiled by the case
        // before would otherwise still be missing. The databases made in SetUp stay as they are.
        app.reset();
        dialogs.shown.clear();
        Launch();
        ASSERT_TRUE(started);
        if (c.match) MatchMaking();
        // The native's sex does not change the word of the message.
        if (!c.match) Window().sexCombo[0]->setCurrentIndex(1);
        // No zone or place in the fixture has this name, so the text matches no record and the
        // choice counts as missing.
        if (c.zone)
            Lists().SetZoneText(c.person, QStringLiteral("Atlantis"));
        else
            Lists().SetPlaceText(c.person, QStringLiteral("Atlantis"));
        ClickPreview();
        EXPECT_EQ(Messages(), std::vector<QString>{QLatin1String(c.message)});
        EXPECT_EQ(previewsShown, 0);
        // Nothing was written: not even the boy's data when the girl's check failed.
        EXPECT_EQ(State().Birth.NativeName, "");
        // The page codes are still empty too, so these checks come before the page list is
        // written. A No to the age question, in a later test, comes after it.
        EXPECT_EQ(State().PageCodes[0], QString());
    }
}

TEST_F(RequestTest, TextsTypedWithoutLeavingTheFieldAreCheckedBeforeAnythingIsComputed) {
    struct Case {
        const char* name;
        // A pointer to the member array, so that one table can serve both the date and the time
        // fields; index 0 below picks the native's field out of it.
        std::array<EntryLineEdit*, 2> MainWindow::*perPerson;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"impossible date", &MainWindow::birthDateEdit, "31-Feb-1990",
         "Please enter the Birth Date again for Male"},
        {"no date", &MainWindow::birthDateEdit, "", "Please enter the Birth Date again for Male"},
        {"bad time", &MainWindow::birthTimeEdit, "25:70",
         "Please enter the Birth Time again for Male"},
    };
    // Each round ends by putting a valid text back into its field. Without that, a bad date left
    // from one case could raise its message again in the next case or in the year checks further
    // down.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.shown.clear();
        TypeAndPressF11((Window().*c.perPerson)[0], QLatin1String(c.text));
        EXPECT_EQ(Messages(), std::vector<QString>{QLatin1String(c.message)});
        EXPECT_EQ(previewsShown, 0);
        EXPECT_EQ(State().Birth.NativeName, "");
        (Window().*c.perPerson)[0]->setText(c.perPerson == &MainWindow::birthDateEdit
                                                ? QStringLiteral("15-Aug-1975")
                                                : QStringLiteral("06:30:00 AM"));
    }
    // An empty year and one with a letter inside it get the same message, so a text that merely
    // begins with digits is not taken as a year.
    for (const auto& [text, message] :
         {std::pair{"", "Please enter the Varshphal year again"},
          std::pair{"20x4", "Please enter the Varshphal year again"}}) {
        dialogs.shown.clear();
        TypeAndPressF11(Window().varshphalFirstYearEdit, QLatin1String(text));
        EXPECT_EQ(Messages(), std::vector<QString>{QLatin1String(message)});
    }
    // The first year is made valid again, so that the one message expected next can come from the
    // number of years.
    Window().varshphalFirstYearEdit->setText(QStringLiteral("2024"));
    dialogs.shown.clear();
    TypeAndPressF11(Window().varshphalYearsEdit, QStringLiteral("two"));
    EXPECT_EQ(Messages(), std::vector<QString>{
                              QStringLiteral("Please enter the number of Varshphal years again")});
    EXPECT_EQ(previewsShown, 0);
}

// The boy keeps his valid sample data, so the message has to come from the girl's field, and her
// birth data must remain unfilled.
TEST_F(RequestTest, AGirlsDateIsCheckedInMatchMaking) {
    MatchMaking();
    Window().birthDateEdit[1]->setText(QStringLiteral("abc"));
    ClickPreview();
    EXPECT_EQ(Messages(),
              std::vector<QString>{QStringLiteral("Please enter the Birth Date again for Female")});
    EXPECT_EQ(State().SecondBirth.NativeName, "");
}

TEST_F(RequestTest, APlaceRemovedAfterItWasChosenIsToldAndEndsTheRequest) {
    // The record is deleted through the program's own recordset, while the window still shows the
    // place as chosen. The request therefore has to look the record up again and cannot rely on
    // the text in the list.
    TableRecordset& rs = app->PlacesRs();
    // Seek searches by the current index, so the index is set first; the key 1 is then compared
    // with the primary key.
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), {1});  // Delhi, the place shown
    // Without a match there would be no found record for Delete to remove, and the test would
    // prove nothing.
    ASSERT_FALSE(rs.NoMatch());
    rs.Delete();
    ClickPreview();
    EXPECT_EQ(Messages(),
              std::vector<QString>{QStringLiteral("Please select the Place again for Male")});
    EXPECT_EQ(previewsShown, 0);
}

// A damaged angle in the places database ends the request with a message naming the record,
// before anything is computed (the engine was given NaN or 1e12 degrees before).
TEST_F(RequestTest, ADamagedAngleInThePlacesDatabaseIsNamedAndEndsTheRequest) {
    struct Case {
        const char* zone;
        const char* place;
        const char* message;
    };
    // The zone is given as the list shows it, the name with the meridian in brackets. The message
    // quotes the damaged text as it is stored and names the record by its plain name.
    const Case cases[] = {
        {"Damaged Zone [999999999999E00]", "Sound Place",
         "The Zone \"999999999999E00\" of the Time Zone Damaged Zone is damaged in the places "
         "database."},
        {"West Zone [82W30]", "Far North",
         "The Latitude \"95N00\" of the Place Far North is damaged in the places database."},
        {"West Zone [82W30]", "Long Minutes",
         "The Latitude \"10S75\" of the Place Long Minutes is damaged in the places database."},
        {"West Zone [82W30]", "No Letter",
         "The Longitude \"7515\" of the Place No Letter is damaged in the places database."},
        {"West Zone [82W30]", "Wrong Axis",
         "The Latitude \"10E30\" of the Place Wrong Axis is damaged in the places database."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        dialogs.shown.clear();
        Choose(0, c.zone, c.place);
        ClickPreview();
        EXPECT_EQ(Messages(), std::vector<QString>{QString::fromUtf8(c.message)});
        EXPECT_EQ(previewsShown, 0);
        EXPECT_EQ(State().Birth.NativeName, "");
    }
    // The girl's record is checked too, before the boy's chart.
    dialogs.shown.clear();
    MatchMaking();
    // The girl gets the damaged zone and the boy a good one, so a single message about that zone
    // shows that her record is checked.
    Choose(1, "Damaged Zone [999999999999E00]", "Sound Place");
    Choose(0, "West Zone [82W30]", "Westville");
    ClickPreview();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].startsWith(QStringLiteral("The Zone \"999999999999E00\"")));
    EXPECT_EQ(previewsShown, 0);
}

// The zone, place and war-time fields and the birth data they give; expected values worked by
// hand from the zone and war-time rules (meridian = sign x (degrees + minutes / 60), hours =
// meridian / 15; war time = sign x (hours + minutes / 60)).
struct BirthCase {
    const char* name;
    const char* zone;
    const char* place;
    int warSign;  // list index: 0 "+", 1 "-"
    int warHours;
    int warMinutes;
    // Degrees with west negative: 82W30 is -(82 + 30 / 60) = -82.5.
    double meridian;
    // Fifteen degrees make an hour, so -82.5 gives -5.5.
    double zoneHours;
    // The sign covers hours and minutes together: minus, 1 and 30 give -1.5.
    double warTime;
    // The hours part carries the sign by itself, as in -1.0 for minus, 1 and 30. With 0 hours it
    // has to be a plain 0.0, whatever the sign.
    double warPartHours;
};

// GoogleTest finds this function through the namespace of BirthCase and prints the case's name in
// its reports instead of the raw bytes of the struct.
void PrintTo(const BirthCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes over the records and helpers of RequestTest and adds the parameter, so SetUp launches a
// new program for each BirthCase.
class BirthDataTest : public RequestTest, public testing::WithParamInterface<BirthCase> {};

TEST_P(BirthDataTest, IsFilledFromTheFieldsAndTheChosenRecords) {
    const BirthCase& c = GetParam();
    Choose(0, c.zone, c.place);
    MainWindow& w = Window();
    // Combos 0 to 2 are the native's sign, hours and minutes, and 3 to 5 are the girl's. In the
    // hours and minutes lists the row number equals the value, so row 30 means 30 minutes.
    w.warTimeCombos[0]->setCurrentIndex(c.warSign);
    w.warTimeCombos[1]->setCurrentIndex(c.warHours);
    w.warTimeCombos[2]->setCurrentIndex(c.warMinutes);
    ClickPreview();
    ASSERT_EQ(previewsShown, 1);
    const BirthData& b = State().Birth;
    // The tolerance leaves room for the rounding of doubles and nothing more.
    constexpr double kExact = 1e-12;
    EXPECT_NEAR(b.ZoneMeridian, c.meridian, kExact);
    EXPECT_NEAR(b.ZoneHours, c.zoneHours, kExact);
    EXPECT_NEAR(b.WarTimeCorrection, c.warTime, kExact);
    EXPECT_NEAR(b.WarTimeParts[0], c.warPartHours, kExact);
    // EXPECT_NEAR cannot tell -0 from 0, so the sign bit is looked at separately. The case with
    // minus and 0 hours needs this, as -1 times 0.0 gives -0.0.
    EXPECT_FALSE(std::signbit(b.WarTimeParts[0]) && b.WarTimeParts[0] == 0) << "a zero of -0";
    // The minutes part stays positive even under a minus sign. For minus, 0 and 30 the parts are 0
    // and 30 while the correction is -0.5, so the parts alone do not tell the direction.
    EXPECT_EQ(b.WarTimeParts[1], c.warMinutes);
    EXPECT_EQ(b.WarTimeParts[2], 0);
    EXPECT_EQ(b.BirthPlaceName, c.place);
}

// The three cases cover an east zone, a west zone and the small letter. The last function makes
// the name field part of the test name, so the names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Fields, BirthDataTest,
    testing::Values(BirthCase{"IndiaEast", "India [82E30]", "Delhi", 0, 1, 0, 82.5, 5.5, 1.0, 1.0},
                    BirthCase{"WestZone", "West Zone [82W30]", "Westville", 1, 1, 30, -82.5, -5.5,
                              -1.5, -1.0},
                    BirthCase{"SmallLetterIsNotEast", "Small Letter Zone [82e30]", "Smallville", 1,
                              0, 30, -82.5, -5.5, -0.5, 0.0}),
    [](const testing::TestParamInfo<BirthCase>& info) { return std::string(info.param.name); });

// Sets every particular of the native away from the sample's values where it matters, then follows
// them into the birth data, the chart and the drawing context. Born in 1985, the native is old
// enough for no age question to come.
TEST_F(RequestTest, TheNativesParticularsReachTheBirthData) {
    MainWindow& w = Window();
    w.nameEdit[0]->setText(QStringLiteral("D'Souza"));
    w.sexCombo[0]->setCurrentIndex(1);
    w.birthDateEdit[0]->setText(QStringLiteral("03-May-1985"));
    // Twenty past midnight: 12 AM has to become hour 0, while 12 PM, tried at the end, stays 12.
    w.birthTimeEdit[0]->setText(QStringLiteral("12:20:00 AM"));
    w.ayanamsaCombo->setCurrentIndex(2);
    w.rahuKetuCombo->setCurrentIndex(1);
    Choose(0, "India [82E30]", "Delhi");
    ClickPreview();
    ASSERT_EQ(previewsShown, 1);
    // A reference into the program state, not a copy: the second request below changes what it
    // shows.
    const BirthData& b = State().Birth;
    EXPECT_EQ(b.NativeName, "D'Souza");
    EXPECT_EQ(b.SexText, "Female");
    EXPECT_EQ(b.BirthDay, 3);
    EXPECT_EQ(b.BirthMonth, 5);
    EXPECT_EQ(b.BirthYear, 1985);
    EXPECT_EQ(b.BirthHour, 0);
    EXPECT_EQ(b.BirthMinute, 20);
    EXPECT_EQ(b.BirthSecond, 0);
    EXPECT_EQ(b.BirthCountryName, "India");
    EXPECT_EQ(b.LatitudeDeg, 28);
    EXPECT_EQ(b.LatitudeMin, 39);
    EXPECT_EQ(b.LatitudeDir, "N");
    EXPECT_EQ(b.LongitudeDeg, 77);
    EXPECT_EQ(b.LongitudeMin, 13);
    EXPECT_EQ(b.LongitudeDir, "E");
    EXPECT_EQ(b.ZoneDeg, 82);
    EXPECT_EQ(b.ZoneMin, 30);
    EXPECT_EQ(b.ZoneDir, "E");
    EXPECT_EQ(b.AyanamsaChoice, 2);
    EXPECT_FALSE(b.TrueRahu);
    // The chart is the engine's for exactly these inputs.
    ChartState expected;
    // The engine is run again on the stored birth data into an empty chart. The same function on
    // the same input gives the same doubles, so the comparison below can be exact.
    ComputeBirthChart(b, expected);
    EXPECT_EQ(State().Chart.PlanetLongitudes, expected.PlanetLongitudes);
    EXPECT_EQ(State().Chart.HouseCusps, expected.HouseCusps);
    EXPECT_EQ(app->Context().NativeName, QStringLiteral("D'Souza"));
    // The request has looked up records through these shared recordsets and must leave both on
    // their primary key.
    EXPECT_EQ(app->CountriesRs().Index(), QStringLiteral("PrimaryKey"));
    EXPECT_EQ(app->PlacesRs().Index(), QStringLiteral("PrimaryKey"));

    // Twelve twenty in the afternoon.
    w.birthTimeEdit[0]->setText(QStringLiteral("12:20:00 PM"));
    ClickPreview();
    EXPECT_EQ(State().Birth.BirthHour, 12);
}

// The birth year against the tests' today (2024) and whether the age question comes.
struct AgeCase {
    const char* name;
    const char* birthDate;
    bool asked;
    const char* years;  // the number in the question
};

TEST_F(RequestTest, TheAgeQuestionComesForTheYoungAndNoEndsTheRequest) {
    // The age is the difference of the years alone, without month or day: 2024 - 2007 = 17 asks
    // and 2024 - 2006 = 18 does not, though both are born on 31 December. A later birth year gives
    // a negative age, 2024 - 2030 = -6, and asks as well.
    const AgeCase cases[] = {
        {"born this year", "01-Jan-2024", true, "0"},
        {"seventeen by years", "31-Dec-2007", true, "17"},
        {"eighteen by years", "31-Dec-2006", false, ""},
        {"born in a later year", "01-Jan-2030", true, "-6"},
    };
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.shown.clear();
        // The case of eighteen years does open a preview, so the count starts again from 0 for the
        // case after it.
        previewsShown = 0;
        Window().birthDateEdit[0]->setText(QLatin1String(c.birthDate));
        if (c.asked) dialogs.messageAnswers = {MessageAnswer::No};
        ClickPreview();
        if (!c.asked) {
            // Only the pages' own messages (texts missing from the small fixture) may show.
            for (const auto& shown : dialogs.shown) EXPECT_EQ(shown.buttons, MessageButtons::Ok);
            EXPECT_EQ(previewsShown, 1);
            continue;
        }
        // Has to be fatal, since the lines below index the first element.
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Ostrel for Windows"));
        EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(dialogs.shown[0].text,
                  QStringLiteral("Age of the native looks like to be around %1 years.\nSince "
                                 "predictions are general depending upon the planetary position, "
                                 "they might not suit this native.\nContinue?")
                      .arg(QLatin1String(c.years)));
        EXPECT_EQ(previewsShown, 0);
    }
}

// An age of 2024 - 2024 = 0 raises the question; after Yes the request carries on as it would for
// an adult.
TEST_F(RequestTest, YesToTheAgeQuestionGoesOnToThePreview) {
    Window().birthDateEdit[0]->setText(QStringLiteral("01-Jan-2024"));
    dialogs.messageAnswers = {MessageAnswer::Yes};
    ClickPreview();
    EXPECT_EQ(previewsShown, 1);
    EXPECT_EQ(State().Birth.BirthYear, 2024);
}

TEST_F(RequestTest, NoToTheAgeQuestionLeavesThePageListButComputesNothing) {
    // A copy taken before the request, so that a chart computed in spite of the No would differ
    // from it.
    const ChartState before = State().Chart;
    Window().birthDateEdit[0]->setText(QStringLiteral("01-Jan-2020"));
    dialogs.messageAnswers = {MessageAnswer::No};
    ClickPreview();
    EXPECT_EQ(previewsShown, 0);
    // The last row of the preview's list is already filled, so the page list is written before the
    // question and the chart is computed after it.
    EXPECT_EQ(State().PageCodes[35], QStringLiteral("3"));
    EXPECT_EQ(State().Chart.PlanetLongitudes, before.PlanetLongitudes);
}

// Both are young, the girl 2024 - 2012 = 12 and the boy 2024 - 2010 = 14. The single question with
// 12 in it shows that she is asked about first and that one No ends the request for both.
TEST_F(RequestTest, MatchMakingAsksForTheGirlFirstAndNoComputesNothing) {
    MatchMaking();
    Window().nameEdit[0]->setText(QStringLiteral("Boy"));
    Window().birthDateEdit[0]->setText(QStringLiteral("01-Jan-2010"));
    Window().birthDateEdit[1]->setText(QStringLiteral("01-Jan-2012"));
    dialogs.messageAnswers = {MessageAnswer::No};
    ClickPreview();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("around 12 years")));
    EXPECT_EQ(State().SecondBirth.NativeName, "");
    EXPECT_EQ(previewsShown, 0);
}

// The two people get different names, places, times and war-time values, so that data landing on
// the wrong person shows up. Both are adults by year, so no question comes between the click and
// the preview.
TEST_F(RequestTest, MatchMakingKeepsTheGirlsCopiesAndTheBoysSigns) {
    MatchMaking();
    MainWindow& w = Window();
    w.nameEdit[0]->setText(QStringLiteral("Ram"));
    w.nameEdit[1]->setText(QStringLiteral("Sita"));
    w.birthDateEdit[1]->setText(QStringLiteral("10-Mar-1990"));
    w.birthTimeEdit[1]->setText(QStringLiteral("09:05:00 PM"));
    // The girl's own war-time lists: minus, 1 hour and 30 minutes, expected below as -1.5. The
    // boy's lists are left alone.
    w.warTimeCombos[3]->setCurrentIndex(1);
    w.warTimeCombos[4]->setCurrentIndex(1);
    w.warTimeCombos[5]->setCurrentIndex(30);
    Choose(1, "Nepal [86E15]", "Pokhara");
    int pages = 0;
    bool yearsEnabled = true;
    QString caption;
    onPreview = [&](PreviewWindow& preview) {
        pages = preview.RowCount();
        yearsEnabled = preview.yearCombo->isEnabled();
        caption = preview.windowTitle();
    };
    ClickPreview();
    ASSERT_EQ(previewsShown, 1);
    EXPECT_EQ(pages, 5);
    EXPECT_FALSE(yearsEnabled);
    EXPECT_EQ(caption, QStringLiteral("Ram vs Sita"));

    const ProgramState& s = State();
    EXPECT_EQ(s.Birth.NativeName, "Ram");
    EXPECT_EQ(s.Birth.BirthPlaceName, "Delhi");
    EXPECT_EQ(s.SecondBirth.NativeName, "Sita");
    EXPECT_EQ(s.SecondBirth.SexText, "Female");
    EXPECT_EQ(s.SecondBirth.BirthPlaceName, "Pokhara");
    EXPECT_EQ(s.SecondBirth.BirthCountryName, "Nepal");
    EXPECT_EQ(s.SecondBirth.BirthHour, 21);
    // From 86E15: (86 + 15 / 60) / 15 = 5.75 hours.
    EXPECT_NEAR(s.SecondBirth.ZoneHours, 5.75, 1e-12);
    EXPECT_NEAR(s.SecondBirth.WarTimeCorrection, -1.5, 1e-12);
    EXPECT_EQ(app->Context().NativeName, QStringLiteral("Ram"));
    EXPECT_EQ(app->Context().SecondName, QStringLiteral("Sita"));

    // The copies are the engine's results for the girl's own inputs.
    ChartState girl;
    // Computed afresh from the girl's stored birth data; her sun times and panchang below are
    // derived from this chart too, so all of her copies are compared with one source.
    ComputeBirthChart(s.SecondBirth, girl);
    EXPECT_EQ(s.SecondChart.PlanetLongitudes, girl.PlanetLongitudes);
    EXPECT_EQ(s.SecondChart.SaptavargaSigns, girl.SaptavargaSigns);
    EXPECT_EQ(s.SecondChart.LocalSiderealTime, girl.LocalSiderealTime);
    EXPECT_EQ(s.SecondSunTimes, ComputeSunriseSunset(s.SecondBirth, girl));
    EXPECT_EQ(s.SecondPanchang, ComputePanchang(girl));
    // The main chart holds the boy's results when the request ends, and this table has to agree
    // with it.
    EXPECT_EQ(s.SaptavargaSignsFirst, s.Chart.SaptavargaSigns);
    // Guards the comparisons above: were both charts the same, a copy of the boy's chart could
    // pass for the girl's.
    EXPECT_NE(s.SecondChart.PlanetLongitudes, s.Chart.PlanetLongitudes);
}

// After a horoscope request the girl's data and the first person's sign table still have their
// empty starting values.
TEST_F(RequestTest, HoroscopeCopiesNothing) {
    ClickPreview();
    EXPECT_EQ(State().SecondBirth.NativeName, "");
    EXPECT_EQ(State().SaptavargaSignsFirst, SaptavargaTable{});
}

// Goes through preview and print in both modes within one program, because the code table is
// shared: each request writes its codes over those of the one before.
TEST_F(RequestTest, PageListsOfEachModeAndRoad) {
    struct Row {
        int index;
        const char* title;
        const char* code;
    };
    QStringList titles;
    onPreview = [&](PreviewWindow& preview) {
        titles.clear();
        for (int i = 0; i < preview.RowCount(); ++i) titles << preview.pageCombo->itemText(i);
    };

    ClickPreview();
    ASSERT_EQ(titles.size(), 36);
    // Sample rows from along the list, its first and last among them. Title and code are checked
    // at the same index, since a row of the list and its cell in PageCodes belong together.
    for (const Row& r :
         {Row{0, "Basic Details", "a"},
          Row{1,
              "Nirayana Longitudes and Lagna/Rasi/Asc Ostrel, Moon/Chandra Ostrel, "
              "Navamsa Ostrel, Bhav Chalit",
              "b"},
          Row{6, "Sade Sati", "0"}, Row{20, "Chara Dasa Cycle 2", "s"},
          Row{24, "Planetary Position Predictions Page 1", "p1"},
          Row{29, "Interpretation of Aspects : Page 1", "w"}, Row{35, "Varshphal : Page 3", "3"}}) {
        EXPECT_EQ(titles[r.index], QLatin1String(r.title)) << r.index;
        EXPECT_EQ(State().PageCodes[r.index], QLatin1String(r.code)) << r.index;
    }

    QStringList printed;
    onPrintDialog = [&](PrintDialog& dialog) {
        printed.clear();
        for (int i = 0; i < dialog.RowCount(); ++i) printed << dialog.pageList->item(i)->text();
    };
    ClickPrint();
    EXPECT_EQ(previewsShown, 1);  // the print road shows the print dialog instead
    EXPECT_EQ(printDialogsShown, 1);
    ASSERT_EQ(printed.size(), 26);
    EXPECT_EQ(printed[21], QStringLiteral("General Predictions"));
    EXPECT_EQ(printed[25], QStringLiteral("Varshphal"));
    // The print list ends in five groups where the preview lists single pages, and their codes do
    // not follow the alphabet: C comes last.
    const char* groups[] = {"A", "B", "D", "E", "C"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(State().PageCodes[21 + i], QLatin1String(groups[i]));
    // Cells past the shorter list keep the longer one's codes.
    EXPECT_EQ(State().PageCodes[35], QStringLiteral("3"));

    MatchMaking();
    ClickPreview();
    ASSERT_EQ(titles.size(), 5);
    EXPECT_EQ(titles[3], QStringLiteral("Interpretation of Ashta Kootas"));
    EXPECT_EQ(State().PageCodes[4], QStringLiteral("e"));
    ClickPrint();
    ASSERT_EQ(printed.size(), 5);
    EXPECT_EQ(printed[4], QStringLiteral("Result"));
}

// The first request asks for three years and the second for two, so the list must be built anew:
// leftovers would show 2026 or repeat a year.
TEST_F(RequestTest, ThePreviewListsTheYearsOfTheLastRequestAndStartsOnTheFirst) {
    QStringList years;
    // Qt gives -1 for a combo box with nothing chosen, so -2 can only mean that the preview
    // callback did not run.
    int currentYear = -2;
    int currentRow = -2;
    onPreview = [&](PreviewWindow& preview) {
        years.clear();
        for (int i = 0; i < preview.YearCount(); ++i) years << preview.yearCombo->itemText(i);
        currentYear = preview.yearCombo->currentIndex();
        currentRow = preview.pageCombo->currentIndex();
    };
    Window().varshphalFirstYearEdit->setText(QStringLiteral("2024"));
    Window().varshphalYearsEdit->setText(QStringLiteral("3"));
    ClickPrint();
    Window().varshphalYearsEdit->setText(QStringLiteral("2"));
    ClickPreview();
    EXPECT_EQ(years, (QStringList{QStringLiteral("2024"), QStringLiteral("2025")}));
    EXPECT_EQ(currentYear, 0);
    EXPECT_EQ(currentRow, 0);
    EXPECT_EQ(State().Run.VarshphalYear, 2024);
    EXPECT_EQ(State().Varshphal.YearsText(), QStringLiteral("2"));
    // Growing again from two years to three brings back the last one, 2024 + 2 = 2026.
    Window().varshphalYearsEdit->setText(QStringLiteral("3"));
    ClickPreview();
    EXPECT_EQ(years.size(), 3);
    EXPECT_EQ(years.back(), QStringLiteral("2026"));
}

// The caption joins the native's name, date, time, place and zone, the zone with its meridian in
// brackets as in the list.
TEST_F(RequestTest, TheCaptionNamesTheNativeBirthAndPlace) {
    QString caption;
    onPreview = [&](PreviewWindow& preview) { caption = preview.windowTitle(); };
    ClickPreview();
    EXPECT_EQ(caption, QStringLiteral("Sample Native 15-Aug-1975 06:30:00 AM Delhi India [82E30]"));
}

TEST_F(RequestTest, TheYoginiStartIsADecimalYearFromItsFieldOrTheBirthDate) {
    Window().yoginiStartEdit->setText(QStringLiteral("10-Mar-1990"));
    ClickPreview();
    // The month goes in as its own number, not one less, and a day is 1/360 of a year: 10-Mar-1990
    // gives 1990 + 0.25 + 0.0278, about 1990.2778.
    EXPECT_NEAR(State().YoginiStart, 1990 + 3.0 / 12 + 10.0 / 360, 1e-12);
    EXPECT_EQ(app->Context().YoginiStart, State().YoginiStart);
    // Not a date: the native's birth date, 15-Aug-1975.
    Window().yoginiStartEdit->setText(QStringLiteral("someday"));
    ClickPreview();
    // By the same rule the sample's birth date gives 1975 + 0.6667 + 0.0417, about 1975.7083.
    EXPECT_NEAR(State().YoginiStart, 1975 + 8.0 / 12 + 15.0 / 360, 1e-12);
}

// The output road and the language: expected values from the geometry and style rules
// (scale = page height / 16838; width = scale x 11904; line = scale x 250 or 310).
TEST_F(RequestTest, OutputValuesOfEachRoadAndLanguage) {
    struct Case {
        const char* name;
        int index;  // 0 preview, 1 print
        double pageHeight;
        int language;  // 0 Hindi, 1 English
        int charting;
        uint8_t toPrinter;
        double scale;
        int pageWidth;
        int lineHeight;
        const char* textFont;
        int textSize;
    };
    // The preview rows have a printer height of 8419 and still expect scale 1, so the printer's
    // page does not count there. In print the same height gives 8419 / 16838 = 0.5, hence a width
    // of 5952 and lines of 125 or 155. The font sizes depend on the language and stay unscaled.
    const Case cases[] = {
        {"preview Hindi", 0, 8419, 0, 0, 0, 1.0, 11904, 310, "Ostrel", 14},
        {"preview English", 0, 8419, 1, 1, 0, 1.0, 11904, 250, "Ostrel English", 9},
        {"A4 printer English", 1, 16838, 1, 0, 1, 1.0, 11904, 250, "Ostrel English", 9},
        {"half height Hindi", 1, 8419, 0, 1, 1, 0.5, 5952, 155, "Ostrel", 14},
        {"half height English", 1, 8419, 1, 0, 1, 0.5, 5952, 125, "Ostrel English", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printerHeight = c.pageHeight;
        Window().languageCombo->setCurrentIndex(c.language);
        Window().chartingCombo->setCurrentIndex(c.charting);
        // The index goes straight to the request, 0 for preview and 1 for print, with no button
        // clicked.
        ASSERT_TRUE(app->RequestReport(c.index));
        const ProgramState& s = State();
        EXPECT_EQ(s.Run.ToPrinter, c.toPrinter);
        EXPECT_NEAR(s.Geometry.OutputScale, c.scale, 1e-12);
        EXPECT_EQ(s.Geometry.PageWidth, c.pageWidth);
        EXPECT_EQ(s.Style.HindiText, c.language == 0);
        EXPECT_EQ(s.Style.LineHeight, c.lineHeight);
        EXPECT_EQ(s.Style.TextFontName, c.textFont);
        EXPECT_EQ(s.Style.TextFontSize, c.textSize);
        EXPECT_EQ(s.Style.SmallFontSize, 10);
        EXPECT_EQ(s.ChartStyle, c.charting);
        EXPECT_EQ(app->Context().ChartStyle, c.charting);
    }
}

TEST_F(RequestTest, PrintingWithoutAPrinterIsToldAndEndsTheRequest) {
    // Leaves no height at all, which is how the fixture stands for a machine without a printer;
    // this differs from a height of 0.
    printerHeight.reset();
    ClickPrint();
    EXPECT_EQ(Messages(), std::vector<QString>{QStringLiteral(
                              "No printer is installed, so the report cannot be printed.")});
    // The refused request does not leave the state marked for print, where one that goes through
    // sets 1.
    EXPECT_EQ(State().Run.ToPrinter, 0);
}

}  // namespace
}  // namespace ostrel
