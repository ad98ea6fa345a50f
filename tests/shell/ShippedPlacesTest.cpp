// The places database the build ships beside the program, read through the program's own
// database layer.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>

#include "ShippedDatabase.h"
#include "db/PlacesDatabase.h"
#include "engine/TextHelpers.h"

namespace ostrel {
namespace {

class ShippedPlaces : public ::testing::Test {
  protected:
    void SetUp() override {
        db_ = OpenShippedCopy(dir_, kPlacesDatabaseFile, PlacesSchema());
        ASSERT_TRUE(db_);
    }

    // Degrees, signed by the direction letter; ranges checked on the way.
    static double Angle(const QString& text, const char* positive, const char* negative,
                        double maxDegrees) {
        double degrees = -1, minutes = -1;
        std::string direction;
        ParseDegMinDir(text.toStdString(), degrees, minutes, direction);
        EXPECT_TRUE(direction == positive || direction == negative) << text.toStdString();
        EXPECT_GE(degrees, 0) << text.toStdString();
        EXPECT_GE(minutes, 0) << text.toStdString();
        EXPECT_LE(minutes, 59) << text.toStdString();
        const double value = degrees + minutes / 60;
        EXPECT_LE(value, maxDegrees) << text.toStdString();
        return direction == negative ? -value : value;
    }

    QTemporaryDir dir_;
    std::unique_ptr<Database> db_;
};

TEST_F(ShippedPlaces, StartZoneAndPlaceAreFoundByTheStartUpSeeks) {
    TableRecordset countries = db_->OpenRecordset(kCountriesTable);
    countries.SetIndex(QStringLiteral("Country"));
    countries.Seek(QStringLiteral("="), {QStringLiteral("India")});
    ASSERT_FALSE(countries.NoMatch());
    EXPECT_EQ(countries.Text(QStringLiteral("Zone")), QStringLiteral("82E30"));
    const QString india = countries.Text(QStringLiteral("Country ID"));

    TableRecordset places = db_->OpenRecordset(kPlacesTable);
    places.SetIndex(QStringLiteral("Place"));
    places.Seek(QStringLiteral("="), {india, QStringLiteral("Delhi")});
    ASSERT_FALSE(places.NoMatch());
    EXPECT_EQ(places.Text(QStringLiteral("PlaceName")), QStringLiteral("Delhi"));

    // The places of the zone, as the place list reads them, with the zone id as text.
    QueryRecordset ofZone =
        db_->OpenRecordset(kPlacesOfZoneSql, {{QStringLiteral(":zone"), india}});
    EXPECT_GT(ofZone.RecordCount(), 7000);
}

TEST_F(ShippedPlaces, EveryAngleParses) {
    QueryRecordset zones =
        db_->OpenRecordset(QStringLiteral(R"(SELECT "Zone" FROM "Countries")"), {});
    ASSERT_GT(zones.RecordCount(), 250);
    for (; !zones.Eof(); zones.MoveNext()) {
        Angle(zones.Text(QStringLiteral("Zone")), "E", "W", 210);
    }
    QueryRecordset places = db_->OpenRecordset(
        QStringLiteral(R"(SELECT "PlaceName", "Latitude", "Longitude" FROM "Places")"), {});
    ASSERT_GT(places.RecordCount(), 30000);
    for (; !places.Eof(); places.MoveNext()) {
        ASSERT_LE(places.Text(QStringLiteral("PlaceName")).size(), 30);
        Angle(places.Text(QStringLiteral("Latitude")), "N", "S", 90);
        Angle(places.Text(QStringLiteral("Longitude")), "E", "W", 180);
        if (HasFailure()) break;
    }
}

TEST_F(ShippedPlaces, KnownPlacesMatchPublishedCoordinates) {
    struct Case {
        const char* place;
        const char* zone;
        const char* meridian;
        double latitude;   // degrees, north positive (published, gazetteer)
        double longitude;  // degrees, east positive
    };
    const Case cases[] = {
        {"Delhi", "India", "82E30", 28 + 39 / 60.0 + 7 / 3600.0, 77 + 13 / 60.0 + 53 / 3600.0},
        {"Mumbai", "India", "82E30", 19 + 4 / 60.0 + 34 / 3600.0, 72 + 52 / 60.0 + 39 / 3600.0},
        {"Varanasi", "India", "82E30", 25 + 19 / 60.0 + 8 / 3600.0, 83 + 0 / 60.0 + 46 / 3600.0},
        {"Ujjain", "India", "82E30", 23 + 10 / 60.0, 75 + 47 / 60.0},
        {"Kathmandu", "Nepal", "86E15", 27 + 42 / 60.0 + 36 / 3600.0, 85 + 19 / 60.0 + 12 / 3600.0},
        {"London", "United Kingdom", "0E00", 51 + 30 / 60.0 + 26 / 3600.0,
         -(7 / 60.0 + 39 / 3600.0)},
        {"New York City", "United States (UTC-5:00)", "75W00", 40 + 42 / 60.0 + 46 / 3600.0,
         -(74 + 22 / 3600.0)},
    };
    TableRecordset countries = db_->OpenRecordset(kCountriesTable);
    countries.SetIndex(QStringLiteral("Country"));
    TableRecordset places = db_->OpenRecordset(kPlacesTable);
    places.SetIndex(QStringLiteral("Place"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        countries.Seek(QStringLiteral("="), {QString::fromUtf8(c.zone)});
        ASSERT_FALSE(countries.NoMatch());
        EXPECT_EQ(countries.Text(QStringLiteral("Zone")), QString::fromUtf8(c.meridian));
        places.Seek(QStringLiteral("="),
                    {countries.Text(QStringLiteral("Country ID")), QString::fromUtf8(c.place)});
        ASSERT_FALSE(places.NoMatch());
        const double lat = Angle(places.Text(QStringLiteral("Latitude")), "N", "S", 90);
        const double lon = Angle(places.Text(QStringLiteral("Longitude")), "E", "W", 180);
        EXPECT_LE(std::fabs(lat - c.latitude) * 60, 1.0 + 1e-9);
        EXPECT_LE(std::fabs(lon - c.longitude) * 60, 1.0 + 1e-9);
    }
}

TEST_F(ShippedPlaces, FirstPlaceOfAZoneIsItsLargest) {
    // Rows were inserted by descending population within each zone.
    TableRecordset countries = db_->OpenRecordset(kCountriesTable);
    countries.SetIndex(QStringLiteral("Country"));
    struct Case {
        const char* zone;
        const char* largest;
    };
    for (const Case& c : {Case{"United Kingdom", "London"}, Case{"Nepal", "Kathmandu"}}) {
        countries.Seek(QStringLiteral("="), {QString::fromUtf8(c.zone)});
        ASSERT_FALSE(countries.NoMatch());
        QueryRecordset first = db_->OpenRecordset(
            QStringLiteral(R"(SELECT "PlaceName" FROM "Places" WHERE "Country ID" = :zone)"
                           R"( ORDER BY "Place ID" LIMIT 1)"),
            {{QStringLiteral(":zone"), countries.Text(QStringLiteral("Country ID"))}});
        ASSERT_EQ(first.RecordCount(), 1);
        EXPECT_EQ(first.Text(QStringLiteral("PlaceName")), QString::fromUtf8(c.largest));
    }
}

}  // namespace
}  // namespace ostrel
