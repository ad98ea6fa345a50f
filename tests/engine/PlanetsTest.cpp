#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AngleDiff.h"
#include "engine/Planets.h"

namespace ostrel {
namespace {

struct OrbitCase {
    const char* name;
    double meanLongitude, perihelion, node, eccentricity, inclination;
    double sunX, sunY;  // Sun vector already in place (AU)
    double expected;    // degrees
    double tolerance;
    const char* source;
};

// Unit orbits, so that the Sun vector shifts the direction by a known amount. The Kepler stop at
// 0.01 rad leaves at most about 0.002 degrees of true anomaly.
TEST(Planets, GeocentricLongitudeFromElements) {
    const OrbitCase cases[] = {
        {"M 90, e 0.2", 90, 0, 0, 0.2, 0, 0, 0, 112.339380116, 2e-3, "Kepler solved to 1e-20"},
        {"M 200, e 0.248644: Xg < 0", 200, 0, 0, 0.248644, 0, 0, 0, 192.489813874, 2e-3,
         "Kepler solved to 1e-20"},
        {"M 30, e 0.205614", 30, 0, 0, 0.205614, 0, 0, 0, 44.9288051573, 2e-3,
         "Kepler solved to 1e-20"},
        {"L below perihelion: M -10 becomes 350, Yg < 0", 10, 20, 0, 0.093313, 0, 0, 0,
         347.904156968 + 20 - 360, 2e-3, "Kepler solved to 1e-20, plus perihelion"},
        {"inclined circle: node 90, i 60, u -45", 45, 0, 90, 0, 60, 0, 0, 63.4349488229, 1e-9,
         "node + atan(tan u cos i)"},
        {"Sun vector (0, -2) added to (1, 0)", 0, 0, 0, 0, 0, 0, -2, 296.565051177, 1e-9,
         "atan2(-2, 1)"},
        {"Sun vector (-3, 1) added to (1, 0)", 0, 0, 0, 0, 0, -3, 1, 153.434948823, 1e-9,
         "atan2(1, -2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " (" + c.source + ")");
        EngineState engine;
        engine.SunVectorX = c.sunX;
        engine.SunVectorY = c.sunY;
        const double l = ComputeGeocentricLongitude(engine, c.meanLongitude, c.perihelion, c.node,
                                                    c.eccentricity, c.inclination, 1, kMars);
        EXPECT_NEAR(AngleDiff(l, c.expected), 0, c.tolerance) << l;
        EXPECT_GE(l, 0);
        EXPECT_LT(l, 360);
        EXPECT_EQ(engine.SunVectorX, c.sunX);  // only the Sun writes the vector
    }
}

TEST(Planets, SunAtTheEpoch) {
    // T = 0: mean longitude 0.71455 x 360 = 257.238, perigee 258.76, M = 358.478; Kepler
    // solved to 1e-20 gives 257.185926939, radius 1 - e cos E = 0.983255.
    ChartState chart;
    ComputeSun(chart);
    const EngineState& e = chart.Engine;
    EXPECT_NEAR(chart.PlanetLongitudes[kSun], 257.185926939, 1e-6);
    EXPECT_NEAR(std::hypot(e.SunVectorX, e.SunVectorY), 0.983255, 1e-5);
    const double direction = std::atan2(e.SunVectorY, e.SunVectorX) * 180 / 3.14159265358979;
    EXPECT_NEAR(AngleDiff(direction, chart.PlanetLongitudes[kSun]), 0, 1e-9);
}

TEST(Planets, PerturbationsOfJupiterAndSaturn) {
    // The series evaluated independently with 30 digits (12-digit Pi).
    struct Case {
        double t;
        double jupiter[5];
        double saturn[5];
    };
    const Case cases[] = {
        {0.5,
         {0, 0.157701209871627, 0.00914729574688535, 0.000513787323014727, 0.000175519176925289},
         {0, -0.309637580463598, -0.0853611834291579, -0.00222751451265203, -0.030982487909619}},
        {-0.7,
         {0, 0.332922037320505, -0.00143472737808927, 0.000689398946529164, -0.000108156888272357},
         {0, -0.733505788031819, 0.0662300894890363, -0.00214345214480578, -0.0223127418419516}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("T = " + std::to_string(c.t));
        EngineState engine;
        engine.CenturiesT = c.t;
        ComputeJupiterSaturnPerturbations(engine);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(engine.JupiterPerturbation[i], c.jupiter[i], 1e-12) << "J" << i;
            EXPECT_NEAR(engine.SaturnPerturbation[i], c.saturn[i], 1e-12) << "S" << i;
        }
    }
}

TEST(Planets, SecondPassStoresOneHourLaterSlots) {
    ChartState chart;
    chart.Engine.CenturiesT = 0.75;
    chart.Engine.SecondPass = 1;
    chart.PlanetLongitudes.fill(-1);
    chart.PlanetLongitudes[1] = 23.5;
    ComputeJupiterSaturnPerturbations(chart.Engine);
    for (auto step : {ComputeSun, ComputeMercury, ComputeVenus, ComputeMars, ComputeJupiter,
                      ComputeSaturn, ComputeUranus, ComputeNeptune, ComputePluto}) {
        step(chart);
    }
    for (int k : {kSun, kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune, kPluto}) {
        EXPECT_EQ(chart.PlanetLongitudes[k], -1) << "body " << k;
        EXPECT_GE(chart.PlanetLongitudes[k + kOneHourLater], 0) << "body " << k;
        EXPECT_LT(chart.PlanetLongitudes[k + kOneHourLater], 360) << "body " << k;
    }
}

}  // namespace
}  // namespace ostrel
