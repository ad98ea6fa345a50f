// Shared set-up of the report tests: fonts bound, one report's state and sample births.
#pragma once

#include <QString>
#include <vector>

#include "engine/ChartTypes.h"
#include "engine/TextHelpers.h"
#include "report/ReportContext.h"
#include "report/ReportFonts.h"
#include "report/ReportState.h"

namespace ostrel {

// The state of one report at an output scale, with owner lines and a 1440-twip top margin.
struct ReportFixture {
    explicit ReportFixture(double scale = 1.0, bool hindi = false)
        : style(MakeLanguageStyle(hindi, scale)) {
        RegisterReportFonts();
        geometry.OutputScale = scale;
        geometry.PageWidth = static_cast<int16_t>(RoundHalfEven(11904 * scale));
        geometry.TopMarginTw = 1440;
        geometry.FooterTop = 10.9;
        frame.FooterLines = {"", "Shree Jyotish Kendra", "12 Station Road, Varanasi",
                             "Phone 0542 123456"};
        context.NativeName = QStringLiteral("Asha Verma");
    }

    PageGeometry geometry;
    LanguageStyle style;
    PrintRunState run;
    FrameSettings frame;
    ReportContext context{geometry, style, run, frame};
};

// Births at different dates and places, with each ayanamsa and both nodes.
inline std::vector<BirthData> SampleBirths() {
    std::vector<BirthData> births;
    const auto add = [&births](const char* name, int16_t d, int16_t m, int32_t y, int16_t hour,
                               int16_t minute, int16_t latDeg, int16_t latMin, const char* latDir,
                               int16_t lonDeg, int16_t lonMin, const char* lonDir, double zone,
                               int16_t ayanamsa, bool trueRahu) {
        BirthData b;
        b.NativeName = name;
        b.SexText = births.size() % 2 == 0 ? "Male" : "Female";
        b.BirthDay = d;
        b.BirthMonth = m;
        b.BirthYear = y;
        b.BirthHour = hour;
        b.BirthMinute = minute;
        b.LatitudeDeg = latDeg;
        b.LatitudeMin = latMin;
        b.LatitudeDir = latDir;
        b.LongitudeDeg = lonDeg;
        b.LongitudeMin = lonMin;
        b.LongitudeDir = lonDir;
        b.ZoneHours = zone;
        b.ZoneMeridian = zone * 15;
        b.AyanamsaChoice = ayanamsa;
        b.TrueRahu = trueRahu;
        births.push_back(b);
    };
    add("Delhi 1975", 15, 8, 1975, 9, 35, 28, 39, "N", 77, 13, "E", 5.5, 0, true);
    add("Varanasi 1947", 2, 1, 1947, 23, 50, 25, 19, "N", 83, 0, "E", 5.5, 1, false);
    add("London 2001", 28, 2, 2001, 0, 5, 51, 30, "N", 0, 7, "W", 0, 2, true);
    add("Sydney 1989", 31, 12, 1989, 18, 0, 33, 52, "S", 151, 12, "E", 10, 0, false);
    add("New York 2024", 20, 3, 2024, 3, 6, 40, 43, "N", 74, 0, "W", -5, 1, true);
    return births;
}

inline const QString kHindiSample = QString::fromUtf8(
    "जन्म कुंडली में ग्रहों की स्थिति और उनके प्रभाव का विवरण यहाँ दिया गया है। सूर्य, चंद्रमा "
    "और मंगल की दृष्टि से जीवन पर पड़ने वाले प्रभाव को समझें। शुक्र द्वितीय भाव में है।");
inline const QString kEnglishSample = QStringLiteral(
    "The positions of the planets at the moment of birth are given below with their signs, "
    "nakshatras and lords. Each longitude is sidereal, reckoned from the first point of Aries "
    "less the ayanamsa chosen for this report, and every time is local standard time.");

}  // namespace ostrel
