#include "MatchMakingReport.h"

#include <QStringList>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "engine/TextHelpers.h"
#include "predictions/AshtaKoota.h"
#include "report/JustifiedParagraph.h"
#include "report/PageFrame.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"

namespace ostrel {

const std::array<const char*, 9> kKootaLabelKeys = {
    "", "_VARNA", "_VASHYA", "TARA/DIN", "YONI", "GRAHA_MAITRI", "GANA", "BHAKUT", "NADI"};

namespace {

// Twips before scaling.
constexpr double kBelowMargin = 500;
constexpr double kParagraphIndent = 500;
constexpr double kParagraphWidth = 7000;
constexpr double kRowPitch = 500;
constexpr std::array<double, 5> kColumnX = {0, 2000, 4000, 6000, 7500};
constexpr double kKootaGap = 250;
constexpr double kKootaTextX = 2000;
constexpr double kPointsTextX = 1000;
constexpr double kPointsTextWidth = 8000;
constexpr double kPointsRightEdge = 900;  // from the left margin, never scaled
constexpr double kHindiPointsDrop = 60;   // the Hindi font's digits sit higher

constexpr int kTotalRow = kKootaCount + 1;
constexpr int kMostPoints = 36;

enum Column { kKootaColumn, kBoyColumn, kGirlColumn, kPointsColumn, kMostColumn };

int16_t Twips16(double v) {
    return static_cast<int16_t>(RoundHalfEven(v));
}

QString Latin(const char* key) {
    return QString::fromLatin1(key);
}

// Texts joined by single blanks; a braced list is looked up in its written order.
QString Joined(std::initializer_list<QString> texts) {
    return QStringList(texts).join(QLatin1Char(' '));
}

QString Number(double v) {
    return QString::fromStdString(NumberText(v));
}

class MatchReportPage {
  public:
    MatchReportPage(DrawingSurface& target, ReportContext& context)
        : target_(target),
          geometry_(context.Geometry),
          style_(context.Style),
          lookup_(*context.Lookup),
          sc_(context.Geometry.OutputScale),
          left_(context.Geometry.LeftMarginTw) {}

    void ResultTable(const AshtaKootaResult& r) {
        target_.SetFontItalic(true);
        target_.SetFontSize(style_.TextFontSize + sc_);
        target_.SetCurrentY(target_.CurrentY() + kBelowMargin * sc_);
        Paragraph(Match("MATCHGEN"));
        target_.SetFontSize(style_.TextFontSize - sc_);
        target_.SetFontItalic(false);
        Title(MatchChart());

        const double y0 = target_.CurrentY();
        const auto rowY = [&](int row) { return RoundHalfEven(y0 + kRowPitch * row * sc_); };
        target_.SetFontBold(true);
        const char* const headings[] = {"_KOOT", "_BOY", "_GIRL", "_OBTPTS", "_MAXPTS"};
        for (int c = kKootaColumn; c <= kMostColumn; ++c) Cell(c, rowY(0), Text(headings[c]));
        target_.SetFontBold(false);
        BodyFont();

        for (int k = kVarna; k <= kNadi; ++k) {
            const double y = rowY(k);
            Cell(kKootaColumn, y, Text(kKootaLabelKeys[k]));
            Cell(kBoyColumn, y, CellText(k, r.BoyCell[k]));
            Cell(kGirlColumn, y, CellText(k, r.GirlCell[k]));
            SmallEnglishFont();
            Cell(kPointsColumn, y, Number(r.Points[k]));
            Cell(kMostColumn, y, QString::number(k));
            BodyFont();
        }

        target_.SetFontBold(true);
        const double y = rowY(kTotalRow);
        Cell(kKootaColumn, y, Joined({Text("TOTAL"), Text("GUNA")}));
        SmallEnglishFont();
        Cell(kPointsColumn, y, Number(r.Total));
        Cell(kMostColumn, y, QString::number(kMostPoints));
        BodyFont();
        target_.SetFontBold(false);

        Section(Joined({MatchChart(), Text("CONSIDERATION")}));
        if (!r.BandKey.empty()) Paragraph(Match(r.BandKey.c_str()));
        if (!r.DoshaKey.empty()) Paragraph(Match(r.DoshaKey.c_str()));
        Section(Joined({Text("MANGLIK"), Text("CONSIDERATION")}));
        Paragraph(Match(r.ManglikMatchKey.c_str()));
    }

    void Interpretation(const AshtaKootaResult& r) {
        target_.SetCurrentY(target_.CurrentY() + kBelowMargin * sc_);
        Title(Joined({Text("match"), Text("consideration")}));
        const double marginX = RoundHalfEven(left_ * sc_);
        for (int k = kVarna; k <= kNadi; ++k) {
            target_.SetCurrentY(target_.CurrentY() + kKootaGap * sc_);
            const double y1 = target_.CurrentY();
            target_.SetFontSize(target_.FontSize() + sc_);
            target_.SetCurrentX(marginX);
            target_.Print(Text(kKootaLabelKeys[k]));
            target_.SetFontSize(target_.FontSize() - sc_);

            target_.SetFontItalic(true);
            target_.SetCurrentY(y1);
            Paragraph(Joined({Text(kKootaLabelKeys[k]), lookup_.LookupMatchText(KootaKey(k))}),
                      kKootaTextX);
            target_.SetFontItalic(false);
            const double y2 = target_.CurrentY();

            SmallEnglishFont();
            const QString points = InterpretPointsText(r.Points[k]);
            target_.SetCurrentX(left_ + kPointsRightEdge - target_.TextWidth(points));
            if (style_.HindiText) target_.SetCurrentY(y2 + kHindiPointsDrop * sc_);
            target_.Print(points);
            BodyFont();

            target_.SetCurrentY(y2);
            Paragraph(
                Joined({Match("prefix"), lookup_.LookupMatchText(KootaPointsKey(k, r.Points[k]))}),
                kPointsTextX, kPointsTextWidth);
        }
    }

  private:
    QString Text(const char* key) { return lookup_.LookupText(Latin(key)); }
    QString Match(const char* key) { return lookup_.LookupMatchText(Latin(key)); }

    // "MATCH" and "CHART", looked up again for every title that shows them.
    QString MatchChart() { return Joined({Text("MATCH"), Text("CHART")}); }

    // Varna, vashya, tara, graha maitri and bhakut cells are key stems; the others keys.
    QString CellText(int koota, const std::string& cell) {
        const bool isKey = koota == kYoni || koota == kGana || koota == kNadi;
        return lookup_.LookupText(QString::fromStdString(isKey ? cell : "_" + cell));
    }

    void BodyFont() {
        target_.SetFontName(QString::fromStdString(style_.TextFontName));
        target_.SetFontSize(style_.TextFontSize);
    }
    void SmallEnglishFont() {
        target_.SetFontName(QString::fromStdString(style_.EnglishFontName));
        target_.SetFontSize(style_.SmallFontSize);
    }

    void Cell(int column, double y, const QString& text) {
        target_.SetCurrentX(RoundHalfEven((left_ + kColumnX[column]) * sc_));
        target_.SetCurrentY(y);
        target_.Print(text);
    }

    void Title(const QString& title) {
        auto y = Twips16(target_.CurrentY());
        PrintPageTitle(title, target_, y, geometry_, style_);
    }

    // A titled part of the result page, with an empty line above and below its title.
    void Section(const QString& title) {
        target_.Print(QString());
        Title(title);
        target_.Print(QString());
    }

    // At the current y, from the left margin plus indent (twips before scaling).
    void Paragraph(const QString& text, double indent = kParagraphIndent,
                   double width = kParagraphWidth) {
        PrintJustifiedParagraph(Twips16(width * sc_), Twips16(left_ * sc_ + indent * sc_),
                                Twips16(target_.CurrentY()), text, target_, style_.LineHeight);
    }

    DrawingSurface& target_;
    const PageGeometry& geometry_;
    const LanguageStyle& style_;
    TextLookup& lookup_;
    const double sc_;
    const double left_;  // the left margin, twips before scaling
};

}  // namespace

QString KootaKey(int koota) {
    QString key = Latin(kKootaLabelKeys.at(koota));
    if (key.startsWith(QLatin1Char('_'))) key.remove(0, 1);
    return key;
}

QString KootaPointsKey(int koota, double points) {
    return KootaKey(koota) + QString::number(static_cast<int>(std::floor(points + 0.5)));
}

QString InterpretPointsText(double points) {
    QString text = Number(points);
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    return points >= 0 ? QLatin1Char(' ') + text : text;
}

void PrintMatchMakingReport(const SunTimes& /*girlSunTimes*/, const PanchangValues& girlPanchang,
                            DrawingSurface& target, bool interpret, ReportContext& context) {
    if (!context.Lookup || !context.Chart || !context.SecondChart) {
        throw std::logic_error("match-making report without both charts or a text lookup");
    }
    const ChartState& boy = *context.Chart;
    const auto& boySigns =
        context.SaptavargaSignsFirst ? *context.SaptavargaSignsFirst : boy.SaptavargaSigns;
    const AshtaKootaResult result =
        ComputeAshtaKoota(girlPanchang, boy, boySigns, *context.SecondChart);

    // Drawn as on the preview even when printing: the dispatcher has opened the sheet.
    PrintPageFrame(target, false, context);
    MatchReportPage page(target, context);
    if (interpret) {
        page.Interpretation(result);
    } else {
        page.ResultTable(result);
    }
}

}  // namespace ostrel
