// The pages each print-list row stands for, how the annual-chart years are read, and the pages
// a row prints for those years.
#include <gtest/gtest.h>

#include "report/PrintRun.h"

namespace ostrel {
namespace {

TEST(PrintRun, GroupRowsExpandToTheirPagesInOrder) {
    struct Case {
        const char* code;
        QStringList pages;
    };
    const Case cases[] = {
        {"A", {"GenPage1", "GenPage2", "GenPage3"}},
        {"B", {"AspPage1", "AspPage2", "AspPage3", "AspPage4"}},
        {"C", {"VP1", "VP2", "VP3"}},
        {"D", {"p1", "p2", "p3"}},
        {"E", {"r1", "r2"}},
        // Codes are compared exactly: a page letter in the other case is a page of its own.
        {"a", {"a"}},
        {"e", {"e"}},
        {"p", {"p"}},
        {"AB", {"AB"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowPages(QLatin1String(c.code)), c.pages) << c.code;
    }
}

TEST(PrintRun, VarshphalYearsAreWholeNumbersThatFit) {
    struct Case {
        const char* name;
        const char* first;
        const char* count;
        bool read;
        int16_t expectedFirst;
        int expectedCount;
    };
    const Case cases[] = {
        {"plain", "2024", "3", true, 2024, 3},
        {"blanks around", " 2024 ", " 2 ", true, 2024, 2},
        {"no years", "2024", "0", true, 2024, 0},
        {"count halves to even", "2024", "2.5", true, 2024, 2},
        {"largest count", "2000", "255", true, 2000, 255},
        {"count above 8 bits", "2024", "256", false, 0, 0},
        {"negative count", "2024", "-1", false, 0, 0},
        {"count not a number", "2024", "two", false, 0, 0},
        {"first year not a number", "20x4", "1", false, 0, 0},
        {"empty first year", "", "1", false, 0, 0},
        {"last year past 16 bits", "32767", "2", false, 0, 0},
        {"last year at 16 bits", "32766", "2", true, 32766, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<VarshphalYears> years =
            ReadVarshphalYears(QLatin1String(c.first), QLatin1String(c.count));
        ASSERT_EQ(years.has_value(), c.read);
        if (!years) continue;
        EXPECT_EQ(years->First, c.expectedFirst);
        EXPECT_EQ(years->Count, c.expectedCount);
    }
}

TEST(PrintRun, TheAnnualRowRepeatsItsPagesForEachYear) {
    struct Case {
        const char* code;
        VarshphalYears years;
        QStringList pages;  // each page with the year it was drawn for
    };
    const Case cases[] = {
        {"C", {2024, 2}, {"VP1 2024", "VP2 2024", "VP3 2024", "VP1 2025", "VP2 2025", "VP3 2025"}},
        {"C", {2024, 0}, {}},
        // Other rows print once, whatever the years, and keep the run's year.
        {"A", {2024, 2}, {"GenPage1 7", "GenPage2 7", "GenPage3 7"}},
        {"m", {2024, 0}, {"m 7"}},
    };
    for (const Case& c : cases) {
        PrintRunState run;
        run.VarshphalYear = 7;
        QStringList pages;
        ForEachRowPage(QLatin1String(c.code), c.years, run, [&](const QString& page) {
            pages << page + ' ' + QString::number(run.VarshphalYear);
        });
        EXPECT_EQ(pages, c.pages) << c.code << ' ' << c.years.Count;
    }
}

}  // namespace
}  // namespace ostrel
