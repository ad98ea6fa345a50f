// The basic details page with the program's own texts database: every text found, no column
// running into the next, and the page as the user sees it on the preview picture (PNG), in
// English and Hindi, single and match making. The pictures go to $OSTREL_RENDER_DIR when it is
// set, else to a temporary folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>

#include "PagesTestSupport.h"
#include "RenderTestSupport.h"
#include "engine/ChartEngine.h"
#include "engine/Panchang.h"
#include "pages/BasicDetailsPage.h"
#include "pages/PageRenderersFactory.h"
#include "report/PageDispatcher.h"
#include "report/PreviewSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

// The sample births with the names the request fills from the places database.
std::vector<BirthData> NamedBirths() {
    std::vector<BirthData> births = SampleBirths();
    const char* const places[][2] = {{"New Delhi", "India"},
                                     {"Varanasi", "India"},
                                     {"London", "United Kingdom"},
                                     {"Sydney", "Australia (Eastern)"},
                                     {"New York", "United States (Eastern)"}};
    for (size_t i = 0; i < births.size(); ++i) {
        births[i].BirthPlaceName = places[i % 5][0];
        births[i].BirthCountryName = places[i % 5][1];
        const double zone = std::abs(births[i].ZoneMeridian);
        births[i].ZoneDeg = std::floor(zone);
        births[i].ZoneMin = (zone - std::floor(zone)) * 60;
        births[i].ZoneDir.assign(1, births[i].ZoneMeridian < 0 ? 'W' : 'E');
    }
    return births;
}

struct Charts {
    std::vector<BirthData> births = NamedBirths();
    std::vector<ChartState> charts;
    std::vector<SunTimes> sun;
    std::vector<PanchangValues> panchang;

    Charts() {
        for (const BirthData& b : births) {
            ChartState c;
            ComputeBirthChart(b, c);
            charts.push_back(c);
            sun.push_back(ComputeSunriseSunset(b, c));
            panchang.push_back(ComputePanchang(c));
        }
    }

    // The native (or boy) i and, in match making, the next birth as the girl.
    void Use(ReportContext& context, size_t i, bool match) {
        const size_t girl = (i + 1) % births.size();
        context.MatchMode = match;
        context.Birth = &births[i];
        context.Chart = &charts[i];
        context.NativeName = QString::fromStdString(births[i].NativeName);
        context.SecondName = QString::fromStdString(births[girl].NativeName);
        context.SecondBirth = &births[girl];
        context.SecondChart = &charts[girl];
        context.SecondSunTimes = &sun[girl];
        context.SecondPanchang = &panchang[girl];
    }
};

TEST(BasicDetailsBuilt, EveryTextFoundAndNoColumnRunsIntoTheNext) {
    constexpr double kGap = 40;  // twips between a text's end and the next column
    Charts charts;
    for (const bool hindi : {false, true}) {
        ProgramTextsReport report(hindi);
        ReportContext& context = report.f.context;
        const double pageRight = report.f.geometry.PageWidth - 720;
        for (size_t i = 0; i < charts.births.size(); ++i) {
            for (const bool match : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << charts.births[i].NativeName << (hindi ? " Hindi" : " English")
                             << (match ? " match" : " single"));
                charts.Use(context, i, match);
                RecordingSurface s;
                PrintBasicDetailsPage(s, match, context.SecondSunTimes, context.SecondPanchang,
                                      context);
                // Texts on one line, left to right: each must end before the next begins.
                std::map<double, std::vector<RecordedText>> lines;
                for (const RecordedText& t : s.Texts()) lines[t.Y].push_back(t);
                for (auto& [y, line] : lines) {
                    std::sort(line.begin(), line.end(),
                              [](const auto& a, const auto& b) { return a.X < b.X; });
                    for (size_t k = 0; k < line.size(); ++k) {
                        const double limit = k + 1 < line.size() ? line[k + 1].X - kGap : pageRight;
                        EXPECT_LE(line[k].X + line[k].Width, limit)
                            << "'" << line[k].Text.toStdString() << "' at y " << y;
                    }
                }
            }
        }
        for (const QString& m : report.texts.Dialogs().MessageTexts())
            ADD_FAILURE() << m.toStdString();
    }
}

// The ghat chakra's month row names one of the twelve months of the program's month table for
// every Moon sign, in both languages (never the nakshatra or yoni that shares a stored key).
TEST(BasicDetailsBuilt, GhatMonthRowNamesAMonthForEveryMoonSign) {
    Charts charts;
    for (const bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "Hindi" : "English");
        ProgramTextsReport report(hindi);
        ReportContext& context = report.f.context;
        QStringList months;
        QueryRecordset rows = context.Texts->OpenRecordset(
            QStringLiteral(R"(SELECT * FROM "Months" WHERE "HindiMonthID" BETWEEN 1 AND 12)"), {});
        for (; !rows.Eof(); rows.MoveNext())
            months << rows.Text(hindi ? QStringLiteral("Hindi") : QStringLiteral("English"));
        ASSERT_EQ(months.size(), 12);
        const QString heading = context.Lookup->LookupText(QStringLiteral("GHAT CHAKRA"));
        QStringList shown;
        for (int sign = 1; sign <= 12; ++sign) {
            ChartState chart = charts.charts[0];
            chart.PlanetLongitudes[kMoon] = 30.0 * (sign - 1) + 15;
            charts.Use(context, 0, false);
            context.Chart = &chart;
            RecordingSurface s;
            PrintBasicDetailsPage(s, false, nullptr, nullptr, context);
            const std::vector<RecordedText>& texts = s.Texts();
            const auto at = std::find_if(texts.begin(), texts.end(),
                                         [&](const RecordedText& t) { return t.Text == heading; });
            // The two headings, then label and value of the sign row and of the month row.
            ASSERT_LT(at - texts.begin() + 5, static_cast<ptrdiff_t>(texts.size()));
            const QString month = (at + 5)->Text;
            EXPECT_TRUE(months.contains(month)) << "sign " << sign << ": " << month.toStdString();
            shown << month;
        }
        // Signs 2 and 7 share Magh; the other ten months appear once.
        shown.removeDuplicates();
        EXPECT_EQ(shown.size(), 11);
        for (const QString& m : report.texts.Dialogs().MessageTexts())
            ADD_FAILURE() << m.toStdString();
    }
}

TEST(BasicDetailsRender, SingleAndMatchInBothLanguagesOnThePreview) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = RenderOutputFolder(temp);
    Charts charts;
    PageRenderers renderers;
    AddChartAndTablePages(renderers);

    for (const bool hindi : {false, true}) {
        ProgramTextsReport report(hindi);
        for (const bool match : {false, true}) {
            const QString name = QString("basic-details-%1-%2")
                                     .arg(match ? "match" : "single", hindi ? "hindi" : "english");
            SCOPED_TRACE(name.toStdString());
            charts.Use(report.f.context, 0, match);
            PreviewSurface preview(96);
            preview.Clear();
            PrintReportPage(preview, "a", false, report.f.context, renderers);
            const QImage& picture = preview.Image();
            ASSERT_TRUE(picture.save(folder + "/" + name + ".png"));
            // The particulars from the top margin, then both chakra boxes; the avakahada box
            // ends 14 rows under the headings, and below it nothing until the footer.
            const double rows = (match ? 28 : 29) * 290 + 2 * 58;
            const double boxesTop = 1152 + rows + 58 + 290 + 29;
            const double boxesEnd = boxesTop + 14 * 290;
            EXPECT_GT(InkIn(picture, 96, 1440, 1152, 8000, rows), 5000);
            EXPECT_GT(InkIn(picture, 96, 1440, boxesTop, 4000, 10 * 290), 1000);
            EXPECT_GT(InkIn(picture, 96, 1440 + 5000, boxesTop + 10 * 290, 4000, 4 * 290), 200);
            EXPECT_EQ(InkIn(picture, 96, 1440, boxesEnd + 100, 9000,
                            report.f.geometry.FooterTop * 1440 - boxesEnd - 300),
                      0);
        }
        for (const QString& m : report.texts.Dialogs().MessageTexts())
            ADD_FAILURE() << m.toStdString();
    }
}

}  // namespace
}  // namespace ostrel
