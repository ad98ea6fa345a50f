// The Hindi months the build ships in the texts database, found by the program's own month
// statement.
#include <gtest/gtest.h>

#include <QDate>

#include "ShippedDatabase.h"

namespace ostrel {
namespace {

class ShippedMonths : public ShippedTextsFixture {
  protected:
    QueryRecordset MonthOf(const char* isoDate) {
        return db_->OpenRecordset(kHindiMonthSql,
                                  {{QStringLiteral(":date"), QString::fromLatin1(isoDate)}});
    }
};

TEST_F(ShippedMonths, KnownDatesFallInTheirMonth) {
    struct Case {
        const char* name;
        const char* date;  // "yyyy-MM-dd", as the statement takes it
        const char* english;
        const char* hindi;  // UTF-8
    };
    // Festival dates as North Indian almanacs print them; the adhik and kshaya months and the
    // table's ends as tools/months/generate.py computes them.
    const Case cases[] = {
        {"the table's first start", "1800-01-12", "Magh", "माघ"},
        {"the last day of 2159", "2159-12-31", "Paush", "पौष"},
        {"the table's last start", "2160-01-24", "Magh", "माघ"},
        {"a birth in 2010", "2010-06-15", "Jyeshth", "ज्येष्ठ"},
        {"Diwali 2025 (Kartik amavasya)", "2025-10-20", "Kartik", "कार्तिक"},
        {"first day of adhik Jyeshth 2026", "2026-05-17", "Adhik Jyeshth", "अधिक ज्येष्ठ"},
        {"kshaya month 2123", "2123-12-10", "Margashirsha-Paush", "मार्गशीर्ष-पौष"},
        {"Gandhi's birth (Bhadrapad krishna 12, amanta)", "1869-10-02", "Ashvin", "आश्विन"},
        {"day before Holi 2000 (Phalgun purnima)", "2000-03-19", "Phalgun", "फाल्गुन"},
        {"day after Holi 2000", "2000-03-21", "Chaitra", "चैत्र"},
        {"Guru Purnima 2000 (Ashadh purnima)", "2000-07-16", "Ashadh", "आषाढ़"},
        {"day after Guru Purnima 2000", "2000-07-17", "Shravan", "श्रावण"},
        {"Diwali 1999 (Kartik amavasya)", "1999-11-07", "Kartik", "कार्तिक"},
        {"nija Jyeshtha 1999, dark half", "1999-05-15", "Jyeshth", "ज्येष्ठ"},
        {"first day of adhik Jyeshtha 1999", "1999-05-16", "Adhik Jyeshth", "अधिक ज्येष्ठ"},
        {"last day of adhik Jyeshtha 1999", "1999-06-13", "Adhik Jyeshth", "अधिक ज्येष्ठ"},
        {"nija Jyeshtha 1999, bright half", "1999-06-14", "Jyeshth", "ज्येष्ठ"},
        {"kshaya month 1983", "1983-01-14", "Paush-Magh", "पौष-माघ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueryRecordset month = MonthOf(c.date);
        ASSERT_EQ(month.RecordCount(), 1);
        EXPECT_EQ(month.Text(QStringLiteral("English")), QString::fromUtf8(c.english));
        EXPECT_EQ(month.Text(QStringLiteral("Hindi")), QString::fromUtf8(c.hindi));
    }
}

TEST_F(ShippedMonths, NoMonthBeforeTheFirstStartOrAfterTheLast) {
    for (const char* date : {"1800-01-11", "2160-01-25", "0999-06-01"}) {
        SCOPED_TRACE(date);
        EXPECT_EQ(MonthOf(date).RecordCount(), 0);
    }
}

TEST_F(ShippedMonths, EveryStartNamesAMonthAndMonthsFollowWithoutGaps) {
    QueryRecordset orphans = db_->OpenRecordset(
        QStringLiteral(R"(SELECT "MonthsTable"."StartDate" FROM "MonthsTable" LEFT JOIN "Months")"
                       R"( ON "Months"."HindiMonthID" = "MonthsTable"."HindiMonthID")"
                       R"( WHERE "Months"."HindiMonthID" IS NULL)"),
        {});
    EXPECT_EQ(orphans.RecordCount(), 0);

    // A lunar month is 29 or 30 civil days; an adhik month splits its nija month into halves
    // of 13 to 16 (half a lunation is 13.9 to 15.6 days, and each end moves to a sunrise).
    QueryRecordset starts = db_->OpenRecordset(
        QStringLiteral(R"(SELECT "StartDate" FROM "MonthsTable" ORDER BY "StartDate")"), {});
    ASSERT_GT(starts.RecordCount(), 360 * 12);  // 1800 to 2159
    QDate previous;
    for (; !starts.Eof(); starts.MoveNext()) {
        const QDate date = QDate::fromString(starts.Text(QStringLiteral("StartDate")), Qt::ISODate);
        ASSERT_TRUE(date.isValid()) << starts.Text(QStringLiteral("StartDate")).toStdString();
        if (previous.isValid()) {
            const qint64 days = previous.daysTo(date);
            EXPECT_TRUE((days >= 13 && days <= 16) || days == 29 || days == 30)
                << date.toString(Qt::ISODate).toStdString() << ": " << days << " days";
        }
        previous = date;
    }
}

}  // namespace
}  // namespace ostrel
