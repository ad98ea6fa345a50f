// The birth-data entry fields: Enter as Tab, selection on focus, and the checks on leaving.
#include <QComboBox>
#include <QSignalSpy>
#include <ostream>

#include "MainWindowTestSupport.h"
#include "shell/EntryLineEdit.h"

namespace ostrel {
namespace {

// 1095 days before the tests' today, 15-Jun-2024 (29-Feb-2024 lies between).
const QString kThreeYearsBack = QStringLiteral("16-Jun-2021");

// Fixture for tests that type into one field and leave it. The other fields hold readable texts,
// so a message points to the field under test.
class FieldsTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Valid texts everywhere, so that walking through the form raises no message.
        for (int p = 0; p < 2; ++p) {
            window->birthDateEdit[p]->setText(QStringLiteral("03-May-1985"));
            window->birthTimeEdit[p]->setText(QStringLiteral("09:05:00 PM"));
        }
        window->yoginiStartEdit->setText(QStringLiteral("01-Jan-2020"));
        window->varshphalFirstYearEdit->setText(QStringLiteral("2024"));
        window->varshphalYearsEdit->setText(QStringLiteral("1"));
    }

    void ExpectNoMessage() { EXPECT_TRUE(dialogs.MessageTexts().empty()); }
};

TEST_F(FieldsTest, EnterWalksTheHoroscopeFormInTabOrder) {
    const std::vector<QWidget*> chain = {
        window->nameEdit[0],  window->sexCombo[0],     window->birthDateEdit[0],  window->birthTimeEdit[0],
        window->zoneCombo[0], window->placeCombo[0],  window->warTimeCombos[0],  window->warTimeCombos[1],
        window->warTimeCombos[2],   window->yoginiStartEdit, window->varshphalFirstYearEdit,   window->varshphalYearsEdit,
        window->ayanamsaCombo, window->chartingCombo,   window->rahuKetuCombo};
    chain.front()->setFocus(Qt::TabFocusReason);
    // Enter is pressed on 14 of the 15 widgets. The last, the Rahu/Ketu list, only has to receive
    // the focus, since Enter does not move on from there.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        ASSERT_EQ(Focused(), chain[i]) << "step " << i;
        QTest::keyClick(chain[i], Qt::Key_Return);
    }
    EXPECT_EQ(Focused(), chain.back());
    ExpectNoMessage();
}

// Her sex list is shown but disabled in match mode, so the focus goes from her name straight to
// the birth date.
TEST_F(FieldsTest, EnterInMatchModeGoesOnToTheGirlsColumnSkippingHerSexList) {
    window->selectModeTab(1);
    window->warTimeCombos[2]->setFocus(Qt::TabFocusReason);
    // The keypad's Enter has its own key code, apart from Key_Return on the main keys; both have
    // to act as Tab.
    QTest::keyClick(window->warTimeCombos[2], Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Focused(), window->nameEdit[1]);
    QTest::keyClick(window->nameEdit[1], Qt::Key_Return);
    EXPECT_EQ(Focused(), window->birthDateEdit[1]);
    QTest::keyClick(window->birthDateEdit[1], Qt::Key_Return);
    EXPECT_EQ(Focused(), window->birthTimeEdit[1]);
}

TEST_F(FieldsTest, LanguageAndRahuKetuListsKeepTheFocusOnEnter) {
    for (QComboBox* list : {window->languageCombo, window->rahuKetuCombo}) {
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(Focused(), list) << list->objectName().toStdString();
    }
}

TEST_F(FieldsTest, TextFieldsSelectTheirWholeTextOnFocusByKeyOrMouse) {
    window->nameEdit[0]->setText(QStringLiteral("Sample Native"));
    for (QLineEdit* field :
         std::initializer_list<QLineEdit*>{window->nameEdit[0], window->birthDateEdit[0], window->birthTimeEdit[0],
                                           window->varshphalFirstYearEdit, window->varshphalYearsEdit}) {
        // The focus is first parked on a list, so that the field really gains it next; a field
        // that already has it gets no focus event.
        window->ayanamsaCombo->setFocus(Qt::TabFocusReason);
        field->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(field->selectedText(), field->text()) << field->objectName().toStdString();

        window->ayanamsaCombo->setFocus(Qt::TabFocusReason);
        // The click lands four pixels from the left edge at mid-height. A mouse press normally
        // sets the cursor and drops the selection, so the whole text must still be selected after
        // press and release.
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(4, field->height() / 2));
        ASSERT_EQ(Focused(), field);
        EXPECT_EQ(field->selectedText(), field->text()) << field->objectName().toStdString();
    }
}

// QLineEdit selects its text by itself when Tab or Backtab brings the focus, so this field has to
// behave otherwise. It is reached with real key presses, two steps back from the years field.
TEST_F(FieldsTest, YoginiFieldDoesNotSelectOnFocus) {
    window->varshphalYearsEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->varshphalYearsEdit, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(window->varshphalFirstYearEdit, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), window->yoginiStartEdit);
    EXPECT_FALSE(window->yoginiStartEdit->hasSelectedText());
}

struct DateEntryCase {
    const char* name;
    const char* typed;
    const char* locale;
    const char* shown;  // the field's text after leaving it
    // GoogleTest finds this by argument-dependent lookup and prints the name in a failure instead
    // of the struct's bytes.
    friend void PrintTo(const DateEntryCase& c, std::ostream* os) { *os << c.name; }
};

class BirthDateEntryTest : public FieldsTest, public testing::WithParamInterface<DateEntryCase> {};

TEST_P(BirthDateEntryTest, IsWrittenBackInTheFieldForm) {
    const DateEntryCase& c = GetParam();
    // The locale must be set before the text is entered and left, because it decides the order of
    // day and month: 3/5/1985 is 3 May under en_GB and 5 March under en_US.
    window->setLocale(QLocale(QString::fromLatin1(c.locale)));
    TypeAndLeave(window->birthDateEdit[0], QString::fromLatin1(c.typed));
    EXPECT_EQ(window->birthDateEdit[0]->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(Focused(), window->birthTimeEdit[0]);
    ExpectNoMessage();
}

// Iso and MonthName run under en_US, the month-first locale, and still give 3 May.
// FieldFormUnchanged shows that a text in the field's own form is read back as the same date.
INSTANTIATE_TEST_SUITE_P(
    Forms, BirthDateEntryTest,
    testing::Values(DateEntryCase{"SlashDayFirst", "3/5/1985", "en_GB", "03-May-1985"},
                    DateEntryCase{"SlashMonthFirst", "3/5/1985", "en_US", "05-Mar-1985"},
                    DateEntryCase{"DashDayFirst", "3-5-1985", "en_IN", "03-May-1985"},
                    DateEntryCase{"DotsGerman", "3.5.1985", "de_DE", "03-May-1985"},
                    DateEntryCase{"Iso", "1985-05-03", "en_US", "03-May-1985"},
                    DateEntryCase{"MonthName", "3 May 1985", "en_US", "03-May-1985"},
                    DateEntryCase{"FieldFormUnchanged", "03-May-1985", "en_GB", "03-May-1985"}),
    [](const testing::TestParamInfo<DateEntryCase>& info) { return std::string(info.param.name); });

TEST_F(FieldsTest, UnreadableBirthDateKeepsTextAndFocusAndLeavesYoginiAlone) {
    // The next field holds an unreadable time: returning the focus must not check it.
    window->birthTimeEdit[0]->setText(QStringLiteral("xyz"));
    for (const char* typed : {"abc", ""}) {
        // Empties the record, so that the comparison below sees the messages of this pass alone
        // and a second one would show up.
        dialogs.shown.clear();
        TypeAndLeave(window->birthDateEdit[0], QString::fromLatin1(typed));
        ASSERT_EQ(dialogs.MessageTexts(), std::vector<QString>{QStringLiteral("Invalid Date")})
            << typed;
        EXPECT_EQ(dialogs.shown[0].caption, QString::fromLatin1(kProgramTitle));
        EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(Focused(), window->birthDateEdit[0]);
        EXPECT_EQ(window->birthDateEdit[0]->text(), QString::fromLatin1(typed));
        EXPECT_EQ(window->yoginiStartEdit->text(), QStringLiteral("01-Jan-2020"));
    }
    // The field stays usable: a readable date typed now is accepted.
    QTest::keyClicks(window->birthDateEdit[0], QStringLiteral("3 May 1985"));
    // The last pass left the field empty and focused, so the typed keys are its whole text. Moving
    // by mouse reason to a distant field avoids entering the birth time, which still holds xyz.
    window->varshphalFirstYearEdit->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(window->birthDateEdit[0]->text(), QStringLiteral("03-May-1985"));
}

struct YoginiCase {
    const char* name;
    QDate birth;
    QString yoginiStart;
    friend void PrintTo(const YoginiCase& c, std::ostream* os) { *os << c.name; }
};

class YoginiStartTest : public FieldsTest, public testing::WithParamInterface<YoginiCase> {};

// The rule behind the table: a birth date more than 1095 days after the tests' today becomes the
// start itself; any other gives today less 1095 days, here 16-Jun-2021. So 1985 and today give the
// same result, and 16-Jun-2027, 1096 days ahead, is the first date to be taken over as it is.
TEST_P(YoginiStartTest, FollowsEachValidBirthDate) {
    const YoginiCase& c = GetParam();
    for (int person : {0, 1}) {
        // Person 1 is the girl, whose fields are enabled in match mode only. The Yogini field is
        // hidden then, yet its text still has to follow her date.
        window->selectModeTab(person);
        // Without this reset the second pass would find the right text left over from the first.
        window->yoginiStartEdit->setText(QStringLiteral("01-Jan-2020"));
        TypeAndLeave(window->birthDateEdit[person], c.birth.toString(Qt::ISODate));
        EXPECT_EQ(window->yoginiStartEdit->text(), c.yoginiStart) << "person " << person;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, YoginiStartTest,
    testing::Values(YoginiCase{"LongPast", QDate(1985, 5, 3), kThreeYearsBack},
                    YoginiCase{"Today", QDate(2024, 6, 15), kThreeYearsBack},
                    // 15-Jun-2027 is exactly 1095 days ahead: not more, so still three years back.
                    YoginiCase{"Exactly1095DaysAhead", QDate(2027, 6, 15), kThreeYearsBack},
                    YoginiCase{"1096DaysAhead", QDate(2027, 6, 16), QStringLiteral("16-Jun-2027")}),
    [](const testing::TestParamInfo<YoginiCase>& info) { return std::string(info.param.name); });

struct TimeEntryCase {
    const char* name;
    const char* typed;
    const char* shown;
    friend void PrintTo(const TimeEntryCase& c, std::ostream* os) { *os << c.name; }
};

class BirthTimeEntryTest : public FieldsTest, public testing::WithParamInterface<TimeEntryCase> {};

TEST_P(BirthTimeEntryTest, IsWrittenBackOnTheTwelveHourClock) {
    const TimeEntryCase& c = GetParam();
    TypeAndLeave(window->birthTimeEdit[0], QString::fromLatin1(c.typed));
    EXPECT_EQ(window->birthTimeEdit[0]->text(), QString::fromLatin1(c.shown));
    ExpectNoMessage();
}

// A text without a marker is read on the 24-hour clock: 21:05 becomes 09:05:00 PM and 0:20 becomes
// 12:20:00 AM. Hours get two digits and missing seconds are written as 00.
INSTANTIATE_TEST_SUITE_P(Forms, BirthTimeEntryTest,
                         testing::Values(TimeEntryCase{"Morning", "9:05", "09:05:00 AM"},
                                         TimeEntryCase{"Evening24h", "21:05", "09:05:00 PM"},
                                         TimeEntryCase{"EveningMarker", "9:05 PM", "09:05:00 PM"},
                                         TimeEntryCase{"FieldForm", "09:05:00 PM", "09:05:00 PM"},
                                         TimeEntryCase{"AfterMidnight", "0:20", "12:20:00 AM"}),
                         [](const testing::TestParamInfo<TimeEntryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FieldsTest, UnreadableBirthTimeKeepsTextAndFocus) {
    window->selectModeTab(1);
    TypeAndLeave(window->birthTimeEdit[1], QStringLiteral("25:00"));
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{QStringLiteral("Invalid Time")});
    EXPECT_EQ(Focused(), window->birthTimeEdit[1]);
    EXPECT_EQ(window->birthTimeEdit[1]->text(), QStringLiteral("25:00"));
}

struct YearFieldCase {
    const char* name;
    const char* typed;
    const char* shown;
    friend void PrintTo(const YearFieldCase& c, std::ostream* os) { *os << c.name; }
};

class VarshphalFromTest : public FieldsTest, public testing::WithParamInterface<YearFieldCase> {};

// A year of 1900 or less, or a text without a leading number, is replaced without a message by
// 2024, which is both SetUp's text and the year of the tests' today.
TEST_P(VarshphalFromTest, MustLieAfter1900) {
    const YearFieldCase& c = GetParam();
    TypeAndLeave(window->varshphalFirstYearEdit, QString::fromLatin1(c.typed));
    EXPECT_EQ(window->varshphalFirstYearEdit->text(), QString::fromLatin1(c.shown));
    ExpectNoMessage();
}

// 1900 and 1901 stand on either side of the limit. 1990x keeps the number it starts with, and
// 198512 arrives as 1985 because the field takes no more than four characters.
INSTANTIATE_TEST_SUITE_P(Years, VarshphalFromTest,
                         testing::Values(YearFieldCase{"Year1900", "1900", "2024"},
                                         YearFieldCase{"Year1901", "1901", "1901"},
                                         YearFieldCase{"Word", "abc", "2024"},
                                         YearFieldCase{"Empty", "", "2024"},
                                         YearFieldCase{"LeadingNumberKept", "1990x", "1990"},
                                         YearFieldCase{"TooLongIsCut", "198512", "1985"}),
                         [](const testing::TestParamInfo<YearFieldCase>& info) {
                             return std::string(info.param.name);
                         });

class VarshphalYearsTest : public FieldsTest, public testing::WithParamInterface<YearFieldCase> {};

TEST_P(VarshphalYearsTest, MustBeAtLeastOne) {
    const YearFieldCase& c = GetParam();
    TypeAndLeave(window->varshphalYearsEdit, QString::fromLatin1(c.typed));
    EXPECT_EQ(window->varshphalYearsEdit->text(), QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, VarshphalYearsTest,
    testing::Values(YearFieldCase{"Zero", "0", "1"}, YearFieldCase{"Empty", "", "1"},
                    YearFieldCase{"Negative", "-3", "1"}, YearFieldCase{"Twelve", "12", "12"}),
    [](const testing::TestParamInfo<YearFieldCase>& info) { return std::string(info.param.name); });

TEST_F(FieldsTest, VarshphalYearsAreCheckedOnLeavingNotWhileTyping) {
    // The Tab reason selects the 1 from SetUp, so the typed 0 replaces it instead of being added
    // to it.
    window->varshphalYearsEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(window->varshphalYearsEdit, QStringLiteral("0"));
    EXPECT_EQ(window->varshphalYearsEdit->text(), QStringLiteral("0"));
    QTest::keyClick(window->varshphalYearsEdit, Qt::Key_Return);
    EXPECT_EQ(Focused(), window->ayanamsaCombo);
    EXPECT_EQ(window->varshphalYearsEdit->text(), QStringLiteral("1"));
}

// A readable date is rewritten in the field form, as for the birth date. An unreadable one is
// replaced without a message by today in the locale's short form, so the field can hold two
// different forms.
TEST_F(FieldsTest, YoginiStartIsRewrittenOrBecomesTodayInTheShortForm) {
    TypeAndLeave(window->yoginiStartEdit, QStringLiteral("3/5/1985"));
    EXPECT_EQ(window->yoginiStartEdit->text(), QStringLiteral("03-May-1985"));

    TypeAndLeave(window->yoginiStartEdit, QStringLiteral("abc"));
    EXPECT_EQ(window->yoginiStartEdit->text(), QStringLiteral("15/06/2024"));

    window->setLocale(QLocale(QStringLiteral("en_US")));
    // 31 cannot be a month in either order, so this text is unreadable too; under en_US today then
    // reads 6/15/24 instead of 15/06/2024.
    TypeAndLeave(window->yoginiStartEdit, QStringLiteral("31/31/2000"));
    EXPECT_EQ(window->yoginiStartEdit->text(), QStringLiteral("6/15/24"));
    ExpectNoMessage();
}

TEST_F(FieldsTest, ShortcutRequestReadsTheFieldAsTyped) {
    QSignalSpy requests(window.get(), &MainWindow::outputRequested);
    // Filled inside the signal handler, because what matters is the text a receiver of the request
    // would read at that moment.
    QString seen;
    QObject::connect(window.get(), &MainWindow::outputRequested, window.get(),
                     [&] { seen = window->birthDateEdit[0]->text(); });
    window->birthDateEdit[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(window->birthDateEdit[0], QStringLiteral("3/5/1985"));
    // F11 moves no focus, so the check on leaving does not run and the text is not yet rewritten
    // in the field form.
    QTest::keyClick(window->birthDateEdit[0], Qt::Key_F11);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(seen, QStringLiteral("3/5/1985"));
    EXPECT_EQ(Focused(), window->birthDateEdit[0]);
}

}  // namespace
}  // namespace ostrel
