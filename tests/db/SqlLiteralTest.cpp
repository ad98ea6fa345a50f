// Quotes and SQL text in names and keys are data: stored and found exactly as given.
#include <gtest/gtest.h>

#include <optional>

#include "db/DbFixture.h"
#include "db/Database.h"
#include "db/PlacesDatabase.h"
#include "db/TextKeys.h"
#include "db/TextsDatabase.h"

namespace ostrel {
namespace {

using SqlLiteralTest = DbFixture;

const char* const kAwkwardNames[] = {
    "D'Souza",
    "x'; DROP TABLE Places; --",
    "Robert\"); DELETE FROM \"Places\"; --",
    "50% _off",
    "back\\slash",
    ":zone",
};

TEST_F(SqlLiteralTest, PlaceNamesAreStoredAndFoundLiterally) {
    Database db(BuildPlaces(), PlacesSchema());
    TableRecordset rs = db.OpenRecordset(kPlacesTable);
    for (const char* name : kAwkwardNames) {
        rs.AddNew();
        rs.SetValue("Country ID", 4);
        rs.SetValue("PlaceName", QString::fromUtf8(name));
        rs.Update();
    }
    rs.SetIndex("Place");
    for (const char* name : kAwkwardNames) {
        for (const char* comparison : {"=", ">="}) {
            rs.Seek(comparison, {"4", QString::fromUtf8(name)});
            ASSERT_FALSE(rs.NoMatch()) << name << " " << comparison;
            EXPECT_EQ(rs.Text("PlaceName"), QString::fromUtf8(name)) << comparison;
        }
    }
    rs.Seek("=", {4, "x"});
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.RecordCount(), 9 + static_cast<qint64>(std::size(kAwkwardNames)));
    EXPECT_EQ(db.OpenRecordset(kCountriesTable).RecordCount(), 3);

    // A bound value is compared, never run: this text selects nothing.
    QueryRecordset places = db.OpenRecordset(kPlacesOfZoneSql, {{":zone", "1 OR 1=1"}});
    EXPECT_EQ(places.RecordCount(), 0);
}

TEST_F(SqlLiteralTest, TextKeysAreStoredAndFoundLiterally) {
    Database db(BuildTexts(), TextsSchema());
    TableRecordset rs = db.OpenRecordset(kDictionaryTable);
    rs.SetIndex("ID");
    rs.Seek("=", {DictionaryKey("D'Souza \"x\"; DROP TABLE Dictionary; --")});
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Text("ENG"), "D'Souza");
    EXPECT_EQ(rs.Text("HIN"), "डि'सूज़ा");
    EXPECT_EQ(rs.RecordCount(), 5);
}

}  // namespace
}  // namespace ostrel
