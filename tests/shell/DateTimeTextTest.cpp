#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "shell/DateTimeText.h"

namespace ostrel {
namespace {

struct DateCase {
    const char* name;
    const char* text;
    const char* locale;  // its short date form gives the day-month order
    std::optional<QDate> expected;
    friend void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }
};

class ParseDateTextTest : public testing::TestWithParam<DateCase> {};

TEST_P(ParseDateTextTest, ReadsTypedDate) {
    const DateCase& c = GetParam();
    EXPECT_EQ(ParseDateText(QString::fromUtf8(c.text), QLocale(QString::fromLatin1(c.locale))),
              c.expected)
        << c.text << " in " << c.locale;
}

const QDate kMay3(1985, 5, 3);
const QDate kMarch5(1985, 3, 5);

INSTANTIATE_TEST_SUITE_P(
    Forms, ParseDateTextTest,
    testing::Values(
        // The field's own form and the forms users type.
        DateCase{"FieldForm", "03-May-1985", "en_US", kMay3},
        DateCase{"FieldFormLowerCase", "03-may-1985", "en_GB", kMay3},
        DateCase{"DayMonthNameYear", "3 May 1985", "en_US", kMay3},
        DateCase{"MonthNameFirst", "May 3, 1985", "en_GB", kMay3},
        DateCase{"FullMonthName", "3 September 1985", "en_GB", QDate(1985, 9, 3)},
        DateCase{"LocaleMonthName", "3. Mai 1985", "de_DE", kMay3},
        DateCase{"IsoYearFirst", "1985-05-03", "en_US", kMay3},
        // Numeric forms follow the locale's day-month order.
        DateCase{"SlashDayFirstLocale", "3/5/1985", "en_GB", kMay3},
        DateCase{"SlashMonthFirstLocale", "3/5/1985", "en_US", kMarch5},
        DateCase{"DashDayFirstLocale", "3-5-1985", "en_GB", kMay3},
        DateCase{"DashMonthFirstLocale", "3-5-1985", "en_US", kMarch5},
        DateCase{"DotsGerman", "3.5.1985", "de_DE", kMay3},
        DateCase{"YearFirstLocaleTwoDigits", "85/5/3", "zh_CN", kMay3},
        // Two-digit years fall in 1930..2029.
        DateCase{"TwoDigitYear85", "3/5/85", "en_GB", kMay3},
        DateCase{"TwoDigitYear29", "3/5/29", "en_GB", QDate(2029, 5, 3)},
        DateCase{"TwoDigitYear30", "3/5/30", "en_GB", QDate(1930, 5, 3)},
        DateCase{"LeapDay2000", "29-Feb-2000", "en_GB", QDate(2000, 2, 29)},
        // Digits of other scripts are the numbers they stand for.
        DateCase{"DevanagariDigits", "१५/८/१९७५", "en_GB", QDate(1975, 8, 15)},
        DateCase{"DevanagariWithMonthName", "१५-Aug-१९७५", "en_GB", QDate(1975, 8, 15)},
        DateCase{"FullWidthDigits", "１５/８/１９７５", "en_GB", QDate(1975, 8, 15)},
        DateCase{"ArabicIndicDigits", "١٥/٨/١٩٧٥", "en_GB", QDate(1975, 8, 15)},
        DateCase{"MarathiShortForm", "१५/८/७५", "mr_IN", QDate(1975, 8, 15)},
        DateCase{"NepaliShortFormYearFirst", "७५/८/१५", "ne_NP", QDate(1975, 8, 15)},
        // Everything else is not a date.
        DateCase{"Empty", "", "en_GB", std::nullopt},
        DateCase{"Word", "abc", "en_GB", std::nullopt},
        DateCase{"NoLeapDay1900", "29-Feb-1900", "en_GB", std::nullopt},
        DateCase{"February31", "31/2/1985", "en_GB", std::nullopt},
        DateCase{"Month13DayFirst", "3/13/1985", "en_GB", std::nullopt},
        DateCase{"Month13MonthFirst", "13/5/1985", "en_US", std::nullopt},
        DateCase{"TwoParts", "3/5", "en_GB", std::nullopt},
        DateCase{"FourParts", "3/5/1985/1", "en_GB", std::nullopt},
        DateCase{"UnknownMonthName", "3-Foo-1985", "en_GB", std::nullopt},
        DateCase{"FiveDigitYear", "3/5/19850", "en_GB", std::nullopt},
        DateCase{"YearBelow100", "3/5/0099", "en_GB", std::nullopt},
        DateCase{"WithClockTime", "3/5/1985 10:00", "en_GB", std::nullopt},
        DateCase{"SuperscriptIsNoDigit", "3/5/198²", "en_GB", std::nullopt}),
    [](const testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

struct TimeCase {
    const char* name;
    const char* text;
    std::optional<QTime> expected;
    friend void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }
};

class ParseTimeTextTest : public testing::TestWithParam<TimeCase> {};

TEST_P(ParseTimeTextTest, ReadsTypedTime) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(ParseTimeText(QString::fromUtf8(c.text), QLocale(QStringLiteral("en_GB"))),
              c.expected)
        << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ParseTimeTextTest,
    testing::Values(TimeCase{"Morning24h", "9:05", QTime(9, 5)},
                    TimeCase{"Evening24h", "21:05", QTime(21, 5)},
                    TimeCase{"EveningMarker", "9:05 PM", QTime(21, 5)},
                    TimeCase{"FieldForm", "09:05:00 PM", QTime(21, 5)},
                    TimeCase{"LowerCaseNoBlank", "9:05pm", QTime(21, 5)},
                    TimeCase{"DottedMarker", "9:05 p.m.", QTime(21, 5)},
                    TimeCase{"HourAndMarkerOnly", "9 PM", QTime(21, 0)},
                    TimeCase{"MidnightHour", "12:20 AM", QTime(0, 20)},
                    TimeCase{"NoonHour", "12:20 PM", QTime(12, 20)},
                    TimeCase{"ZeroHourMarker", "0:20 AM", QTime(0, 20)},
                    TimeCase{"Seconds", "23:59:59", QTime(23, 59, 59)},
                    TimeCase{"DotSeparator", "9.05", QTime(9, 5)},
                    TimeCase{"DevanagariDigits", "१२:३४", QTime(12, 34)},
                    TimeCase{"DevanagariWithMarker", "०९:०५ PM", QTime(21, 5)},
                    TimeCase{"FullWidthDigits", "１２:３４", QTime(12, 34)},
                    TimeCase{"ArabicIndicDigits", "١٢:٣٤:٥٦", QTime(12, 34, 56)},
                    TimeCase{"MixedScripts", "1२:3४", QTime(12, 34)},
                    TimeCase{"FullWidthColon", "１２：３４", std::nullopt},
                    TimeCase{"SuperscriptIsNoDigit", "1²:00", std::nullopt},
                    TimeCase{"Empty", "", std::nullopt}, TimeCase{"Word", "abc", std::nullopt},
                    TimeCase{"BareHour", "9", std::nullopt},
                    TimeCase{"Hour24", "24:00", std::nullopt},
                    TimeCase{"Minute60", "9:60", std::nullopt},
                    TimeCase{"Hour13WithMarker", "13:00 PM", std::nullopt},
                    TimeCase{"UnknownMarker", "9:05 XM", std::nullopt},
                    TimeCase{"FourParts", "9:05:00:00", std::nullopt},
                    TimeCase{"EmptyPart", "9::05", std::nullopt}),
    [](const testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST(FieldTextTest, DateIsTwoDigitDayEnglishMonthFourDigitYear) {
    EXPECT_EQ(DateFieldText(QDate(1985, 5, 3)), QStringLiteral("03-May-1985"));
    EXPECT_EQ(DateFieldText(QDate(2029, 12, 31)), QStringLiteral("31-Dec-2029"));
}

TEST(FieldTextTest, TimeIsTwelveHourClockWithSeconds) {
    EXPECT_EQ(TimeFieldText(QTime(21, 5)), QStringLiteral("09:05:00 PM"));
    EXPECT_EQ(TimeFieldText(QTime(0, 20)), QStringLiteral("12:20:00 AM"));
    EXPECT_EQ(TimeFieldText(QTime(12, 0, 7)), QStringLiteral("12:00:07 PM"));
}

// The fields write these forms back; whatever they write must read as the same moment.
TEST(FieldTextTest, WrittenFormsReadBack) {
    // Marathi and Nepali write their own digits; Nepali also its own AM and PM.
    for (const char* name : {"en_US", "en_GB", "de_DE", "hi_IN", "zh_CN", "mr_IN", "ne_NP"}) {
        const QLocale locale{QString::fromLatin1(name)};
        for (const QDate date : {QDate(1985, 5, 3), QDate(2024, 12, 31), QDate(2001, 1, 9)}) {
            EXPECT_EQ(ParseDateText(DateFieldText(date), locale), date) << name;
            EXPECT_EQ(ParseDateText(ShortDateText(date, locale), locale), date)
                << name << " " << ShortDateText(date, locale).toStdString();
        }
        for (const QTime time : {QTime(0, 0), QTime(12, 20), QTime(23, 59, 59)}) {
            EXPECT_EQ(ParseTimeText(TimeFieldText(time), locale), time) << name;
            const QString shown = locale.toString(time, QStringLiteral("HH:mm:ss"));
            EXPECT_EQ(ParseTimeText(shown, locale), time) << name << " " << shown.toStdString();
        }
    }
}

}  // namespace
}  // namespace ostrel
