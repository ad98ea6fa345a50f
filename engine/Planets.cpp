#include "Planets.h"

#include <cmath>

#include "Reduction.h"

namespace ostrel {

namespace {

void StoreBody(ChartState& chart, int k, double longitude) {
    chart.PlanetLongitudes[chart.Engine.SecondPass == 0 ? k : k + kOneHourLater] = longitude;
}

// Mean longitude in degrees from a0 + a1 T revolutions.
double MeanLongitude(double a0, double a1, double t) {
    return FractionalPart(a0 + a1 * t) * 360;
}

// tan(pi/4 - phi/2) with sin(phi) = e: the factor between tan(E/2) and tan(v/2).
double HalfAnomalyFactor(double pi, double e) {
    const double phi = std::atan(e / std::sqrt(1 - e * e));
    return std::tan(pi / 4 - phi / 2);
}

// The longitude with the eccentricity's factor given, so that a fixed eccentricity needs it once.
double GeocentricLongitude(EngineState& engine, double meanLongitude, double perihelion,
                           double node, double e, double halfAnomalyFactor, double inclination,
                           double semiMajorAxis, int16_t code) {
    double m = meanLongitude - perihelion;
    if (m < 0) m = m + 360;
    const double mr = m * engine.DegToRad;

    // Newton's method on Kepler's equation; the test is on the step just applied. Real orbits
    // settle in a few steps; the cap ends the loop for the eccentricities of 1 or more and the
    // huge anomalies that only damaged inputs give (NaN ends it by itself).
    constexpr int kMaxKeplerSteps = 100;
    double ecc = mr + e * std::sin(mr);
    double step;
    int steps = 0;
    do {
        step = (ecc - e * std::sin(ecc) - mr) / (1 - e * std::cos(ecc));
        ecc = ecc - step;
    } while (std::fabs(step) > 0.01 && ++steps < kMaxKeplerSteps);

    const double r = semiMajorAxis * (1 - e * std::cos(ecc));
    double w = std::atan(std::tan(ecc / 2) / halfAnomalyFactor);
    if (w < 0) w = w + engine.Pi;
    const double trueAnomaly = 2 * w;

    const double lambda = trueAnomaly + perihelion * engine.DegToRad;
    // The tilt terms are sin u (1 - cos i) times sin or cos of the node. With no inclination
    // (the Sun) they are zero and change no sum, so their sines are not taken.
    double xTilt = 0;
    double yTilt = 0;
    if (inclination != 0) {
        const double nodeR = node * engine.DegToRad;
        const double sinU = std::sin(lambda - nodeR);
        const double oneMinusCosI = 1 - std::cos(inclination * engine.DegToRad);
        xTilt = std::sin(nodeR) * sinU * oneMinusCosI;
        yTilt = std::cos(nodeR) * sinU * oneMinusCosI;
    }
    const double x = r * (std::cos(lambda) + xTilt);
    const double y = r * (std::sin(lambda) - yTilt);

    // The Sun stores its vector first and so adds it to itself, which keeps its direction.
    if (code == kSun) {
        engine.SunVectorX = x;
        engine.SunVectorY = y;
    }
    const double xg = x + engine.SunVectorX;
    const double yg = y + engine.SunVectorY;

    double l = std::atan(yg / xg) / engine.DegToRad;
    if (xg < 0) {
        l = l + 180;
    } else if (yg < 0) {
        l = l + 360;
    }
    return l;
}

}  // namespace

double SunMeanLongitude(double t) {
    return MeanLongitude(0.71455, 99.99826, t);
}

double SunPerigee(double t) {
    return 258.76 + 0.323 * t;
}

void ComputeJupiterSaturnPerturbations(EngineState& engine) {
    const double t = engine.CenturiesT;
    const double twoPi = engine.Pi + engine.Pi;
    const double p = twoPi * FractionalPart(0.65965 + 8.43029 * t);
    const double q = twoPi * FractionalPart(0.73866 + 3.39476 * t);
    const double s = twoPi * FractionalPart(0.67644 + 1.19019 * t);
    const double v = 5 * q - 2 * p;
    const double z = q - p;
    const double nu = t / 5 + 0.1;

    const double sz = std::sin(z), s2z = std::sin(2 * z), s3z = std::sin(3 * z),
                 s4z = std::sin(4 * z);
    const double cz = std::cos(z), c2z = std::cos(2 * z), c3z = std::cos(3 * z),
                 c4z = std::cos(4 * z);
    const double sq = std::sin(q), s2q = std::sin(2 * q), s3q = std::sin(3 * q);
    const double cq = std::cos(q), c2q = std::cos(2 * q), c3q = std::cos(3 * q);
    const double sv = std::sin(v), cv = std::cos(v), s2v = std::sin(2 * v), c2v = std::cos(2 * v);

    auto& jp = engine.JupiterPerturbation;
    jp[1] = 0.018 * s2z - 0.034 * cz * sq - 0.036 * sz * cq + (0.331 - 0.01 * nu) * sv -
            0.064 * nu * cv + 0.014 * sz;
    jp[2] = (0.004 * cz - 0.005 * sz) * s2q + (0.004 * sz + 0.006 * cz) * c2q +
            (0.038 * sz + 0.006 * s2z - 0.007 * cz) * cq +
            (0.034 * cz + 0.007 * sz + 0.006 * c2z) * sq + 0.007 * sv - 0.02 * cv;
    jp[3] = 1e-7 *
            ((179 - 956 * sz + 490 * s2z + 1024 * cz - 437 * c2z) * c2q +
             (-956 * sz - 997 * cz + 480 * c2z) * s2q +
             (-817 + 1460 * sz + 6074 * cz + 992 * c2z + 508 * c3z) * cq +
             (-204 - 6764 * sz - 1110 * s2z + 1284 * cz) * sq + (1289 - 580 * nu) * cv + 3606 * sv);
    jp[4] = 1e-6 * ((111 * s3z + 204 * s2z - 337 * cz - 111 * c2z) * cq +
                    (299 * sz + 181 * c2z) * sq - 263 * cv + 205 * cz + 693 * c2z + 312 * c3z);

    auto& sp = engine.SaturnPerturbation;
    sp[1] = (0.018 * nu - 0.814 - 0.017 * (nu * nu)) * sv + (0.161 * nu - 0.01) * cv - 0.149 * sz -
            0.041 * s2z - 0.015 * s3z + (-0.006 - 0.017 * s2z + 0.081 * cz + 0.015 * c2z) * sq +
            (0.086 * sz + 0.025 * cz + 0.014 * c2z + 0.006 * c3z) * cq;
    sp[2] = (0.046 - 0.015 * nu) * cv + (0.077 + 0.007 * nu) * sv - 0.007 * sz -
            (0.076 * sz + 0.025 * s2z + 0.009 * s3z) * sq +
            (-0.073 - 0.15 * cz + 0.027 * c2z + 0.01 * c3z) * cq +
            (-0.014 * sz - 0.008 * cz + 0.014 * c2z) * c3q +
            (-0.014 * sz + 0.012 * s2z + 0.015 * cz - 0.013 * c2z) * c2q;
    sp[3] =
        1e-7 *
        ((13381 + 1226 * nu) * cv + (2548 * nu - 7929) * sv + 248 * s2v - 305 * c2v + 412 * s2z +
         ((390 - 617 * nu) * sz + 12415 + 26599 * cz - 4687 * c2z - 1870 * c3z - 821 * c4z) * sq +
         (163 - 611 * nu - 12696 * sz - 4200 * s2z - 1503 * s3z - 619 * s4z -
          (282 + 1306 * nu) * cz) *
             cq +
         (-350 + 2211 * sz - 2208 * s2z - 568 * s3z - 2780 * cz) * s2q +
         (-490 - 2842 * sz - 1594 * cz + 2162 * c2z + 561 * c3z + 469 * std::sin(3 * s - 3 * q)) *
             c2q);
    sp[4] = 1e-6 *
            (2933 * cv + 572 * sv + 33629 * cz - 3081 * c2z - 1423 * c3z - 671 * c4z +
             (1098 - 2812 * sz + 688 * s2z - 393 * s3z - 2138 * cz - 999 * c2z - 642 * c3z) * sq +
             (-890 + 2206 * sz - 1590 * s2z - 647 * s3z + 2285 * cz + 2172 * c2z + 296 * c3z) * cq +
             (-267 * s2z - 778 * cz + 495 * c2z + 250 * c3z) * s2q +
             (-856 * sz + 441 * s2z + 296 * c2z + 211 * c3z) * c2q + (-427 * sz + 398 * s3z) * s3q +
             (344 * cz - 427 * c3z) * c3q);
}

double ComputeGeocentricLongitude(EngineState& engine, double meanLongitude, double perihelion,
                                  double node, double eccentricity, double inclination,
                                  double semiMajorAxis, int16_t code) {
    return GeocentricLongitude(engine, meanLongitude, perihelion, node, eccentricity,
                               HalfAnomalyFactor(engine.Pi, eccentricity), inclination,
                               semiMajorAxis, code);
}

void ComputeSun(ChartState& chart) {
    EngineState& en = chart.Engine;
    const double t = en.CenturiesT;
    StoreBody(chart, kSun,
              ComputeGeocentricLongitude(en, SunMeanLongitude(t), SunPerigee(t), 0,
                                         0.016751 - 0.000042 * t, 0, 1, kSun));
}

void ComputeMercury(ChartState& chart) {
    EngineState& en = chart.Engine;
    const double t = en.CenturiesT;
    const double l = MeanLongitude(0.43255, 415.20187, t);
    StoreBody(chart, kMercury,
              ComputeGeocentricLongitude(en, l, 53.44 + 0.159 * t, 24.69 - 0.211 * t,
                                         0.205614 + 0.00002 * t, 7.00288 + 0.001861 * t, 0.3871,
                                         kMercury));
}

void ComputeVenus(ChartState& chart) {
    EngineState& en = chart.Engine;
    const double t = en.CenturiesT;
    const double l = MeanLongitude(0.88974, 162.54949, t);
    StoreBody(
        chart, kVenus,
        ComputeGeocentricLongitude(en, l, 107.7 + 0.012 * t, 53.22 - 0.496 * t,
                                   0.00682 - 0.000048 * t, 3.39363 + 0.001 * t, 0.72333, kVenus));
}

void ComputeMars(ChartState& chart) {
    EngineState& en = chart.Engine;
    const double t = en.CenturiesT;
    const double l = MeanLongitude(0.75358, 53.16751, t);
    StoreBody(chart, kMars,
              ComputeGeocentricLongitude(en, l, 311.76 + 0.445 * t, 26.33 - 0.625 * t,
                                         0.093313 - 0.000092 * t, 1.850333 - 0.000675 * t, 1.5237,
                                         kMars));
}

// The perihelion term is divided by the already perturbed eccentricity.
void ComputeJupiter(ChartState& chart) {
    EngineState& en = chart.Engine;
    const double t = en.CenturiesT;
    const auto& jp = en.JupiterPerturbation;
    const double l = MeanLongitude(0.59886, 8.43029, t) + jp[1];
    const double e = 0.048335 - 0.000164 * t + jp[3];
    StoreBody(chart, kJupiter,
              ComputeGeocentricLongitude(en, l, 350.26 + 0.214 * t + jp[2] / e, 76.98 - 0.386 * t,
                                         e, 1.308376 - 0.005696 * t, 5.2026 + jp[4], kJupiter));
}

void ComputeSaturn(ChartState& chart) {
    EngineState& en = chart.Engine;
    const double t = en.CenturiesT;
    const auto& sp = en.SaturnPerturbation;
    const double l = MeanLongitude(0.67807, 3.39476, t) + sp[1];
    const double e = 0.055892 - 0.000346 * t + sp[3];
    StoreBody(chart, kSaturn,
              ComputeGeocentricLongitude(en, l, 68.64 + 0.562 * t + sp[2] / e, 90.33 - 0.523 * t, e,
                                         2.49252 - 0.00392 * t, 9.5547 + sp[4], kSaturn));
}

// The outer bodies' corrections take their sines of tropical angles: the ayanamsa is added back.
void ComputeUranus(ChartState& chart) {
    EngineState& en = chart.Engine;
    const double t = en.CenturiesT;
    const double l0 = MeanLongitude(0.61372, 1.19019, t);
    const double l = l0 - 0.166 * std::sin((l0 + 50 + chart.PlanetLongitudes[1]) * en.DegToRad);
    StoreBody(chart, kUranus,
              ComputeGeocentricLongitude(en, l, 149.09 + 0.088 * t, 51.02 - 0.897 * t,
                                         0.046344 - 0.000027 * t, 0.772464 + 0.000625 * t, 19.218,
                                         kUranus));
}

void ComputeNeptune(ChartState& chart) {
    EngineState& en = chart.Engine;
    const double t = en.CenturiesT;
    const double l0 = MeanLongitude(0.17361, 0.60692, t);
    // sin(T - 1) takes T - 1 as radians as it stands.
    const double l =
        l0 + (0.1 - 0.1 * std::sin((l0 / 2 - 90 + chart.PlanetLongitudes[1]) * en.DegToRad) +
              0.166 * std::sin(t - 1));
    StoreBody(
        chart, kNeptune,
        ComputeGeocentricLongitude(en, l, 24.27 + 0.028 * t, 108.22 - 0.297 * t,
                                   0.009 + 0.000006 * t, 1.779242 - 0.009544 * t, 30.11, kNeptune));
}

void ComputePluto(ChartState& chart) {
    EngineState& en = chart.Engine;
    const double t = en.CenturiesT;
    const double l0 = MeanLongitude(0.19434, 0.40254, t);
    const double l = l0 - 0.1 * std::sin((l0 + chart.PlanetLongitudes[1]) * en.DegToRad);
    // Pluto's eccentricity is fixed, and so is its factor while Pi is the engine's own.
    constexpr double kEccentricity = 0.248644;
    static const double kEnginePi = EngineState{}.Pi;
    static const double kFactor = HalfAnomalyFactor(kEnginePi, kEccentricity);
    const double factor = en.Pi == kEnginePi ? kFactor : HalfAnomalyFactor(en.Pi, kEccentricity);
    StoreBody(chart, kPluto,
              GeocentricLongitude(en, l, 200.02 + 0.002 * t, 86.49 - 0.038 * t, kEccentricity,
                                  factor, 17.146778 - 0.005531 * t, 39.52, kPluto));
}

}  // namespace ostrel
