// A hand-built chart for the chara dasha tests. Lagna 100 (Cancer). Sun 8 Leo, Mercury 25.5 Leo,
// Venus 10.25 Virgo, Mars 12.75 Aries, Jupiter 5 Capricorn, Saturn 2.5 Gemini, Moon 21 Aquarius,
// Rahu 20.4 Libra, Ketu 20.4 Aries. Born 15 August 1975.
#pragma once

#include "engine/ChartTypes.h"

namespace ostrel {

inline ChartState CharaHandChart() {
    ChartState c;
    c.HouseCusps[1] = 100;
    c.PlanetLongitudes[kLagna] = 23.6;  // the ayanamsa entry
    c.PlanetLongitudes[kSun] = 128;
    c.PlanetLongitudes[kMercury] = 145.5;
    c.PlanetLongitudes[kVenus] = 160.25;
    c.PlanetLongitudes[kMars] = 12.75;
    c.PlanetLongitudes[kJupiter] = 275;
    c.PlanetLongitudes[kSaturn] = 62.5;
    c.PlanetLongitudes[kMoon] = 321;
    c.PlanetLongitudes[kRahu] = 200.4;
    c.PlanetLongitudes[kKetu] = 20.4;
    // Navamsa signs by TraditionalIndex (Lagna, Sun, Moon, Mars, Mercury, Jupiter, Venus,
    // Saturn, Rahu, Ketu), each one different; Mercury's is Sagittarius.
    c.ShodashvargaSigns[6] = {0, 1, 2, 3, 4, 9, 6, 7, 8, 5, 10};
    return c;
}

inline BirthData CharaHandBirth() {
    BirthData b;
    b.BirthDay = 15;
    b.BirthMonth = 8;
    b.BirthYear = 1975;
    return b;
}

// The birth moment as the page reckons it: year + month / 12 + day / 360.
inline constexpr double kCharaHandBirthMoment = 1975 + 8 / 12.0 + 15 / 360.0;

}  // namespace ostrel
