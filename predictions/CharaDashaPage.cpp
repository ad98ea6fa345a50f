#include "CharaDashaPage.h"

#include <QString>
#include <stdexcept>

#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "predictions/CharaDasha.h"
#include "report/DateHelpers.h"
#include "report/PrintPrimitives.h"
#include "report/SignCellName.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

// Twips before scaling.
constexpr double kColumnPitch = 1800;
constexpr double kRowPitch = 4000;
constexpr double kBlocksBelowMargin = 800;
constexpr double kDateIndent = 400;
constexpr double kSubPeriodDateIndent = 600;
constexpr double kKarakaX = 6000;
constexpr double kKarakaBodyX = 7500;
constexpr double kKarakaHeadingBelowMargin = 8800;

constexpr int kBlocksPerRow = 5;
constexpr double kLineStep = 0.8;  // line heights between the lines of a block
constexpr int kEnglishSignLetters = 3;

int32_t Twips(double v) {
    return static_cast<int32_t>(RoundHalfEven(v));
}

class CharaPage {
  public:
    CharaPage(DrawingSurface& target, ReportContext& context)
        : target_(target),
          geometry_(context.Geometry),
          style_(context.Style),
          lookup_(*context.Lookup),
          tables_(GetReferenceTables()),
          scale_(context.Geometry.OutputScale) {}

    void Title() {
        auto y = static_cast<int16_t>(RoundHalfEven(target_.CurrentY()));
        PrintPageTitle(Text("Chara Dasha"), target_, y, geometry_, style_);
    }

    void Periods(const CharaDasha& dasha) {
        target_.SetFontSize(target_.FontSize() - scale_);
        for (int v = 0; v < kCharaPeriodCount; ++v) Block(v, dasha.Periods[v]);
        target_.SetFontSize(target_.FontSize() + scale_);
    }

    void Karakas(const CharaDasha& dasha) {
        const int32_t x = Twips(kKarakaX * scale_);
        target_.SetFontItalic(true);
        PrintAt(target_, x, Twips((geometry_.TopMarginTw + kKarakaHeadingBelowMargin) * scale_),
                Text("Karka"));
        target_.SetFontItalic(false);
        for (int rank = 0; rank < kCharaKarakaCount; ++rank) {
            const int32_t y = Twips(target_.CurrentY() + 0.5 * style_.LineHeight);
            PrintAt(target_, x, y, Text(kCharaKarakaNames[rank]));
            PrintAt(target_, Twips(kKarakaBodyX * scale_), y,
                    Text(tables_.PlanetKeys[dasha.Karakas[rank].Body]));
        }
        // The text of "KARAKAMSHA" ends in its own separator.
        PrintAt(target_, x, Twips(target_.CurrentY() + style_.LineHeight),
                Text("KARAKAMSHA") + Text(tables_.RashiKeys[dasha.Karakamsha]));
    }

  private:
    QString Text(const char* key) { return lookup_.LookupText(QString::fromLatin1(key)); }

    QString Date(double decimalYear, bool fullYear) const {
        return QString::fromStdString(
            DecimalYearToDateText(decimalYear, fullYear, style_.GlyphDash));
    }

    // Period v: its sign and years, start and end in bold, then its twelve sub-periods.
    void Block(int v, const CharaPeriod& p) {
        const double x0 =
            Twips(((v % kBlocksPerRow) * kColumnPitch + geometry_.LeftMarginTw) * scale_);
        const double y0 =
            Twips(((v / kBlocksPerRow) * kRowPitch + geometry_.TopMarginTw + kBlocksBelowMargin) *
                  scale_);
        const double d = kLineStep * style_.LineHeight;
        const int32_t x = Twips(x0);
        const int32_t dateX = Twips(x0 + kDateIndent * scale_);

        target_.SetFontBold(true);
        PrintAt(target_, x, Twips(y0),
                Text(tables_.RashiKeys[p.Sign]) + QStringLiteral(" ") + QString::number(p.Years) +
                    QStringLiteral(" ") + Text("Years"));
        PrintAt(target_, dateX, Twips(y0 + d), Date(p.Start, true));
        PrintAt(target_, x, Twips(y0 + 2 * d), Text("to"));
        PrintAt(target_, dateX, Twips(y0 + 2 * d), Date(p.End, true));
        target_.SetFontBold(false);

        const int32_t subDateX = Twips(x0 + kSubPeriodDateIndent * scale_);
        for (int k = 0; k < kCharaPeriodCount; ++k) {
            const int32_t y = Twips(y0 + (3 + k) * d);
            PrintAt(target_, x, y,
                    SignCellName(lookup_, style_, p.SubSigns[k], kEnglishSignLetters));
            PrintAt(target_, subDateX, y, Date(p.SubEnds[k], false));
        }
    }

    DrawingSurface& target_;
    const PageGeometry& geometry_;
    const LanguageStyle& style_;
    TextLookup& lookup_;
    const ReferenceTables& tables_;
    const double scale_;
};

}  // namespace

void PrintCharaDashaPage(int16_t cycle, DrawingSurface& target, ReportContext& context) {
    if (!context.Lookup || !context.Chart || !context.Birth) {
        throw std::logic_error("Chara dasha without a chart, birth data or a text lookup");
    }
    const BirthData& birth = *context.Birth;
    const double birthMoment = birth.BirthYear + birth.BirthMonth / 12.0 + birth.BirthDay / 360.0;
    const CharaDasha dasha = ComputeCharaDasha(*context.Chart, birthMoment, cycle);

    CharaPage page(target, context);
    page.Title();
    page.Periods(dasha);
    page.Karakas(dasha);
}

}  // namespace ostrel
