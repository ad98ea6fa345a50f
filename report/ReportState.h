// Program-wide report state: output geometry, language style and the print run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ostrel {

// Design page: A4 in twips.
constexpr int kDesignPageWidth = 11904;
constexpr int kDesignPageHeight = 16838;

struct PageGeometry {
    double OutputScale = 1.0;   // 1.0 in the preview; printer page height / 16838 when printing
    int16_t PageWidth = 11904;  // twips, OutputScale x 11904 rounded
    double LeftMarginTw = 0;    // twips, unscaled
    double TopMarginTw = 0;     // twips, unscaled
    double FooterTop = 0;       // inches
    int16_t PaperTypeIndex = 1; // 0 "Pre-Printed", 1 "A4", 2 "Printer Default"
};

// Texts are UTF-8. Hindi glyph strings are the characters the Hindi font's codes stand for,
// drawn in the Hindi font.
struct LanguageStyle {
    bool HindiText = false;
    std::string GlyphColon = ":";
    std::string GlyphDash = "-";
    std::string GlyphOpenParen = "(";
    std::string GlyphCloseParen = ")";
    std::string GlyphPlus = "+";
    int16_t LineHeight = 250;  // twips, already scaled
    int16_t SmallFontSize = 10;
    std::string EnglishFontName = "Ostrel English";
    std::string TextFontName = "Ostrel English";
    int16_t TextFontSize = 9;  // points
};

// The style of a report language at an output scale.
LanguageStyle MakeLanguageStyle(bool hindi, double outputScale);

struct PrintRunState {
    uint8_t ToPrinter = 0;
    bool PageStarted = false;
    int16_t VarshphalYear = 0;
};

// What the page frame prints around every page.
struct FrameSettings {
    std::array<std::string, 4> FooterLines;  // [0] page label, [1] owner name, [2] address, [3] phones
    bool PrintBorder = false;
    std::string BorderFile;
};

}  // namespace ostrel
