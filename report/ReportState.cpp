#include "ReportState.h"

#include "engine/TextHelpers.h"

namespace ostrel {

LanguageStyle MakeLanguageStyle(bool hindi, double outputScale) {
    LanguageStyle s;
    s.HindiText = hindi;
    s.LineHeight = static_cast<int16_t>(RoundHalfEven(outputScale * (hindi ? 310 : 250)));
    s.TextFontName = hindi ? "Ostrel" : "Ostrel English";
    s.TextFontSize = hindi ? 14 : 9;
    return s;
}

}  // namespace ostrel
