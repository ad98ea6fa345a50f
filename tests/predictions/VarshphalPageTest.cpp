// The annual chart pages on the recording surface with the program's own texts. The native is
// born 15-08-1975 09:35 at Delhi (Moon in Anuradha, Lagna in Kanya); for 2025 the annual moment
// is 14-08-2025 29:13:06 (hand reckoning: 62 whole days and 19.635 h on, Friday + 6 =
// Thursday), which is 15-08-2025 05:13:06, the moment the expected annual chart is computed for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ChartEngine.h"
#include "engine/Panchang.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "pages/PagesTestSupport.h"
#include "predictions/MuddaDasha.h"
#include "predictions/PredictionPagesFactory.h"
#include "predictions/VarshphalPage.h"
#include "report/DateHelpers.h"
#include "report/PageDispatcher.h"
#include "report/PageFrame.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"
#include "report/TextsFixture.h"

namespace ostrel {
namespace {

constexpr double kTolerance = 0.01;  // twips

struct AnnualRun {
    ProgramTextsReport report;
    BirthData birth = SampleBirths()[0];
    ChartState chart;
    ChartState expectedAnnual;  // computed here for the annual moment on its civil date
    RecordingSurface s;

    explicit AnnualRun(bool hindi, int16_t year = 2025) : report(hindi) {
        ComputeBirthChart(birth, chart);
        BirthData annual = birth;
        annual.BirthDay = 15;
        annual.BirthHour = 5;
        annual.BirthMinute = 13;
        annual.BirthSecond = 6;
        annual.BirthYear = 2025;
        ComputeBirthChart(annual, expectedAnnual);
        report.f.run.VarshphalYear = year;
        report.f.context.Birth = &birth;
        report.f.context.Chart = &chart;
    }

    ReportContext& Context() { return report.f.context; }
    QString Text(const char* key) { return report.texts.Lookup().LookupText(key); }
    QStringList Messages() {
        QStringList m;
        for (const auto& shown : report.texts.Dialogs().shown) m << shown.text;
        return m;
    }
    void Draw(int16_t page) { PrintVarshphalPage(s, false, page, Context()); }
};

const RecordedText* Find(const RecordingSurface& s, const QString& prefix) {
    for (const RecordedText& t : s.Texts()) {
        if (t.Text.startsWith(prefix)) return &t;
    }
    return nullptr;
}

TEST(VarshphalPage, PageOneShowsTheAnnualMomentChartAndMuntha) {
    AnnualRun run(false);
    const auto natal = run.chart.PlanetLongitudes;
    run.Draw(1);

    // The planet table is the annual chart's.
    const SpashtRecord table = ParseSpashtPage(run.s, "Nirayana Longitudes");
    EXPECT_EQ(table.cells[1][2].Text.toStdString(),
              FormatDegreesInSign(run.expectedAnnual.PlanetLongitudes[kSun], ":"));
    EXPECT_EQ(table.cells[0][2].Text.toStdString(),
              FormatDegreesInSign(run.expectedAnnual.HouseCusps[1], ":"));
    EXPECT_EQ(table.cells[2][2].Text.toStdString(),
              FormatDegreesInSign(run.expectedAnnual.PlanetLongitudes[kMoon], ":"));

    const int16_t tithi = ComputePanchang(run.expectedAnnual)[1];
    const char* tithiKey = tithi % 15 != 0 ? GetReferenceTables().TithiKeys[tithi % 15]
                           : tithi == 15   ? "_Purnima"
                                           : "_Amavasya";
    const QString titleText = "Varshphal (2025  14-08-2025 29:13:06 " + run.Text(tithiKey) + ")";
    const RecordedText* title = Find(run.s, "Varshphal (");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text, titleText);
    EXPECT_TRUE(title->Bold);
    EXPECT_TRUE(title->Underline);
    EXPECT_NEAR(title->X + title->Width / 2, 11904 / 2.0, 1);
    EXPECT_GT(title->Y, table.footnote.Y);

    // The chart one title advance lower, its box 5500 wide centred on the page (the frame's
    // outer strokes lie 20 design twips inside the box).
    const RecordedText* chartTitle = Find(run.s, "Annual Chart");
    ASSERT_NE(chartTitle, nullptr);
    EXPECT_NEAR(chartTitle->Y, title->Y + std::floor(250 * 1.25), kTolerance);
    ASSERT_FALSE(run.s.Lines().empty());
    double left = 1e9, right = -1e9, bottom = -1e9;
    for (const RecordedLine& l : run.s.Lines()) {
        left = std::min({left, l.X1, l.X2});
        right = std::max({right, l.X1, l.X2});
        bottom = std::max({bottom, l.Y1, l.Y2});
    }
    EXPECT_NEAR((left + right) / 2, 5952, 1);
    EXPECT_NEAR(right - left, 5500 * 5960 / 6000.0, 5);

    // Natal Lagna in Kanya (6), 50 years on: 56 mod 12 = 8.
    ASSERT_EQ(std::floor(run.chart.HouseCusps[1] / 30) + 1, 6);
    const RecordedText* muntha = Find(run.s, "Muntha");
    ASSERT_NE(muntha, nullptr);
    EXPECT_EQ(muntha->Text, "Muntha in sign  8");
    EXPECT_GT(muntha->Y, bottom);

    // The native's chart is live again, unchanged.
    EXPECT_EQ(run.Context().Chart, &run.chart);
    EXPECT_EQ(run.Context().Birth, &run.birth);
    EXPECT_EQ(run.chart.PlanetLongitudes, natal);
    EXPECT_EQ(run.birth.BirthYear, 1975);
    EXPECT_EQ(run.Messages(), QStringList());
}

TEST(VarshphalPage, BirthYearDrawsTheNatalChart) {
    AnnualRun run(false, 1975);
    run.Draw(1);
    const SpashtRecord table = ParseSpashtPage(run.s, "Nirayana Longitudes");
    EXPECT_EQ(table.cells[1][2].Text.toStdString(),
              FormatDegreesInSign(run.chart.PlanetLongitudes[kSun], ":"));
    ASSERT_NE(Find(run.s, "Varshphal (1975  15-08-1975 09:35:00 "), nullptr);
    ASSERT_NE(Find(run.s, "Muntha in sign  6"), nullptr);
}

TEST(VarshphalPage, YearBeforeBirthDrawsNothing) {
    AnnualRun run(false, 1974);
    run.Draw(1);
    run.Draw(2);
    EXPECT_TRUE(run.s.Texts().empty());
    EXPECT_TRUE(run.s.Pictures().empty());
    EXPECT_TRUE(run.s.Lines().empty());
    EXPECT_EQ(run.Messages(), QStringList({"Error:Can't predict before birth",
                                           "Error:Can't predict before birth"}));
    EXPECT_EQ(run.Context().Chart, &run.chart);
}

// One period as printed: its bold heading and its text, each joined from its lines.
struct PrintedPeriod {
    QString heading, text;
    double headingX = 0, headingY = 0, textX = 0, lastTextY = 0;
};

std::vector<PrintedPeriod> Periods(const RecordingSurface& s, double top, double footer) {
    std::vector<PrintedPeriod> periods;
    double lineY = -1;
    bool lineBold = false;
    for (const RecordedText& t : s.Texts()) {
        if (t.Y < top - kTolerance || t.Y >= footer) continue;  // the frame's lines
        const bool newLine = std::abs(t.Y - lineY) > kTolerance;
        if (t.Bold && (periods.empty() || (newLine && !lineBold))) {
            periods.push_back({});
            periods.back().headingX = t.X;
            periods.back().headingY = t.Y;
        }
        if (periods.empty()) continue;
        PrintedPeriod& p = periods.back();
        QString& target = t.Bold ? p.heading : p.text;
        if (newLine && !target.isEmpty()) target += ' ';
        if (!t.Bold && newLine) {
            if (p.text.isEmpty()) p.textX = t.X;
            p.lastTextY = t.Y;
        }
        target += t.Text;
        lineY = t.Y;
        lineBold = t.Bold;
    }
    return periods;
}

struct ExpectedPeriod {
    int16_t lord;  // mudda lord 1..9
    int storage;   // its body in the chart
    const char* start;
    const char* end;
};

// Anuradha (Saturn) + 50 lords: the Moon first, from the annual date.
const ExpectedPeriod kPeriods2025[] = {
    {2, kMoon, "14-08-2025", "13-09-2025"},   {3, kMars, "13-09-2025", "04-10-2025"},
    {4, kRahu, "04-10-2025", "27-11-2025"},   {5, kJupiter, "27-11-2025", "14-01-2026"},
    {6, kSaturn, "14-01-2026", "12-03-2026"}, {7, kMercury, "12-03-2026", "02-05-2026"},
    {8, kKetu, "02-05-2026", "23-05-2026"},   {9, kVenus, "23-05-2026", "22-07-2026"},
    {1, kSun, "22-07-2026", "09-08-2026"},
};

void CheckPeriodPage(bool hindi, int16_t page) {
    SCOPED_TRACE(hindi ? "Hindi" : "English");
    AnnualRun run(hindi);
    run.Draw(page);
    const double lh = run.report.f.style.LineHeight;
    const double top = ProgramTextsReport::kTopMarginTw;
    const std::vector<PrintedPeriod> printed =
        Periods(run.s, top, run.report.f.geometry.FooterTop * 1440);
    const size_t first = page == 2 ? 0 : 5;
    const size_t count = page == 2 ? 5 : 4;
    ASSERT_EQ(printed.size(), count);

    const int16_t lagnaSign = run.expectedAnnual.SaptavargaSigns[kLagna][1];
    TableRecordset table = run.report.texts.Db().OpenRecordset(kVarshphalTable);
    VarshphalTexts texts(table, run.report.f.style, run.report.texts.Dialogs());
    for (size_t i = 0; i < count; ++i) {
        const ExpectedPeriod& e = kPeriods2025[first + i];
        SCOPED_TRACE(e.start);
        const double longitude = run.expectedAnnual.PlanetLongitudes[e.storage];
        const int house =
            WrapToRange(static_cast<int>(std::floor(longitude / 30)) + 1 - lagnaSign + 1, 12);
        const QString lord = run.Text(MuddaLordKeys[e.lord]);
        const QString h = QString::number(house);
        const QString heading =
            hindi ? QString("%1 से %2 तक %3 का प्रभाव। वर्ष लग्न से %3 भाव %4 में")
                        .arg(e.start, e.end, lord, h)
                  : QString(
                        "Influence of %1 From %2 To %3. Counted from the annual Lagna, %1 is "
                        "in house %4")
                        .arg(lord, e.start, e.end, h);
        const PrintedPeriod& p = printed[i];
        EXPECT_EQ(p.heading, heading);
        EXPECT_EQ(p.text, texts.LookupVarshphalText(QString::fromStdString(
                              VarshphalPeriodKey(MuddaLordSlot[e.lord], house))));
        EXPECT_FALSE(p.text.isEmpty());
        EXPECT_NEAR(p.headingX, ProgramTextsReport::kLeftMarginTw, kTolerance);
        EXPECT_NEAR(p.textX, ProgramTextsReport::kLeftMarginTw + 500, kTolerance);
        if (i == 0) {
            EXPECT_NEAR(p.headingY, top, kTolerance);
        } else {
            EXPECT_NEAR(p.headingY, printed[i - 1].lastTextY + 3 * lh, kTolerance);
        }
    }
    EXPECT_EQ(run.Messages(), QStringList());
    EXPECT_EQ(run.Context().Chart, &run.chart);
}

TEST(VarshphalPage, PageTwoPrintsTheFirstFivePeriods) {
    CheckPeriodPage(false, 2);
    CheckPeriodPage(true, 2);
}

TEST(VarshphalPage, PageThreePrintsTheLastFourPeriods) {
    CheckPeriodPage(false, 3);
    CheckPeriodPage(true, 3);
}

TEST(VarshphalPage, PeriodPagesReadTheProgramsOpenRecordset) {
    AnnualRun own(false);
    own.Draw(2);
    AnnualRun shared(false);
    TableRecordset table = shared.report.texts.Db().OpenRecordset(QStringLiteral("Varshphal"));
    shared.Context().Varshphal = &table;
    shared.Context().Texts = nullptr;  // nothing left to open a recordset of its own on
    shared.Draw(2);
    ASSERT_EQ(shared.s.Texts().size(), own.s.Texts().size());
    for (size_t i = 0; i < own.s.Texts().size(); ++i)
        EXPECT_EQ(shared.s.Texts()[i].Text, own.s.Texts()[i].Text);
}

TEST(VarshphalPage, PageFourIsTheFrameAlone) {
    AnnualRun run(false);
    run.Draw(4);
    RecordingSurface frameOnly;
    PrintPageFrame(frameOnly, false, run.Context());
    ASSERT_EQ(run.s.Texts().size(), frameOnly.Texts().size());
    for (size_t i = 0; i < frameOnly.Texts().size(); ++i) {
        EXPECT_EQ(run.s.Texts()[i].Text, frameOnly.Texts()[i].Text);
    }
}

TEST(VarshphalPage, ShortAndLongCodesDrawTheSamePage) {
    AnnualRun run(false);
    PageRenderers renderers;
    AddPredictionPages(renderers);
    for (const char* code : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(code);
        RecordingSurface shortCode, longCode;
        PrintReportPage(shortCode, code, false, run.Context(), renderers);
        PrintReportPage(longCode, QString("VP") + code, false, run.Context(), renderers);
        ASSERT_FALSE(shortCode.Texts().empty());
        ASSERT_EQ(shortCode.Texts().size(), longCode.Texts().size());
        for (size_t i = 0; i < shortCode.Texts().size(); ++i) {
            EXPECT_EQ(shortCode.Texts()[i].Text, longCode.Texts()[i].Text);
        }
    }
}

}  // namespace
}  // namespace ostrel
