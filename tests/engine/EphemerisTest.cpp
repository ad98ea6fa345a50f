// The whole chart engine against a high-precision ephemeris: sidereal (Lahiri) geocentric apparent
// longitudes from the Swiss Ephemeris (swetest), written by tools/make_ephemeris_fixture.py for
// 50 moments from 1900 to 2100 at four places.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ChartEngine.h"
#include "engine/ChartTypes.h"

namespace ostrel {
namespace {

constexpr const char* kFixturePath = OSTREL_SOURCE_DIR "/tests/engine/data/ephemeris_fixture.csv";

// The engine uses a short analytic theory; the tolerances cover its error over 1900..2100.
struct BodyCheck {
    const char* Name;
    const char* Column;  // fixture column with the expected longitude
    int Storage;         // StorageIndex, or kLagna for the ascendant (HouseCusps[1])
    double OffsetDeg;    // added to the fixture value (Ketu is opposite the node)
    double ToleranceDeg;
};

constexpr BodyCheck kBodies[] = {
    {"Sun", "sun", kSun, 0, 0.03},
    {"Moon", "moon", kMoon, 0, 0.03},
    {"Mercury", "mercury", kMercury, 0, 0.04},
    {"Venus", "venus", kVenus, 0, 0.04},
    {"Mars", "mars", kMars, 0, 0.15},
    {"Jupiter", "jupiter", kJupiter, 0, 0.12},
    {"Saturn", "saturn", kSaturn, 0, 0.15},
    {"Uranus", "uranus", kUranus, 0, 0.2},
    {"Neptune", "neptune", kNeptune, 0, 0.4},
    {"Pluto", "pluto", kPluto, 0, 0.5},
    {"Rahu (mean)", "mean_node", kRahu, 0, 0.02},
    {"Ketu (mean)", "mean_node", kKetu, 180, 0.02},
    {"Ascendant", "ascendant", kLagna, 0, 0.05},
};

// The ascendant is only checked where it is well conditioned.
constexpr double kAscendantLatitudeLimitDeg = 60;

struct FixtureRow {
    std::string Name;
    BirthData Birth;
    std::map<std::string, double> Expected;  // degrees, by fixture column
};

std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) fields.push_back(field);
    return fields;
}

std::vector<FixtureRow> ReadFixture(const std::string& path) {
    std::vector<FixtureRow> rows;
    std::ifstream file(path);
    std::string line;
    if (!std::getline(file, line)) return rows;
    const std::vector<std::string> header = SplitCsvLine(line);
    while (std::getline(file, line)) {
        if (line.empty()) continue;
        const std::vector<std::string> fields = SplitCsvLine(line);
        if (fields.size() != header.size()) continue;
        std::map<std::string, std::string> cell;
        for (size_t i = 0; i < header.size(); ++i) cell[header[i]] = fields[i];
        auto whole = [&](const char* key) { return static_cast<int16_t>(std::stoi(cell[key])); };

        FixtureRow row;
        row.Name = cell["name"];
        BirthData& b = row.Birth;
        b.BirthDay = whole("day");
        b.BirthMonth = whole("month");
        b.BirthYear = std::stoi(cell["year"]);
        b.BirthHour = whole("hour");
        b.BirthMinute = whole("minute");
        b.BirthSecond = whole("second");
        b.LatitudeDeg = whole("lat_deg");
        b.LatitudeMin = whole("lat_min");
        b.LatitudeDir = cell["lat_dir"];
        b.LongitudeDeg = whole("lon_deg");
        b.LongitudeMin = whole("lon_min");
        b.LongitudeDir = cell["lon_dir"];
        b.ZoneHours = std::stod(cell["zone_hours"]);
        b.ZoneMeridian = std::stod(cell["zone_meridian"]);
        b.AyanamsaChoice = 0;  // Lahiri
        b.TrueRahu = false;    // mean node
        for (const char* key :
             {"sun", "moon", "mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune",
              "pluto", "mean_node", "ascendant", "ayanamsa_true", "ayanamsa_mean"}) {
            row.Expected[key] = std::stod(cell[key]);
        }
        rows.push_back(row);
    }
    return rows;
}

// a - b in degrees, folded into [-180, 180).
double AngleDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d < -180) d += 360;
    if (d >= 180) d -= 360;
    return d;
}

struct Worst {
    double Deg = 0;  // signed difference engine - fixture with the largest magnitude
    std::string Row;
    int Count = 0;
    void Add(double d, const std::string& row) {
        ++Count;
        if (std::abs(d) > std::abs(Deg) || Row.empty()) {
            Deg = d;
            Row = row;
        }
    }
};

void PrintSummaryLine(const char* name, const char* tolerance, const Worst& w) {
    char line[160];
    std::snprintf(line, sizeof line, "%-22s %9s %+10.5f  %-14s %5d\n", name, tolerance, w.Deg,
                  w.Row.c_str(), w.Count);
    std::cout << line;
}

TEST(Ephemeris, AngleDifferenceFoldsAcrossZero) {
    EXPECT_NEAR(AngleDifference(359.99, 0.01), -0.02, 1e-9);
    EXPECT_NEAR(AngleDifference(0.01, 359.99), 0.02, 1e-9);
    EXPECT_NEAR(AngleDifference(190, 10), -180, 1e-9);
}

TEST(Ephemeris, ChartMatchesSwissEphemeris) {
    const std::vector<FixtureRow> rows = ReadFixture(kFixturePath);
    ASSERT_GE(rows.size(), 100u) << "fixture missing or truncated: " << kFixturePath;

    std::vector<Worst> worst(std::size(kBodies));
    Worst ayanamsaMean;
    Worst ayanamsaTrue;
    for (const FixtureRow& row : rows) {
        ChartState chart;
        ComputeBirthChart(row.Birth, chart);
        ayanamsaMean.Add(chart.PlanetLongitudes[1] - row.Expected.at("ayanamsa_mean"), row.Name);
        ayanamsaTrue.Add(chart.PlanetLongitudes[1] - row.Expected.at("ayanamsa_true"), row.Name);

        for (size_t k = 0; k < std::size(kBodies); ++k) {
            const BodyCheck& body = kBodies[k];
            if (body.Storage == kLagna &&
                std::abs(row.Birth.LatitudeDeg + row.Birth.LatitudeMin / 60.0) >=
                    kAscendantLatitudeLimitDeg) {
                continue;
            }
            const double actual =
                body.Storage == kLagna ? chart.HouseCusps[1] : chart.PlanetLongitudes[body.Storage];
            const double d = AngleDifference(actual, row.Expected.at(body.Column) + body.OffsetDeg);
            worst[k].Add(d, row.Name);
            EXPECT_LE(std::abs(d), body.ToleranceDeg)
                << body.Name << " in " << row.Name << ": engine " << actual << ", ephemeris "
                << row.Expected.at(body.Column) + body.OffsetDeg;
        }
    }

    std::cout << "body                   tolerance  worst(deg)  row             rows\n";
    for (size_t k = 0; k < std::size(kBodies); ++k) {
        char tolerance[16];
        std::snprintf(tolerance, sizeof tolerance, "%.3f", kBodies[k].ToleranceDeg);
        PrintSummaryLine(kBodies[k].Name, tolerance, worst[k]);
        RecordProperty(std::string("worst_") + kBodies[k].Column +
                           (kBodies[k].OffsetDeg != 0 ? "_opposite" : ""),
                       std::to_string(worst[k].Deg) + " " + worst[k].Row);
    }
    // For information only: the engine's Lahiri polynomial against the ephemeris' Lahiri.
    PrintSummaryLine("ayanamsa - swe mean", "-", ayanamsaMean);
    PrintSummaryLine("ayanamsa - swe true", "-", ayanamsaTrue);
}

}  // namespace
}  // namespace ostrel
