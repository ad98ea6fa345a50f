#include "AshtakvargaPage.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/Ashtakvarga.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "report/PrintPrimitives.h"
#include "report/SignCellName.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

// Twips before scaling, from the left margin.
constexpr double kFirstCellOffset = 600;
constexpr double kCellPitch = 550;
constexpr double kFirstPindaOffset = 1650;
constexpr double kPindaPitch = 900;
constexpr int kEnglishHeaderLength = 4;  // English heads are cut to fit the cell pitch
constexpr double kTitleGapLines = 1.25;

class AshtakvargaPage {
  public:
    AshtakvargaPage(DrawingSurface& target, ReportContext& context)
        : target_(target),
          context_(context),
          lookup_(*context.Lookup),
          tables_(GetReferenceTables()),
          scale_(context.Geometry.OutputScale),
          left_(context.Geometry.LeftMarginTw) {}

    void Draw(const AshtakvargaResult& result) {
        y_ = static_cast<int16_t>(RoundHalfEven(context_.Geometry.TopMarginTw * scale_));
        Title(Text("Ashtak"));
        PrintTable(result.Benefics);

        Gap();
        Title(Text("Trikon"));
        PrintTable(result.Trikona);

        Gap();
        Title(Text("Ekadh"));
        PrintTable(result.Ekadhipatya);

        Gap();
        Title(Text("SHODHYA") + QLatin1Char(' ') + Text("PINDA"));
        PrintPindas(result.Pindas);
    }

  private:
    QString Text(const char* key) { return lookup_.LookupText(QString::fromLatin1(key)); }

    double CellX(int column) const {
        return (left_ + kFirstCellOffset + kCellPitch * column) * scale_;
    }

    void Title(const QString& title) {
        PrintPageTitle(title, target_, y_, context_.Geometry, context_.Style);
    }

    void Gap() {
        y_ = static_cast<int16_t>(y_ + RoundHalfEven(context_.Style.LineHeight * kTitleGapLines));
    }

    void PrintItalicAt(double x, const QString& text, bool italic) {
        target_.SetFontItalic(italic);
        target_.SetCurrentX(x);
        target_.SetCurrentY(y_);
        target_.Print(text);
        target_.SetFontItalic(false);
    }

    void NextLine() { y_ = static_cast<int16_t>(y_ + context_.Style.LineHeight); }

    // The table at y_, leaving y_ one line under its last row.
    void PrintTable(const AshtakvargaTable& table) {
        for (int i = 0; i < kAshtakvargaTotalColumn; ++i) {
            PrintItalicAt(CellX(i),
                          SignCellName(lookup_, context_.Style, i + 1, kEnglishHeaderLength),
                          false);
        }
        QString total = Text("TOTAL");
        if (!context_.Style.HindiText) total = total.left(kEnglishHeaderLength);
        PrintItalicAt(CellX(kAshtakvargaTotalColumn), total, true);
        NextLine();

        for (int r = 0; r <= kAshtakvargaTotal; ++r) {
            const bool totalRow = r == kAshtakvargaTotal;
            const QString label =
                totalRow ? Text("TOTAL")
                         : Text(tables_.PlanetNames[tables_.TraditionalToStorage[r + 2]]);
            PrintItalicAt(left_ * scale_, label, totalRow);
            for (int c = 0; c <= kAshtakvargaTotalColumn; ++c) {
                const bool totalColumn = c == kAshtakvargaTotalColumn;
                PrintItalicAt(CellX(c),
                              QString::fromStdString(PadSpaces(table[r][c], totalColumn ? 3 : 2)),
                              totalRow || totalColumn);
            }
            NextLine();
        }
    }

    // Column by column from y_, one text line per print.
    void PrintColumn(double x, const QString (&texts)[4]) {
        target_.SetCurrentY(y_);
        for (const QString& text : texts) {
            target_.SetCurrentX(x);
            target_.Print(text);
        }
    }

    void PrintPindas(const AshtakvargaPindas& pindas) {
        const QString pinda = QLatin1Char(' ') + Text("PINDA");
        const QString labels[4] = {QString(), Text("RASHI") + pinda, Text("PLANET") + pinda,
                                   Text("SHODHYA") + pinda};
        PrintColumn(left_ * scale_, labels);
        for (int p = 0; p < kAshtakvargaPlanets; ++p) {
            const auto number = [](int32_t value) {
                return QString::fromStdString(PadSpaces(value, 3));
            };
            const QString column[4] = {
                Text(tables_.PlanetKeys[tables_.TraditionalToStorage[p + 2]]),
                number(pindas.Rashi[p]), number(pindas.Graha[p]), number(pindas.Shodhya[p])};
            PrintColumn((left_ + kFirstPindaOffset + kPindaPitch * p) * scale_, column);
        }
    }

    DrawingSurface& target_;
    ReportContext& context_;
    TextLookup& lookup_;
    const ReferenceTables& tables_;
    const double scale_;
    const double left_;  // twips, unscaled
    int16_t y_ = 0;      // twips, whole
};

}  // namespace

void PrintAshtakvargaPage(DrawingSurface& target, ReportContext& context) {
    if (!context.Lookup || !context.Chart) {
        throw std::logic_error("ashtakvarga page without a chart or a text lookup");
    }
    AshtakvargaPage page(target, context);
    page.Draw(ComputeAshtakvarga(*context.Chart));
}

}  // namespace ostrel
