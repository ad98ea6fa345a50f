#include <gtest/gtest.h>

#include "db/Database.h"
#include "db/DbError.h"
#include "db/DbFixture.h"
#include "db/PlacesDatabase.h"
#include "db/QueryRecordset.h"
#include "db/TextsDatabase.h"

namespace ostrel {
namespace {

using QueryRecordsetTest = DbFixture;

TEST_F(QueryRecordsetTest, ZoneListDescribesEachZone) {
    Database db(BuildPlaces(), PlacesSchema());
    QueryRecordset zones = db.OpenRecordset(kZoneListSql, {});
    ASSERT_EQ(zones.RecordCount(), 3);
    EXPECT_FALSE(zones.Bof());
    EXPECT_EQ(zones.Value("Country ID").toLongLong(), 1);
    EXPECT_EQ(zones.Text("CountryDesc"), "India [82E30]");
    zones.MoveLast();
    EXPECT_EQ(zones.Text("CountryDesc"), "England [0E00]");
    zones.MoveNext();
    EXPECT_TRUE(zones.Eof());
    EXPECT_THROW(zones.Value("CountryDesc"), DbError);
}

TEST_F(QueryRecordsetTest, PlacesOfOneZoneByName) {
    Database db(BuildPlaces(), PlacesSchema());
    QueryRecordset places = db.OpenRecordset(kPlacesOfZoneSql, {{":zone", 2}});
    std::vector<QString> names;
    for (; !places.Eof(); places.MoveNext()) names.push_back(places.Text("PlaceName"));
    EXPECT_EQ(names, (std::vector<QString>{"Kathmandu", "Pokhara"}));

    QueryRecordset none = db.OpenRecordset(kPlacesOfZoneSql, {{":zone", 3}});
    EXPECT_TRUE(none.Eof());
    EXPECT_TRUE(none.Bof());
    EXPECT_EQ(none.RecordCount(), 0);
}

TEST_F(QueryRecordsetTest, TextQueriesSelectTheirRows) {
    Database db(BuildTexts(), TextsSchema());
    struct Case {
        const char* name;
        const char* sql;
        QVariantMap params;
        const char* column;
        const char* expected;  // empty: no row
    };
    // Rows from fixtures/texts.
    const Case cases[] = {
        {"month started that day",
         kHindiMonthSql,
         {{":date", "1990-04-25"}},
         "English",
         "Vaishakh"},
        {"month started before", kHindiMonthSql, {{":date", "1991-03-15"}}, "English", "Vaishakh"},
        {"next year's first month, the last start",
         kHindiMonthSql,
         {{":date", "1991-03-16"}},
         "Hindi",
         "चैत्र"},
        {"after the last start", kHindiMonthSql, {{":date", "1991-03-17"}}, "English", ""},
        {"before the first start", kHindiMonthSql, {{":date", "1990-03-26"}}, "English", ""},
        {"planet in a house",
         kPlanetwisePredictionSql,
         {{":planet", 2}, {":house", 6}},
         "ENGLISH",
         "Sun in the sixth"},
        {"planet in another house",
         kPlanetwisePredictionSql,
         {{":planet", 2}, {":house", 7}},
         "ENGLISH",
         ""},
        {"sign in a house, empty table",
         kRashiwisePredictionSql,
         {{":sign", 1}, {":house", 1}},
         "ENGLISH",
         ""},
    };
    for (const Case& c : cases) {
        QueryRecordset rs = db.OpenRecordset(c.sql, c.params);
        if (*c.expected == '\0') {
            EXPECT_TRUE(rs.Eof()) << c.name;
        } else {
            ASSERT_FALSE(rs.Eof()) << c.name;
            EXPECT_EQ(rs.Text(c.column), QString::fromUtf8(c.expected)) << c.name;
        }
    }
}

TEST_F(QueryRecordsetTest, EveryPlaceholderTakesExactlyOneValue) {
    Database db(BuildPlaces(), PlacesSchema());
    EXPECT_THROW(db.OpenRecordset(kPlacesOfZoneSql, {}), DbError);
    EXPECT_THROW(db.OpenRecordset(kPlacesOfZoneSql, {{":zone", 1}, {":name", "x"}}), DbError);
    EXPECT_THROW(db.OpenRecordset(kZoneListSql, {{":zone", 1}}), DbError);
}

}  // namespace
}  // namespace ostrel
