// Shared set-up of the report tests: fonts bound and one report's state.
#pragma once

#include <QString>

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

inline const QString kHindiSample = QString::fromUtf8(
    "जन्म कुंडली में ग्रहों की स्थिति और उनके प्रभाव का विवरण यहाँ दिया गया है। सूर्य, चंद्रमा "
    "और मंगल की दृष्टि से जीवन पर पड़ने वाले प्रभाव को समझें। शुक्र द्वितीय भाव में है।");
inline const QString kEnglishSample = QStringLiteral(
    "The positions of the planets at the moment of birth are given below with their signs, "
    "nakshatras and lords. Each longitude is sidereal, reckoned from the first point of Aries "
    "less the ayanamsa chosen for this report, and every time is local standard time.");

}  // namespace ostrel
