// The births the benchmarks and the page drawing tool compute and draw.
#pragma once

#include "engine/ChartEngine.h"
#include "engine/ChartTypes.h"
#include "engine/Panchang.h"

namespace ostrel {

// The sample couple of the match-making benchmark and of the page drawing tool (which also
// draws the girl's own horoscope). The girl: Asha Verma, Delhi (28N39 77E14), 15 August 1975,
// 9:35 zone time (82E30, 5.5 hours east), true lunar node.
inline BirthData SampleGirl() {
    BirthData b;
    b.NativeName = "Asha Verma";
    b.SexText = "Female";
    b.BirthDay = 15;
    b.BirthMonth = 8;
    b.BirthYear = 1975;
    b.BirthHour = 9;
    b.BirthMinute = 35;
    b.BirthPlaceName = "Delhi";
    b.BirthCountryName = "India";
    b.LatitudeDeg = 28;
    b.LatitudeMin = 39;
    b.LatitudeDir = "N";
    b.LongitudeDeg = 77;
    b.LongitudeMin = 14;
    b.LongitudeDir = "E";
    b.ZoneDeg = 82;
    b.ZoneMin = 30;
    b.ZoneDir = "E";
    b.ZoneMeridian = 82.5;
    b.ZoneHours = 5.5;
    b.TrueRahu = true;
    return b;
}

// The boy: Mumbai (19N04 72E53), 3 March 1972, 14:20, the zone and the rest as hers.
inline BirthData SampleBoy() {
    BirthData b = SampleGirl();
    b.NativeName = "Rohan Mehta";
    b.SexText = "Male";
    b.BirthDay = 3;
    b.BirthMonth = 3;
    b.BirthYear = 1972;
    b.BirthHour = 14;
    b.BirthMinute = 20;
    b.BirthPlaceName = "Mumbai";
    b.LatitudeDeg = 19;
    b.LatitudeMin = 4;
    b.LongitudeDeg = 72;
    b.LongitudeMin = 53;
    return b;
}

// The birth every benchmark computes and draws: the girl's moment and place, 77E13, a man, no
// place names and a zone of 0 degrees 0 minutes as stored.
inline BirthData SampleBirth() {
    BirthData b = SampleGirl();
    b.NativeName = "Delhi 1975";
    b.SexText = "Male";
    b.BirthPlaceName.clear();
    b.BirthCountryName.clear();
    b.LongitudeMin = 13;
    b.ZoneDeg = 0;
    b.ZoneMin = 0;
    return b;
}

// The sample couple computed as a match-making request computes them: the girl first, her chart,
// sun times and panchang kept as copies, then the boy's chart, which stays live, and a copy of
// his divisional signs. The page drawing tool passes its own girl, who is also its horoscope
// native.
struct SampleCouple {
    explicit SampleCouple(const BirthData& girl = SampleGirl()) : Girl(girl) {
        ComputeBirthChart(Girl, GirlChart);
        GirlSunTimes = ComputeSunriseSunset(Girl, GirlChart);
        GirlPanchang = ComputePanchang(GirlChart);
        ComputeBirthChart(Boy, BoyChart);
        BoySigns = BoyChart.SaptavargaSigns;
    }

    // Points a report context at the couple: the boy the native, the girl the second native.
    // A template so that the engine benchmark, built without Qt, can include this file.
    template <typename Context>
    void SetMatchContext(Context& context) const {
        using Name = decltype(context.NativeName);
        context.MatchMode = true;
        context.NativeName = Name::fromStdString(Boy.NativeName);
        context.Birth = &Boy;
        context.Chart = &BoyChart;
        context.SecondName = Name::fromStdString(Girl.NativeName);
        context.SecondBirth = &Girl;
        context.SecondChart = &GirlChart;
        context.SecondSunTimes = &GirlSunTimes;
        context.SecondPanchang = &GirlPanchang;
        context.SaptavargaSignsFirst = &BoySigns;
    }

    const BirthData Girl;
    ChartState GirlChart;
    SunTimes GirlSunTimes;
    PanchangValues GirlPanchang;
    const BirthData Boy = SampleBoy();
    ChartState BoyChart;
    decltype(ChartState::SaptavargaSigns) BoySigns{};
};

}  // namespace ostrel
