#include "YoginiDasha.h"

#include <QHash>
#include <QString>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/ChartEngine.h"
#include "engine/TextHelpers.h"
#include "report/DateHelpers.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

struct Yogini {
    const char* Name;  // also its dictionary key
    int Years;
};

constexpr int kYoginiCount = 8;
constexpr std::array<Yogini, kYoginiCount> kYoginis = {{{"Mangla", 1},
                                                        {"Pingla", 2},
                                                        {"Dhanya", 3},
                                                        {"Bhramari", 4},
                                                        {"Bhadrika", 5},
                                                        {"Ulka", 6},
                                                        {"Sidha", 7},
                                                        {"Sankata", 8}}};
constexpr double kCycleYears = 36;
constexpr double kCycleYearsSquared = 1296;  // maha x antar x pratyantar years to years

constexpr int kMahasPerPage = 15;
constexpr int kMahaColumns = 5;
constexpr int kAntarPageMahas = 36;
constexpr int kAntarBlocks = 32;
constexpr int kAntarColumns = 8;

// Twips before scaling.
constexpr double kMahaColumnPitch = 1800;
constexpr double kMahaRowPitch = 4000;
constexpr double kMahaDateIndent = 300;
constexpr double kAntarDateIndent = 650;
constexpr double kAntarColumnPitch = 1100;
constexpr double kAntarRowPitch = 3000;
constexpr double kPratyantarDateIndent = 500;

int YoginiAfter(int yogini, int steps) {
    return (yogini + steps) % kYoginiCount;
}

double Years(int yogini) {
    return kYoginis[yogini].Years;
}

struct BirthYogini {
    int Yogini = 0;      // of the maha running at birth
    double Elapsed = 0;  // years of that maha gone at birth
};

BirthYogini ComputeBirthYogini(double moonLongitude) {
    const double nakshatras = moonLongitude * 3 / 40;  // 13 deg 20 min each
    const double nakshatra = std::floor(nakshatras + 1);
    BirthYogini b;
    b.Yogini = static_cast<int>(RealMod(nakshatra + 2, kYoginiCount));
    b.Elapsed = Years(b.Yogini) * Frac(nakshatras);
    return b;
}

int32_t Twips(double v) {
    return static_cast<int32_t>(RoundHalfEven(v));
}

class YoginiPage {
  public:
    YoginiPage(DrawingSurface& target, ReportContext& context, double birthMoment)
        : target_(target),
          geometry_(context.Geometry),
          style_(context.Style),
          lookup_(*context.Lookup),
          scale_(context.Geometry.OutputScale),
          hindi_(context.Style.HindiText),
          birthMoment_(birthMoment) {}

    // The title; returns the y under it.
    double Title() {
        auto y = static_cast<int16_t>(RoundHalfEven(target_.CurrentY()));
        PrintPageTitle(Text("Yogini Dasha"), target_, y, geometry_, style_);
        return target_.CurrentY();
    }

    // Mahas from the one running at birth, which began at mahaStart; the second page walks
    // through the first fifteen without printing them.
    void MahaPage(const BirthYogini& birth, double mahaStart, double top, bool secondPage) {
        const int first = secondPage ? kMahasPerPage : 0;
        double t = mahaStart;
        QString start = Date(birthMoment_, true);
        for (int k = 0; k < first + kMahasPerPage; ++k) {
            const int maha = YoginiAfter(birth.Yogini, k);
            const double ym = Years(maha);
            const bool shown = k >= first;
            const int i = k - first;
            const int32_t x =
                Twips((kMahaColumnPitch * (i % kMahaColumns) + geometry_.LeftMarginTw) * scale_);
            int32_t y = Twips(top + (i / kMahaColumns) * kMahaRowPitch * scale_);
            const int32_t dateX = Twips(x + kMahaDateIndent * scale_);
            if (shown) {
                target_.SetFontBold(true);
                PrintAt(target_, x, y,
                        Text(kYoginis[maha].Name) + QStringLiteral(" ") +
                            QString::number(kYoginis[maha].Years) + Text("Years"));
                y += style_.LineHeight;
                PrintAt(target_, dateX, y, start);
                y += style_.LineHeight;
                PrintAt(target_, dateX, y, Date(t + ym, true));
                y += style_.LineHeight;
                target_.SetFontBold(false);
            }
            for (int a = 0; a < kYoginiCount; ++a) {
                const int antar = YoginiAfter(maha, a);
                t += ym * Years(antar) / kCycleYears;
                if (!shown) continue;
                const QString name = Text(kYoginis[antar].Name);
                PrintAt(target_, x, y, hindi_ ? name : name.left(4));
                if (t >= birthMoment_) {
                    PrintAt(target_, Twips(x + kAntarDateIndent * scale_), y, Date(t, false));
                }
                y += style_.LineHeight;
            }
            start = Date(t, true);
        }
    }

    // Up to 32 antars, of the first 36 mahas, from the first one ending at from or later.
    void AntarPage(const BirthYogini& birth, double mahaStart, double top, double from) {
        const double smaller = hindi_ ? 2 : 1;  // points below the body font
        // The body font less the same points scaled, so that adding them back restores it.
        target_.SetFontSize(target_.FontSize() - smaller * scale_);
        int count = 0;
        double t = mahaStart;
        for (int k = 0; k < kAntarPageMahas && count < kAntarBlocks; ++k) {
            const int maha = YoginiAfter(birth.Yogini, k);
            for (int a = 0; a < kYoginiCount; ++a) {
                const int antar = YoginiAfter(maha, a);
                const double end = t + Years(maha) * Years(antar) / kCycleYears;
                if (end < from) {
                    t = end;
                    continue;
                }
                if (++count > kAntarBlocks) break;
                AntarBlock(count - 1, maha, antar, t, end, top);
                t = end;
            }
        }
        target_.SetFontSize(target_.FontSize() + smaller * scale_);
    }

  private:
    // The texts found are kept for the page: its cells name the same eight yoginis some three
    // hundred times, and every lookup is a query. A key not found is sought, and told, again.
    QString Text(const char* key) {
        const QString name = QString::fromLatin1(key);
        const auto kept = texts_.constFind(name);
        if (kept != texts_.constEnd()) return *kept;
        const QString text = lookup_.LookupText(name);
        if (!text.isEmpty()) texts_.insert(name, text);
        return text;
    }

    QString Date(double decimalYear, bool fullYear) const {
        return QString::fromStdString(
            DecimalYearToDateText(decimalYear, fullYear, style_.GlyphDash));
    }

    // Prints at x on the current y, which then moves one line of the current font down.
    void PrintLine(int32_t x, const QString& text) {
        PrintAt(target_, x, Twips(target_.CurrentY()), text);
    }

    // One antar in block `index` (reading order): its heading, start and end, then its eight
    // pratyantars with their ends ("DD-MM") where they end at or after birth.
    void AntarBlock(int index, int maha, int antar, double start, double end, double top) {
        const int32_t x =
            Twips((index % kAntarColumns * kAntarColumnPitch + geometry_.LeftMarginTw) * scale_);
        const int32_t y = Twips(top + (index / kAntarColumns) * kAntarRowPitch * scale_);
        target_.SetFontBold(true);
        const QString antarName = Text(kYoginis[antar].Name);
        const QString heading = hindi_ ? Text(kYoginis[maha].Name) + QStringLiteral(" ") + antarName
                                       : QString::fromLatin1(kYoginis[maha].Name).left(3) +
                                             QStringLiteral(" ") + antarName.left(3);
        PrintAt(target_, x, y, heading);

        target_.SetFontSize((style_.TextFontSize - (hindi_ ? 3 : 2)) * scale_);
        PrintLine(x, Date(start, true));
        PrintLine(x, Date(end, true));

        target_.SetFontSize((style_.TextFontSize - (hindi_ ? 2 : 1)) * scale_);
        target_.SetFontBold(false);
        const double ym = Years(maha);
        const double ya = Years(antar);
        double t = start;
        for (int p = 0; p < kYoginiCount; ++p) {
            const int pratyantar = YoginiAfter(antar, p);
            t += ym * ya * Years(pratyantar) / kCycleYearsSquared;
            const QString name = Text(kYoginis[pratyantar].Name);
            const int32_t lineY = Twips(target_.CurrentY());
            PrintAt(target_, x, lineY, hindi_ ? name : name.left(3));
            if (t >= birthMoment_) {
                // "DD-MM": day and month are always two digits each.
                const std::string date = DecimalYearToDateText(t, false, style_.GlyphDash);
                PrintAt(target_, Twips(x + kPratyantarDateIndent * scale_), lineY,
                        QString::fromStdString(date.substr(0, 4 + style_.GlyphDash.size())));
            }
        }
    }

    DrawingSurface& target_;
    const PageGeometry& geometry_;
    const LanguageStyle& style_;
    TextLookup& lookup_;
    QHash<QString, QString> texts_;
    const double scale_;
    const bool hindi_;
    const double birthMoment_;  // decimal year
};

}  // namespace

void PrintYoginiDasha(DrawingSurface& target, double day, double month, double year, int16_t mode,
                      ReportContext& context) {
    if (!context.Lookup || !context.Chart) {
        throw std::logic_error("Yogini dasha without a chart or a text lookup");
    }
    const double birthMoment = year + month / 12 + day / 360;
    const BirthYogini birth = ComputeBirthYogini(context.Chart->PlanetLongitudes[kMoon]);
    const double mahaStart = birthMoment - birth.Elapsed;

    YoginiPage page(target, context, birthMoment);
    const double top = page.Title();
    if (mode == kYoginiAntarPage) {
        page.AntarPage(birth, mahaStart, top, context.YoginiStart);
    } else {
        page.MahaPage(birth, mahaStart, top, mode == kYoginiMahaPage2);
    }
}

}  // namespace ostrel
