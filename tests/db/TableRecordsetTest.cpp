#include <gtest/gtest.h>

#include <optional>

#include "db/DbFixture.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/PlacesDatabase.h"
#include "db/TableRecordset.h"

namespace ostrel {
namespace {

// Fixture places (fixtures/places/Places.tsv) in the order of index "Place" (zone, name, id).
const std::vector<qlonglong> kPlaceOrder = {2, 7, 8, 5, 1, 4, 3, 6, 10};

class TableRecordsetTest : public DbFixture {
  protected:
    void SetUp() override {
        DbFixture::SetUp();
        db_.emplace(BuildPlaces(), PlacesSchema());
    }

    Database& Db() { return *db_; }

    static qlonglong PlaceId(const TableRecordset& rs) { return rs.Value("Place ID").toLongLong(); }

    // Ids met from the current record on, moving forward or back until EOF or BOF.
    static std::vector<qlonglong> Walk(TableRecordset& rs, bool forward) {
        std::vector<qlonglong> ids;
        while (rs.HasCurrent()) {
            ids.push_back(PlaceId(rs));
            forward ? rs.MoveNext() : rs.MovePrevious();
        }
        return ids;
    }

    std::optional<Database> db_;
};

TEST_F(TableRecordsetTest, SeeksOnOneAndTwoColumns) {
    struct Case {
        const char* name;
        const char* table;
        const char* index;
        const char* comparison;
        QVariantList keys;
        std::optional<qlonglong> expected;  // key of the found row; none: NoMatch
    };
    // Expected rows from fixtures/places.
    const Case cases[] = {
        {"id given as text", "Places", "PrimaryKey", "=", {"4"}, 4},
        {"id given as a number", "Places", "PrimaryKey", "=", {10}, 10},
        {"id text with blanks around", "Places", "PrimaryKey", "=", {" 7 "}, 7},
        {"missing id", "Places", "PrimaryKey", "=", {"9"}, std::nullopt},
        {"id that is no number matches nothing",
         "Places",
         "PrimaryKey",
         "=",
         {"abc"},
         std::nullopt},
        {"empty id matches nothing", "Places", "PrimaryKey", "=", {""}, std::nullopt},
        {"first id at or after a gap", "Places", "PrimaryKey", ">=", {"9"}, 10},
        {"first place of a zone", "Places", "Place", ">=", {"1", ""}, 2},
        {"first place of the second zone", "Places", "Place", ">=", {2, ""}, 3},
        {"first name at or after a text", "Places", "Place", ">=", {1, "B"}, 5},
        {"name text compared without case", "Places", "Place", ">=", {1, "del"}, 1},
        {"past the zone's last name: the next zone", "Places", "Place", ">=", {1, "Z"}, 3},
        {"past the last zone", "Places", "Place", ">=", {4, "M"}, std::nullopt},
        {"both columns equal", "Places", "Place", "=", {"1", "Mumbai"}, 4},
        {"equal name in another case", "Places", "Place", "=", {1, "MUMBAI"}, 4},
        {"equal keys: the first by id", "Places", "Place", "=", {1, "Aurangabad"}, 7},
        {"name in another zone does not match", "Places", "Place", "=", {2, "Delhi"}, std::nullopt},
        {"leading column only", "Places", "Place", "=", {2}, 3},
        {"zone by name", "Countries", "Country", "=", {"India"}, 1},
        {"zone by name in lower case", "Countries", "Country", "=", {"india"}, 1},
        {"zone name at or after", "Countries", "Country", ">=", {"F"}, 1},
        {"zone id as text", "Countries", "PrimaryKey", "=", {"2"}, 2},
    };
    for (const Case& c : cases) {
        TableRecordset rs = Db().OpenRecordset(c.table);
        rs.SetIndex(c.index);
        rs.Seek(c.comparison, c.keys);
        const QString key = QString(c.table) == "Places" ? "Place ID" : "Country ID";
        if (c.expected) {
            ASSERT_FALSE(rs.NoMatch()) << c.name;
            EXPECT_EQ(rs.Value(key).toLongLong(), *c.expected) << c.name;
        } else {
            EXPECT_TRUE(rs.NoMatch()) << c.name;
        }
    }
}

TEST_F(TableRecordsetTest, FailedSeekLeavesNoCurrentRecord) {
    TableRecordset rs = Db().OpenRecordset(kPlacesTable);
    rs.SetIndex("Place");
    rs.Seek(">=", {4, "M"});
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_TRUE(rs.Eof());
    EXPECT_FALSE(rs.Bof());
    EXPECT_FALSE(rs.HasCurrent());
    EXPECT_THROW(rs.Value("PlaceName"), DbError);
    EXPECT_THROW(rs.Bookmark(), DbError);

    // From there the way back enters the table at its end.
    rs.MovePrevious();
    EXPECT_EQ(PlaceId(rs), 10);

    rs.Seek("=", {1, "Delhi"});
    EXPECT_FALSE(rs.NoMatch());
    EXPECT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text("Latitude"), "28N39");
}

TEST_F(TableRecordsetTest, MovesFollowTheCurrentIndex) {
    TableRecordset rs = Db().OpenRecordset(kPlacesTable);
    // Without an index: row id order.
    EXPECT_EQ(Walk(rs, true), (std::vector<qlonglong>{1, 2, 3, 4, 5, 6, 7, 8, 10}));

    rs.SetIndex("Place");
    rs.MoveFirst();
    EXPECT_FALSE(rs.Bof());
    EXPECT_EQ(Walk(rs, true), kPlaceOrder);
    EXPECT_TRUE(rs.Eof());
    EXPECT_FALSE(rs.Bof());
    rs.MoveNext();  // stays past the end
    EXPECT_TRUE(rs.Eof());

    rs.MoveLast();
    const std::vector<qlonglong> back = Walk(rs, false);
    EXPECT_EQ(back, std::vector<qlonglong>(kPlaceOrder.rbegin(), kPlaceOrder.rend()));
    EXPECT_TRUE(rs.Bof());
    EXPECT_FALSE(rs.Eof());
    rs.MoveNext();  // from BOF into the table again
    EXPECT_EQ(PlaceId(rs), kPlaceOrder.front());
}

TEST_F(TableRecordsetTest, ChangingTheIndexKeepsTheCurrentRecord) {
    TableRecordset rs = Db().OpenRecordset(kPlacesTable);
    rs.SetIndex("Place");
    rs.Seek("=", {1, "Delhi"});
    rs.SetIndex("PrimaryKey");
    EXPECT_EQ(PlaceId(rs), 1);
    rs.MoveNext();
    EXPECT_EQ(PlaceId(rs), 2);  // Agra, next by id
    rs.SetIndex("Place");
    rs.MoveNext();
    EXPECT_EQ(PlaceId(rs), 7);  // Aurangabad, next by name after Agra
    EXPECT_EQ(rs.Index(), "Place");
    EXPECT_THROW(rs.SetIndex("Name"), DbError);
}

TEST_F(TableRecordsetTest, AddNewFillsTheKeyAndLastModified) {
    TableRecordset rs = Db().OpenRecordset(kPlacesTable);
    rs.SetIndex("Place");
    rs.Seek("=", {1, "Delhi"});
    ASSERT_EQ(rs.RecordCount(), 9);

    rs.AddNew();
    rs.SetValue("Country ID", "1");  // as the zone combo gives it
    rs.SetValue("PlaceName", "Chennai");
    rs.SetValue("Latitude", "13N05");
    rs.SetValue("Longitude", "80E17");
    EXPECT_EQ(rs.Text("PlaceName"), "Chennai");  // the pending record
    rs.Update();

    EXPECT_EQ(PlaceId(rs), 1);  // the record current before AddNew stays current
    EXPECT_EQ(rs.RecordCount(), 10);
    const RecordBookmark added = rs.LastModified();
    rs.Move(0, added);
    EXPECT_EQ(PlaceId(rs), 11);  // after the highest id of the table
    EXPECT_EQ(rs.Value("Country ID").toLongLong(), 1);
    // Its place in the index: after Bangalore, before Delhi.
    rs.MovePrevious();
    EXPECT_EQ(PlaceId(rs), 5);

    // Ids are not reused after a delete.
    rs.Move(0, added);
    rs.Delete();
    rs.AddNew();
    rs.SetValue("Country ID", 2);
    rs.SetValue("PlaceName", "Biratnagar");
    rs.Update();
    rs.Move(0, rs.LastModified());
    EXPECT_EQ(PlaceId(rs), 12);
}

TEST_F(TableRecordsetTest, EditUpdateStoresAndRepositions) {
    {
        TableRecordset rs = Db().OpenRecordset(kPlacesTable);
        rs.SetIndex("Place");
        rs.Seek("=", {1, "Delhi"});
        rs.Edit();
        rs.SetValue("PlaceName", "New Delhi");
        rs.SetValue("Latitude", "28N36");
        rs.Update();
        EXPECT_EQ(rs.Text("PlaceName"), "New Delhi");
        EXPECT_EQ(rs.LastModified(), (RecordBookmark{1}));
        // The edited name moved the record after Mumbai, the zone's last name now.
        rs.MoveNext();
        EXPECT_EQ(PlaceId(rs), 3);
    }
    // Stored: a second connection on the file sees it.
    Database other(Db().Path(), PlacesSchema());
    TableRecordset rs = other.OpenRecordset(kPlacesTable);
    rs.SetIndex("PrimaryKey");
    rs.Seek("=", {1});
    EXPECT_EQ(rs.Text("PlaceName"), "New Delhi");
    EXPECT_EQ(rs.Text("Latitude"), "28N36");
}

TEST_F(TableRecordsetTest, DeleteThenMoveGoesOnFromThere) {
    TableRecordset rs = Db().OpenRecordset(kPlacesTable);
    rs.SetIndex("Place");
    rs.Seek("=", {1, "Bangalore"});
    rs.Delete();
    EXPECT_FALSE(rs.HasCurrent());
    EXPECT_THROW(rs.Value("PlaceName"), DbError);
    rs.MoveNext();
    EXPECT_EQ(PlaceId(rs), 1);  // Delhi followed Bangalore
    EXPECT_EQ(rs.RecordCount(), 8);
    rs.SetIndex("PrimaryKey");
    rs.Seek("=", {5});
    EXPECT_TRUE(rs.NoMatch());
}

TEST_F(TableRecordsetTest, MisuseIsAnError) {
    TableRecordset rs = Db().OpenRecordset(kPlacesTable);
    EXPECT_THROW(rs.Seek("=", {1}), DbError);  // no index yet
    rs.SetIndex("Place");
    EXPECT_THROW(rs.Seek("<", {1}), DbError);
    EXPECT_THROW(rs.Seek("=", {1, "Delhi", 3}), DbError);
    EXPECT_THROW(rs.SetValue("PlaceName", "x"), DbError);  // neither AddNew nor Edit
    EXPECT_THROW(rs.Update(), DbError);
    EXPECT_THROW(rs.Value("Place Name"), DbError);  // no such column
    EXPECT_THROW(Db().OpenRecordset("Place"), DbError);
    rs.Seek("=", {1, "Delhi"});
    rs.Edit();
    EXPECT_THROW(rs.SetValue("Place ID", 99), DbError);  // the database's key
    EXPECT_THROW(rs.SetValue("Country ID", "one"), DbError);
    rs.Close();
    EXPECT_THROW(rs.MoveFirst(), DbError);
}

TEST_F(TableRecordsetTest, MovingAbandonsAPendingEdit) {
    TableRecordset rs = Db().OpenRecordset(kPlacesTable);
    rs.SetIndex("Place");
    rs.Seek("=", {1, "Delhi"});
    rs.Edit();
    rs.SetValue("Latitude", "00N00");
    rs.MoveNext();
    EXPECT_FALSE(rs.EditPending());
    rs.Seek("=", {1, "Delhi"});
    EXPECT_EQ(rs.Text("Latitude"), "28N39");
}

TEST_F(TableRecordsetTest, BookmarksReturnToARecord) {
    TableRecordset rs = Db().OpenRecordset(kPlacesTable);
    rs.SetIndex("Place");
    rs.Seek("=", {1, "Mumbai"});
    const RecordBookmark mumbai = rs.Bookmark();
    rs.MoveFirst();
    rs.Move(0, mumbai);
    EXPECT_EQ(PlaceId(rs), 4);
    rs.Move(1, mumbai);
    EXPECT_EQ(PlaceId(rs), 3);  // Kathmandu, next in index order
    rs.Move(-2, mumbai);
    EXPECT_EQ(PlaceId(rs), 5);  // Bangalore, two back

    rs.Move(0, mumbai);
    rs.Delete();
    rs.Move(0, mumbai);
    EXPECT_FALSE(rs.HasCurrent());
    EXPECT_TRUE(rs.Eof());
}

TEST_F(TableRecordsetTest, EmptyTableHasBofAndEof) {
    TableRecordset rs = Db().OpenRecordset(kPlacesTable);
    while (rs.HasCurrent()) {
        rs.Delete();
        rs.MoveNext();
    }
    TableRecordset empty = Db().OpenRecordset(kPlacesTable);
    EXPECT_TRUE(empty.Bof());
    EXPECT_TRUE(empty.Eof());
    EXPECT_EQ(empty.RecordCount(), 0);
    empty.MoveNext();
    EXPECT_TRUE(empty.Eof());

    empty.AddNew();
    empty.SetValue("PlaceName", "Only");
    empty.Update();
    empty.MoveFirst();
    EXPECT_EQ(empty.Text("PlaceName"), "Only");
    EXPECT_EQ(empty.Value("Country ID").toLongLong(), 0);  // the schema's default
}

}  // namespace
}  // namespace ostrel
