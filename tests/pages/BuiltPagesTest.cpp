// Every page that exists, drawn for several charts in both languages with the program's own
// texts database: no text may be missing, and the table columns must not run into each other.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "PagesTestSupport.h"
#include "engine/ChartEngine.h"
#include "engine/CivilDate.h"
#include "engine/Panchang.h"
#include "pages/PageRenderersFactory.h"
#include "pages/PlanetSpashtPage.h"
#include "predictions/PredictionPagesFactory.h"
#include "report/ChartDrawing.h"
#include "report/PageDispatcher.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"
#include "report/TextGeometry.h"

namespace ostrel {
namespace {

// The codes of the horoscope preview list and of the match-making list.
const char* const kHoroscopeCodes[] = {
    "a", "b", "c", "d", "e", "f", "0",  "9",  "g",  "h",  "i",  "j", "k", "l", "m", "n", "o", "p",
    "q", "r", "s", "t", "u", "v", "p1", "p2", "p3", "r1", "r2", "w", "x", "y", "z", "1", "2", "3"};
const char* const kMatchCodes[] = {"a", "b", "c", "d", "e"};

class Report : public ProgramTextsReport {
  public:
    PageRenderers renderers;

    explicit Report(bool hindi) : ProgramTextsReport(hindi) {
        f.context.Today = [] { return CivilDate{2026, 12, 31}; };
        f.run.VarshphalYear = 2026;  // the annual pages of the year of that day
        AddChartAndTablePages(renderers);
        AddPredictionPages(renderers);
    }

    // The "Not Found:" messages shown since the last call, each after the name of the page.
    QStringList MissingTexts(const QString& page = QString()) {
        QStringList missing;
        const std::vector<QString> shown = texts.Dialogs().MessageTexts();
        for (size_t i = seen_; i < shown.size(); ++i) {
            if (shown[i].startsWith("Not Found:")) missing << page + shown[i];
        }
        seen_ = shown.size();
        return missing;
    }

  private:
    size_t seen_ = 0;
};

// Every page of both lists for every sample birth and a crowded one in both languages; the
// births alternate between the two chart styles.
struct DrawnPage {
    std::string name;
    std::unique_ptr<RecordingSurface> surface;
};
struct DrawnPages {
    std::vector<DrawnPage> pages;
    QStringList missing;  // the "Not Found:" messages, each after the name of its page
};

const DrawnPages& AllPages() {
    static const DrawnPages drawn = [] {
        DrawnPages all;
        std::vector<BirthData> births = SampleBirths();
        // Eight bodies in Makar, the sign after the Lagna's.
        BirthData crowded = births.front();  // Delhi
        crowded.NativeName = "Delhi 1962";
        std::tie(crowded.BirthDay, crowded.BirthMonth, crowded.BirthHour, crowded.BirthMinute) =
            std::tuple<int16_t, int16_t, int16_t, int16_t>{5, 2, 5, 30};
        crowded.BirthYear = 1962;
        births.push_back(crowded);
        std::vector<ChartState> charts(births.size());
        std::vector<SunTimes> sunTimes(births.size());
        std::vector<PanchangValues> panchang(births.size());
        for (size_t i = 0; i < births.size(); ++i) {
            ComputeBirthChart(births[i], charts[i]);
            sunTimes[i] = ComputeSunriseSunset(births[i], charts[i]);
            panchang[i] = ComputePanchang(charts[i]);
        }
        for (const bool hindi : {false, true}) {
            Report report(hindi);
            ReportContext& context = report.f.context;
            const auto draw = [&](const char* code, size_t person) {
                auto s = std::make_unique<RecordingSurface>();
                PrintReportPage(*s, code, false, context, report.renderers);
                const std::string name = births[person].NativeName +
                                         (hindi ? " Hindi" : " English") +
                                         (context.MatchMode ? " match " : " page ") + code;
                all.missing << report.MissingTexts(QString::fromStdString(name) + ": ");
                all.pages.push_back({name, std::move(s)});
            };
            for (size_t i = 0; i < births.size(); ++i) {
                const size_t girl = (i + 1) % births.size();
                context.Birth = &births[i];
                context.Chart = &charts[i];
                context.SecondBirth = &births[girl];
                context.SecondChart = &charts[girl];
                context.SecondSunTimes = &sunTimes[girl];
                context.SecondPanchang = &panchang[girl];
                context.ChartStyle = i % 2 == 0 ? kNorthIndianChart : kSouthIndianChart;
                context.MatchMode = false;
                for (const char* code : kHoroscopeCodes) draw(code, i);
                context.MatchMode = true;
                for (const char* code : kMatchCodes) draw(code, i);
            }
        }
        return all;
    }();
    return drawn;
}

// Every page drawn once for both checks, drawing them all being the costly part.
TEST(BuiltPages, EveryPageFindsAllItsTextsAndKeepsThemOffTheLinesAndEachOther) {
    const DrawnPages& drawn = AllPages();
    size_t printed = 0;
    for (const DrawnPage& page : drawn.pages) printed += page.surface->Texts().empty() ? 0 : 1;
    EXPECT_GE(printed, 2 * 2 * SampleBirths().size());  // the two planet pages of each chart
    EXPECT_EQ(drawn.missing, QStringList());

    // A visible gap: between two texts side by side, clearly more than the blank between the
    // words of one name (about 50 twips), so that two columns never read as one text; between
    // ink and a line, half a point.
    constexpr double kTextGap = 65;
    constexpr double kLineClearance = 10;
    TextBoxes boxes;
    std::vector<std::string> faults;
    for (const DrawnPage& page : drawn.pages) {
        for (const std::string& f : TextsOnLines(*page.surface, boxes, kLineClearance)) {
            faults.push_back(page.name + ": " + f);
        }
        for (const std::string& f : TextsRunTogether(*page.surface, boxes, kTextGap)) {
            faults.push_back(page.name + ": " + f);
        }
    }
    std::string listed;
    for (const std::string& f : faults) listed += "\n" + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << listed;
}

TEST(BuiltPages, PlanetTableColumnsDoNotOverlap) {
    // A text must end this far before the next column begins (a blank in the body font).
    constexpr double kGap = 40;
    const std::vector<BirthData> births = SampleBirths();
    for (const bool hindi : {false, true}) {
        Report report(hindi);
        TextLookup& lookup = report.texts.Lookup();
        for (const BirthData& birth : births) {
            ChartState chart;
            ComputeBirthChart(birth, chart);
            report.f.context.Birth = &birth;
            report.f.context.Chart = &chart;
            for (const int16_t kind : {kNirayanaKind, kSayanaKind}) {
                SCOPED_TRACE(birth.NativeName + (hindi ? " Hindi" : " English") +
                             (kind == kNirayanaKind ? " Nirayana" : " Sayana"));
                RecordingSurface s;
                PrintPlanetSpashtPage(s, kind, false, report.f.context);
                const QString title =
                    lookup.LookupText(kind == kNirayanaKind ? "NIRYANABHAV" : "SAYANBHAV") + " " +
                    lookup.LookupText("SPASHT");
                const SpashtRecord page = ParseSpashtPage(s, title);
                // The last column must end inside the page's right margin of half an inch.
                const double pageRight = report.f.geometry.PageWidth - 720;
                const auto check = [&](const std::array<RecordedText, 8>& row) {
                    for (int c = 0; c < 8; ++c) {
                        const double limit = c < 7 ? row[c + 1].X - kGap : pageRight;
                        EXPECT_LE(row[c].X + row[c].Width, limit)
                            << "column " << c + 1 << " '" << row[c].Text.toStdString() << "'";
                    }
                };
                check(page.headers);
                for (const auto& row : page.cells) check(row);
                EXPECT_LE(page.title.X + page.title.Width, pageRight);
            }
        }
        EXPECT_EQ(report.MissingTexts(), QStringList());
    }
}

}  // namespace
}  // namespace ostrel
