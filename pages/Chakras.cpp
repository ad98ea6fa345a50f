#include "Chakras.h"

#include <array>

#include "engine/Longitudes.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr int kFirstGhatRow = 1;
constexpr int kLastGhatRow = 10;
constexpr int kLastAvakahadaRow = 24;
constexpr double kRowPitch = 290;  // twips before scaling, in both languages
constexpr double kGapAboveHeadings = 58;
constexpr double kHeadingDepth = 290;  // not scaled
constexpr double kGapUnderHeadings = 29;
constexpr double kAvakahadaBox = 5000;  // left edge of the second box, from the margin
constexpr double kGhatHeadingX = 500;
constexpr double kAvakahadaHeadingX = 5500;

// Ghat rows whose stored text is printed as it is (tithi, prahar and Moon numbers).
bool KeepsStoredText(int row) {
    return row == 3 || row == 8 || row == 9 || row == 10;
}

class ChakraTexts {
  public:
    ChakraTexts(TextLookup& lookup, const ReferenceTables& tables)
        : lookup_(lookup), tables_(tables) {}

    QString Text(const QString& key) { return lookup_.LookupText(key); }
    QString Text(const char* key) { return Text(QString::fromLatin1(key)); }

    void FillLabels(DetailsCells& cells) {
        for (int r = kFirstGhatRow; r <= kLastGhatRow; ++r) {
            cells[r][0] = Text(tables_.GhatakColumnKeys[r]);
        }
        for (int r = 11; r <= 13; ++r) cells[r][0] = Text(tables_.AvakahadaColumnKeys[r - 10]);
        const char* const keys[] = {"_NAKSHATRA", "_CHARAN", "_VARG",  "_AKSHAR", "_YONI", "_GANA",
                                    "_YUNJA",     "_NADI",   "_AAYAN", "_GOOL",   "_RITU"};
        for (int r = 14; r <= kLastAvakahadaRow; ++r) cells[r][0] = Text(keys[r - 14]);
    }

    void FillValues(DetailsCells& cells, int column, const ChakraPerson& person) {
        const auto& longitudes = person.Chart->PlanetLongitudes;
        const int m = SignOfLongitude(longitudes[kMoon]);
        const int n = person.Panchang[3];
        const int p = person.Panchang[2];
        // The Sun's tropical sign: the sidereal Sun plus the ayanamsa in use.
        const int z = SignOfLongitude(longitudes[kSun] + longitudes[1]);

        for (int r = kFirstGhatRow; r <= kLastGhatRow; ++r) {
            const char* stored = tables_.GhatakChakra[m][r];
            cells[r][column] = KeepsStoredText(r) ? QString::fromLatin1(stored) : Text(stored);
        }
        for (int r = 11; r <= 13; ++r) {
            cells[r][column] = Text(tables_.RashiVarnaTatvaVashya[m][r - 10]);
        }
        cells[14][column] = Text(tables_.NakshatraKeys[n]);
        cells[15][column] = QString::number(p);
        cells[16][column] = Text(tables_.NameVargaByPada[n][p]);
        cells[17][column] = Text(QStringLiteral("RL%1%2").arg(n).arg(p));  // the name syllable
        cells[18][column] = Text(tables_.YoniByNakshatra[n]);
        cells[19][column] = Text(tables_.GanaByNakshatra[n]);
        cells[20][column] = Text(tables_.YunjaByNakshatra[n]);
        cells[21][column] = Text(tables_.NadiByNakshatra[n]);
        cells[22][column] = Text(tables_.AyanaBySunSign[z]);
        cells[23][column] = Text(tables_.GolaBySunSign[z]);
        cells[24][column] = Text(tables_.RituBySunSign[z]);
    }

  private:
    TextLookup& lookup_;
    const ReferenceTables& tables_;
};

}  // namespace

void PrintChakras(DrawingSurface& target, DetailsCells& cells, int32_t y, const ChakraPerson& first,
                  const ChakraPerson* girl, ReportContext& context) {
    const PageGeometry& geometry = context.Geometry;
    const LanguageStyle& style = context.Style;
    const double scale = geometry.OutputScale;
    const double left = geometry.LeftMarginTw;

    ChakraTexts texts(*context.Lookup, GetReferenceTables());
    texts.FillLabels(cells);
    texts.FillValues(cells, 1, first);
    if (girl) texts.FillValues(cells, 2, *girl);

    const auto advance = [&](double step) { y = static_cast<int32_t>(RoundHalfEven(y + step)); };

    advance(kGapAboveHeadings * scale);
    target.SetFontName(QString::fromStdString(style.TextFontName));
    target.SetFontSize(style.TextFontSize * scale);
    target.SetFontBold(true);
    target.SetFontUnderline(true);
    target.SetCurrentX((left + kGhatHeadingX) * scale);
    target.SetCurrentY(y);
    target.Print(texts.Text("GHAT CHAKRA"));
    target.SetCurrentX((left + kAvakahadaHeadingX) * scale);
    target.SetCurrentY(y);
    target.Print(texts.Text("AVKAHDA CHAKRA"));
    target.SetFontBold(false);
    target.SetFontUnderline(false);

    advance(kHeadingDepth + kGapUnderHeadings * scale);
    const int32_t boxTop = y;
    const std::array<double, 3> columns =
        girl ? std::array<double, 3>{0, 1200, 3000} : std::array<double, 3>{0, 1750, 0};
    const int lastColumn = girl ? 2 : 1;
    for (int r = kFirstGhatRow; r <= kLastAvakahadaRow; ++r) {
        const double box = r <= kLastGhatRow ? 0 : kAvakahadaBox;
        for (int c = 0; c <= lastColumn; ++c) {
            target.SetCurrentY(y);
            target.SetCurrentX((left + box + columns[c]) * scale);
            target.Print(cells[r][c]);
        }
        advance(kRowPitch * scale);
        if (r == kLastGhatRow) y = boxTop;  // the avakahada box starts level with the ghat box
    }
}

}  // namespace ostrel
