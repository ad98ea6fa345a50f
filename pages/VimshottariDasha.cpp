#include "VimshottariDasha.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ChartEngine.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "report/DateHelpers.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr int kLords = 9;
constexpr int kMahas = 10;  // the tenth maha has the birth lord again
constexpr int kMahaBlocks = 9;
constexpr int kPratyantarBlocks = 15;
constexpr int kLastPratyantarStart = 74;     // so the last antar of the tenth maha never shows
constexpr int kAntarsBeforeToday = 7;        // the pratyantar page opens this many antars early
constexpr int kBlockLines = 13;              // block pitch, lines
constexpr int kYearsProductDivisor = 14400;  // 120 x 120: three lord years to years

// Twips before scaling unless noted.
constexpr double kMahaColumnPitch = 2750;
constexpr double kPratyantarColumnPitch = 1600;
constexpr double kTextIndent = 350;
constexpr double kDateEdge = 1250;  // from the text column
constexpr double kRuleLength = 1350;
constexpr double kLowerLineDrop = 15;  // lines 2 and 4; scaled on the pratyantar page only
constexpr double kShortDateDrop = 30;
constexpr double kNameGap = 60;  // the least blank between a lord's name and its date
constexpr double kRuleDrop = 1;  // unscaled
// Twips, scaled: the least distance from a text's ink to the middle of the thin rule under it.
constexpr double kRuleClearance = 25;

int NextLord(int lord, int steps) {
    const int next = lord + steps;
    return next > kLords - 1 ? next - kLords : next;
}

// The fields of a date text "DD-MM-YYYY" (or "DD-MM-YY") joined by the dash glyph. The dash
// glyph may be longer than one character, so the fields are found by it, not by position.
struct DateFields {
    std::string Day, Month, Year;
};

std::optional<DateFields> SplitDate(const std::string& text, std::string_view dash) {
    if (dash.empty()) return std::nullopt;
    const size_t first = text.find(dash);
    if (first == std::string::npos) return std::nullopt;
    const size_t second = text.find(dash, first + dash.size());
    if (second == std::string::npos) return std::nullopt;
    return DateFields{text.substr(0, first),
                      text.substr(first + dash.size(), second - first - dash.size()),
                      text.substr(second + dash.size())};
}

// The leading integer of a field, 0 when there is none.
int FieldNumber(const std::string& field) {
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

struct BirthPeriod {
    int Lord = 0;        // VimshottariOrder
    double Elapsed = 0;  // years of the birth maha gone at birth
    double Balance = 0;  // years of it still to run
};

BirthPeriod ComputeBirthPeriod(double moonLongitude, const ReferenceTables& tables) {
    const double q = Frac(moonLongitude / 120) * 9;
    BirthPeriod p;
    p.Lord = std::clamp(static_cast<int>(std::floor(q)), 0, kLords - 1);
    p.Elapsed = tables.DashaYears[p.Lord] * Frac(q);
    p.Balance = tables.DashaYears[p.Lord] - p.Elapsed;
    return p;
}

// Antars are also counted on one running scale, maha x 9 + antar.
struct Periods {
    // End texts "DD-MM-YYYY", or the dash glyph alone for a pratyantar over before birth.
    std::array<std::array<std::array<std::string, kLords>, kLords>, kMahas> PratyantarEnd;
    int CurrentAntar = -1;     // the first whose end falls in today's month or later
    int FirstAliveAntar = -1;  // the one running at birth

    const std::string& AntarEnd(int number) const {
        return PratyantarEnd[number / kLords][number % kLords][kLords - 1];
    }
    const std::string& MahaEnd(int maha) const {
        return PratyantarEnd[maha][kLords - 1][kLords - 1];
    }
};

Periods ComputePeriods(const BirthPeriod& birthPeriod, double birthMoment,
                       const std::optional<CivilDate>& today, const ReferenceTables& tables,
                       const std::string& dash) {
    Periods periods;
    double running = birthMoment - birthPeriod.Elapsed;
    for (int m = 0; m < kMahas; ++m) {
        const int mahaLord = NextLord(birthPeriod.Lord, m);
        for (int a = 0; a < kLords; ++a) {
            const int antarLord = NextLord(mahaLord, a);
            const int antarNumber = m * kLords + a;
            for (int p = 0; p < kLords; ++p) {
                const int lord = NextLord(antarLord, p);
                const auto product =
                    static_cast<int16_t>(tables.DashaYears[mahaLord] *
                                         tables.DashaYears[antarLord] * tables.DashaYears[lord]);
                running += static_cast<double>(product) / kYearsProductDivisor;
                std::string& end = periods.PratyantarEnd[m][a][p];
                if (running < birthMoment) {
                    end = dash;
                    continue;
                }
                end = DecimalYearToDateText(running, true, dash);
                if (periods.FirstAliveAntar < 0) periods.FirstAliveAntar = antarNumber;
                if (periods.CurrentAntar < 0 && today) {
                    const std::optional<DateFields> f = SplitDate(end, dash);
                    const int endYear = f ? FieldNumber(f->Year) : 0;
                    const int endMonth = f ? FieldNumber(f->Month) : 0;
                    if (endYear > today->Year ||
                        (endYear == today->Year && endMonth >= today->Month)) {
                        periods.CurrentAntar = antarNumber;
                    }
                }
            }
        }
    }
    return periods;
}

// "DD-MM-YY" of an end text, or the dash glyph of a period over before birth.
std::string ShortForm(const std::string& end, const std::string& dash) {
    const std::optional<DateFields> f = SplitDate(end, dash);
    if (!f) return end;
    const std::string& y = f->Year;
    return f->Day + dash + f->Month + dash + (y.size() > 2 ? y.substr(2, 2) : y);
}

int PratyantarPageStart(const Periods& periods) {
    int c = periods.CurrentAntar;
    if (c >= kAntarsBeforeToday) c -= kAntarsBeforeToday;
    if (c <= periods.FirstAliveAntar) c = periods.FirstAliveAntar;
    return std::min(c, kLastPratyantarStart);
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

class DashaPage {
  public:
    DashaPage(DrawingSurface& target, ReportContext& context, const ReferenceTables& tables)
        : target_(target),
          geometry_(context.Geometry),
          style_(context.Style),
          lookup_(*context.Lookup),
          tables_(tables),
          scale_(context.Geometry.OutputScale),
          lineHeight_(context.Style.LineHeight) {
        for (int lord = 0; lord < kLords; ++lord) {
            lordNames_[lord] = Text(QString::fromLatin1(tables_.DashaLordNames[lord]));
        }
    }

    QString Text(const QString& key) { return lookup_.LookupText(key); }
    const QString& LordText(int lord) const { return lordNames_[lord]; }

    QString BalanceText(const BirthPeriod& birth) {
        const std::optional<DateFields> f = SplitDate(
            DecimalYearToDateText(birth.Balance, false, style_.GlyphDash), style_.GlyphDash);
        int years = f ? FieldNumber(f->Year) : 0;
        int months = f ? FieldNumber(f->Month) : 0;
        const int days = f ? FieldNumber(f->Day) : 0;
        // A balance under one month reads as month 12 of the year before year 0.
        if (years < 0) {
            years = 0;
            months = 0;
        }
        const QString blank = QStringLiteral(" ");
        return LordText(birth.Lord) + blank + QString::number(years) + blank + Text("Years") +
               blank + QString::number(months) + blank + Text("_Month") + blank +
               QString::number(days) + blank + Text("DAYS");
    }

    void MahaPage(const BirthPeriod& birth, const Periods& periods, const QString& balance,
                  const QString& birthDate) {
        auto y = static_cast<int16_t>(RoundHalfEven(target_.CurrentY()));
        PrintPageTitle(Text("VIMS"), target_, y, geometry_, style_);
        PrintAt(target_, static_cast<int32_t>(RoundHalfEven(geometry_.LeftMarginTw)), y,
                Text("Bhogya") + QStringLiteral(" ") + Q(style_.GlyphColon) + QStringLiteral(" ") +
                    balance);
        const double top0 = target_.CurrentY();

        for (int m = 0; m < kMahaBlocks; ++m) {
            const int row = m / 3;
            const int column = m % 3;
            const double x0 = (column * kMahaColumnPitch + geometry_.LeftMarginTw) * scale_;
            const double y0 = top0 + row * kBlockLines * lineHeight_;
            const int mahaLord = NextLord(birth.Lord, m);
            const QString start = m == 0 ? birthDate : Q(periods.MahaEnd(m - 1));
            BlockHead(x0, y0, column == 0, kLowerLineDrop,
                      LordText(mahaLord) + QStringLiteral(" ") + Q(style_.GlyphOpenParen) +
                          QString::number(tables_.DashaYears[mahaLord]) + QStringLiteral(" ") +
                          Text("YEARS") + Q(style_.GlyphCloseParen),
                      start, Q(periods.MahaEnd(m)), LordText(mahaLord));
            for (int a = 0; a < kLords; ++a) {
                BlockRow(x0, y0, a + 3, kLowerLineDrop, LordText(NextLord(mahaLord, a)),
                         Q(ShortForm(periods.AntarEnd(m * kLords + a), style_.GlyphDash)));
            }
        }
    }

    void PratyantarPage(const BirthPeriod& birth, const Periods& periods,
                        const QString& birthDate) {
        auto y = static_cast<int16_t>(RoundHalfEven(target_.CurrentY()));
        PrintPageTitle(Text("VIMS") + QStringLiteral(" ") + Text("PRATYANTAR"), target_, y,
                       geometry_, style_);
        const double top0 = target_.CurrentY() + lineHeight_;

        const int first = PratyantarPageStart(periods);
        for (int i = 0; i < kPratyantarBlocks; ++i) {
            const int antar = first + i;
            const int row = i / 5;
            const int column = i % 5;
            const double x0 = geometry_.LeftMarginTw + column * kPratyantarColumnPitch * scale_;
            const double y0 = top0 + row * kBlockLines * lineHeight_;
            const int mahaLord = NextLord(birth.Lord, antar / kLords);
            const int antarLord = NextLord(mahaLord, antar % kLords);
            // The first block starts where the antar before it ended, or at birth when that
            // antar was over before it.
            QString start = birthDate;
            if (antar > 0 && periods.AntarEnd(antar - 1) != style_.GlyphDash) {
                start = Q(periods.AntarEnd(antar - 1));
            }
            BlockHead(x0, y0, column == 0, kLowerLineDrop * scale_,
                      LordText(mahaLord) + QStringLiteral(" ") + Q(style_.GlyphDash) +
                          QStringLiteral(" ") + LordText(antarLord),
                      start, Q(periods.AntarEnd(antar)), LordText(antarLord));
            const auto& ends = periods.PratyantarEnd[antar / kLords][antar % kLords];
            for (int p = 0; p < kLords; ++p) {
                BlockRow(x0, y0, p + 3, kLowerLineDrop * scale_, LordText(NextLord(antarLord, p)),
                         Q(ShortForm(ends[p], style_.GlyphDash)));
            }
        }
    }

  private:
    double TextColumn(double x0) const { return RoundHalfEven(x0 + kTextIndent * scale_); }

    // Line j of a block; lines 2 and 4 sit lower by gap.
    double LineY(double y0, int j, double gap) const {
        return y0 + j * lineHeight_ + (j == 2 || j == 4 ? gap : 0);
    }

    void PrintText(double x, double y, const QString& text) {
        target_.SetCurrentX(x);
        target_.SetCurrentY(y);
        target_.Print(text);
    }

    void PrintRight(double xi, double y, const QString& text) {
        PrintText(xi + kDateEdge * scale_ - target_.TextWidth(text), y, text);
    }

    // A rule between two lines of text at y, moved down or up where the ink of the line above
    // or below would come close to it (half way between them when both would).
    void RuleBetween(double xi, double y, const QString& above, double aboveY, const QString& below,
                     double belowY) {
        const double clear = kRuleClearance * scale_;
        const double lowest = aboveY + target_.InkBounds(above).bottom() + clear;
        const double highest = belowY + target_.InkBounds(below).top() - clear;
        y = lowest <= highest ? std::clamp(y, lowest, highest) : (lowest + highest) / 2;
        target_.DrawLine(xi, y, xi + kRuleLength * scale_, y);
    }

    // Lines 0 to 2: the period's name, its start and its end, each underlined below; the first
    // sub-period's lord follows on line 3.
    void BlockHead(double x0, double y0, bool labels, double gap, const QString& name,
                   const QString& start, const QString& end, const QString& firstLord) {
        const double xi = TextColumn(x0);
        if (labels) {
            PrintText(x0, LineY(y0, 1, gap), Text("FROM"));
            PrintText(x0, LineY(y0, 2, gap), Text("TO"));
        }
        PrintText(xi, LineY(y0, 0, gap), name);
        RuleBetween(xi, y0 + lineHeight_ + kRuleDrop, name, LineY(y0, 0, gap), start,
                    LineY(y0, 1, gap));
        PrintRight(xi, LineY(y0, 1, gap), start);
        PrintRight(xi, LineY(y0, 2, gap), end);
        RuleBetween(xi, y0 + 3 * lineHeight_ + kRuleDrop, end, LineY(y0, 2, gap), firstLord,
                    LineY(y0, 3, gap));
    }

    // Lines 3 to 11: a sub-period's lord and its end in the short form.
    void BlockRow(double x0, double y0, int j, double gap, const QString& lord,
                  const QString& end) {
        const double xi = TextColumn(x0);
        // A long lord's name is made to end a blank before the date.
        const double dateX = xi + kDateEdge * scale_ - target_.TextWidth(end);
        target_.SetCurrentX(xi);
        target_.SetCurrentY(LineY(y0, j, gap));
        PrintWithin(target_, lord, dateX - xi - kNameGap * scale_);
        PrintRight(xi, y0 + j * lineHeight_ + kShortDateDrop * scale_, end);
    }

    DrawingSurface& target_;
    const PageGeometry& geometry_;
    const LanguageStyle& style_;
    TextLookup& lookup_;
    const ReferenceTables& tables_;
    const double scale_;
    const double lineHeight_;
    std::array<QString, kLords> lordNames_;  // by VimshottariOrder
};

}  // namespace

QString PrintVimshottariDasha(DrawingSurface& target, double day, double month, double year,
                              int16_t mahaPage, bool& balanceOnly, ReportContext& context) {
    if (!context.Lookup || !context.Chart) {
        throw std::logic_error("Vimshottari dasha without a chart or a text lookup");
    }
    const ReferenceTables& tables = GetReferenceTables();
    const std::string& dash = context.Style.GlyphDash;
    DashaPage page(target, context, tables);

    const BirthPeriod birth = ComputeBirthPeriod(context.Chart->PlanetLongitudes[kMoon], tables);
    const QString balance = page.BalanceText(birth);
    if (balanceOnly) return balance;

    const double birthMoment = year + month / 12 + day / 360;
    std::optional<CivilDate> today;
    if (context.Today) today = context.Today();
    const Periods periods = ComputePeriods(birth, birthMoment, today, tables, dash);

    const QString birthDate =
        Q(DmyDateText(CivilDate{static_cast<int32_t>(year), static_cast<int16_t>(month),
                                static_cast<int16_t>(day)},
                      dash));
    if (mahaPage != 0) {
        page.MahaPage(birth, periods, balance, birthDate);
    } else {
        page.PratyantarPage(birth, periods, birthDate);
    }
    return QString();
}

}  // namespace ostrel
