// The general, planet-wise and sign-wise prediction pages on a test database whose texts name
// their own keys, for a chart laid out by hand.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "pages/KeyNamedTexts.h"
#include "predictions/PredictionPagesFactory.h"
#include "predictions/PredictionText.h"
#include "predictions/PredictionsPages.h"
#include "report/PageDispatcher.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"
#include "report/TextsFixture.h"

namespace ostrel {
namespace {

const std::initializer_list<QString> kTopicKeys = {"Character", "Happiness",    "LifeStyle",
                                                   "Career",    "Occupation",   "Health",
                                                   "Hobbies",   "Love Matters", "Finance"};

struct PageRun {
    ReportFixture f;
    TextsFixture texts{TextsFixture::Source::EmptySchema, f.style};
    ChartState chart;

    PageRun() {
        AddKeyNamedTexts(texts, kTopicKeys);
        f.context.Lookup = &texts.Lookup();
        f.context.Texts = &texts.Db();
        f.context.Chart = &chart;
        // D1: Lagna Simha (5), Sun 9, Mercury 8, Venus 10, Mars 1, Jupiter 5, Saturn 4, Moon 12,
        // Rahu 2, Ketu 8, Uranus 6, Neptune 7, Pluto 3.
        const int d1[14] = {0, 5, 9, 8, 10, 1, 5, 4, 12, 2, 8, 6, 7, 3};
        for (int body = 1; body <= 13; ++body) {
            chart.SaptavargaSigns[body][1] = static_cast<int16_t>(d1[body]);
        }
        // Lagna and Sun in D3, D7, D9: the Sun in houses 12, 1 and 7 from their Lagnas.
        SetSigns(2, 3, 2);
        SetSigns(3, 11, 11);
        SetSigns(4, 6, 12);
    }
    void SetSigns(int chartNumber, int lagna, int sun) {
        chart.SaptavargaSigns[1][chartNumber] = static_cast<int16_t>(lagna);
        chart.SaptavargaSigns[2][chartNumber] = static_cast<int16_t>(sun);
    }
    void AddPhaladesh(const QString& key) {
        TableRecordset rs = texts.Db().OpenRecordset(kPhaladeshTable);
        rs.AddNew();
        rs.SetValue("ID", key);
        rs.SetValue("HIN", kKeyNamedHindiMark + key);
        rs.SetValue("ENG", key);
        rs.Update();
    }
    void AddNumbered(const char* table, const char* first, const char* second, int a, int b) {
        TableRecordset rs = texts.Db().OpenRecordset(table);
        rs.AddNew();
        rs.SetValue(first, a);
        rs.SetValue(second, b);
        rs.SetValue("HINDI", QString::fromUtf8("ह"));
        rs.SetValue("ENGLISH", QStringLiteral("%1 %2").arg(a).arg(b));
        rs.Update();
    }
    // Every text printed, in order.
    static QStringList Printed(const RecordingSurface& s) {
        QStringList out;
        for (const RecordedText& t : s.Texts()) out << t.Text;
        return out;
    }
    size_t Messages() { return texts.Dialogs().shown.size(); }
};

TEST(PredictionHouses, CountedFromTheLagnaAndTheLagnaCountedFromTheSign) {
    PageRun run;
    EXPECT_EQ(HouseFromLagna(run.chart, kSun, 1), 5);      // Sun 9 from Lagna 5
    EXPECT_EQ(HouseFromLagna(run.chart, kMars, 1), 9);     // 1 from 5: wraps
    EXPECT_EQ(HouseFromLagna(run.chart, kJupiter, 1), 1);  // with the Lagna
    EXPECT_EQ(HouseFromLagna(run.chart, kSun, 2), 12);
    struct Case {
        int sign, place;
    };
    for (const Case c : {Case{5, 1}, Case{6, 12}, Case{4, 2}, Case{1, 5}, Case{12, 6}}) {
        EXPECT_EQ(LagnaPlaceFromSign(run.chart, c.sign), c.place) << "sign " << c.sign;
    }
}

TEST(CharacterText, JoinedByParagraphsWithoutEmptyLeadingOnes) {
    struct Case {
        const char* name;
        QString parts[4];
        QString joined;
    };
    const Case cases[] = {
        {"all four", {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd"},
        {"empty leading", {"", "", "c", "d"}, "c\r\nd"},
        {"empty inside and after", {"a", "", "c", ""}, "a\r\n\r\nc\r\n"},
        {"none", {"", "", "", ""}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(JoinCharacterTexts(c.parts), c.joined) << c.name;
}

TEST(GeneralPredictions, FirstPartCharacterFromFourChartsThenHappinessAndLifeStyle) {
    PageRun run;
    for (const char* key : {"P2D1R5", "P2D2R12", "P2D3R1", "P2D4R7", "P3D1R4", "P8D1R8"}) {
        run.AddPhaladesh(key);
    }
    RecordingSurface s;
    s.SetCurrentY(1500);
    PrintGeneralPredictionsPage(s, 1, run.f.context);
    EXPECT_EQ(PageRun::Printed(s),
              QStringList({"Character", "P2D1R5", "P2D2R12", "P2D3R1", "P2D4R7", "Happiness",
                           "P3D1R4", "LifeStyle", "P8D1R8"}));
    EXPECT_NEAR(s.Texts()[0].Y, 1500, 0.01);
    EXPECT_EQ(run.Messages(), 0u);
}

TEST(GeneralPredictions, MissingTextLeavesItsBlockOutAndTheNextTakesItsPlace) {
    PageRun run;
    run.AddPhaladesh("P1D1R1");
    run.AddPhaladesh("P5D1R9");  // Saturn's P7D1R12 is missing
    RecordingSurface s;
    s.SetCurrentY(1500);
    PrintGeneralPredictionsPage(s, 2, run.f.context);
    EXPECT_EQ(PageRun::Printed(s), QStringList({"Career", "P1D1R1", "Health", "P5D1R9"}));

    RecordingSurface alone;
    alone.SetCurrentY(1500);
    run.chart.SaptavargaSigns[kMars][1] = 4;  // now Health is missing as well
    PrintGeneralPredictionsPage(alone, 2, run.f.context);
    EXPECT_EQ(PageRun::Printed(alone), QStringList({"Career", "P1D1R1"}));
    // Health would have started where the empty Occupation block was.
    EXPECT_NEAR(s.Texts()[2].Y, alone.CurrentY(), 0.01);
    EXPECT_EQ(run.Messages(), 0u);
}

TEST(GeneralPredictions, ThirdPartNeptuneVenusJupiter) {
    PageRun run;
    for (const char* key : {"P12D1R3", "P4D1R6", "P6D1R1"}) run.AddPhaladesh(key);
    RecordingSurface s;
    PrintGeneralPredictionsPage(s, 3, run.f.context);
    EXPECT_EQ(PageRun::Printed(s),
              QStringList({"Hobbies", "P12D1R3", "Love Matters", "P4D1R6", "Finance", "P6D1R1"}));
}

TEST(PlanetwisePredictions, FourPointsAPageEachInItsHouseCompact) {
    PageRun run;
    // Lagna always house 1; Sun 5, Mercury 4, Venus 6; Rahu 10, Ketu 4, Uranus 2, Neptune 3.
    for (const auto& [p, h] :
         {std::pair{1, 1}, {2, 5}, {3, 4}, {4, 6}, {9, 10}, {10, 4}, {11, 2}, {12, 3}}) {
        run.AddNumbered(kPlanetwiseTable, "Planet", "Rashi", p, h);
    }
    RecordingSurface first;
    PrintPlanetwisePredictionsPage(first, 1, run.f.context);
    EXPECT_EQ(PageRun::Printed(first),
              QStringList({"_LAGNA", "1 1", "_RAVI", "2 5", "_BUDHA", "3 4", "_SHUKRA", "4 6"}));
    const double fs = run.f.style.TextFontSize;
    EXPECT_NEAR(first.Texts()[0].FontSize, fs + 1, 0.01);  // compact heading
    EXPECT_NEAR(first.Texts()[1].FontSize, fs, 0.01);

    RecordingSurface third;
    PrintPlanetwisePredictionsPage(third, 3, run.f.context);
    EXPECT_EQ(PageRun::Printed(third), QStringList({"_RAHU", "9 10", "_KETU", "10 4", "_URANUS",
                                                    "11 2", "_NEPTUNE", "12 3"}));

    RecordingSurface second;  // no rows for Mars to Moon
    PrintPlanetwisePredictionsPage(second, 2, run.f.context);
    EXPECT_TRUE(second.Texts().empty());
    EXPECT_EQ(run.Messages(), 0u);
}

TEST(RashiwisePredictions, SixSignsAPageWithTheLagnasPlaceFromEach) {
    PageRun run;
    for (int sign = 1; sign <= 12; ++sign) {
        run.AddNumbered(kRashiwiseTable, "Rashi", "House", sign,
                        LagnaPlaceFromSign(run.chart, sign));
    }
    RecordingSurface first;
    PrintRashiwisePredictionsPage(first, 1, run.f.context);
    EXPECT_EQ(PageRun::Printed(first),
              QStringList({"_Mesh", "1 5", "_Vrisha", "2 4", "_Mithun", "3 3", "_Kark", "4 2",
                           "_Simha", "5 1", "_Kanya", "6 12"}));
    const double fs = run.f.style.TextFontSize;
    EXPECT_NEAR(first.Texts()[0].FontSize, fs + 2, 0.01);  // full heading
    RecordingSurface second;
    PrintRashiwisePredictionsPage(second, 2, run.f.context);
    ASSERT_EQ(second.Texts().size(), 12u);
    EXPECT_EQ(second.Texts()[1].Text, "7 11");
    EXPECT_EQ(second.Texts()[11].Text, "12 6");
}

TEST(PredictionPages, PartOutOfRangePrintsNothing) {
    PageRun run;
    run.AddPhaladesh("P1D1R1");
    for (int sign = 1; sign <= 12; ++sign) {
        run.AddNumbered(kRashiwiseTable, "Rashi", "House", sign,
                        LagnaPlaceFromSign(run.chart, sign));
    }
    run.AddNumbered(kPlanetwiseTable, "Planet", "Rashi", 1, 1);
    RecordingSurface s;
    for (const int16_t part : {0, 4}) {
        PrintGeneralPredictionsPage(s, part, run.f.context);
        PrintPlanetwisePredictionsPage(s, part, run.f.context);
    }
    PrintRashiwisePredictionsPage(s, 0, run.f.context);
    PrintRashiwisePredictionsPage(s, 3, run.f.context);
    EXPECT_TRUE(s.Texts().empty());
    EXPECT_EQ(run.Messages(), 0u);
}

TEST(PredictionPages, MissingHeadingKeyIsToldAndTheTextPrintedWithoutHeading) {
    ReportFixture f;
    TextsFixture texts{TextsFixture::Source::EmptySchema, f.style};
    ChartState chart;
    chart.SaptavargaSigns[kLagna][1] = 1;
    chart.SaptavargaSigns[kSun][1] = 1;
    f.context.Lookup = &texts.Lookup();
    f.context.Texts = &texts.Db();
    f.context.Chart = &chart;
    {
        TableRecordset rs = texts.Db().OpenRecordset(kPlanetwiseTable);
        rs.AddNew();
        rs.SetValue("Planet", 2);
        rs.SetValue("Rashi", 1);
        rs.SetValue("ENGLISH", "Sun rising");
        rs.Update();
    }
    RecordingSurface s;
    s.SetFontSize(13);
    PrintPlanetwisePredictionsPage(s, 1, f.context);
    ASSERT_EQ(s.Texts().size(), 1u);
    EXPECT_EQ(s.Texts()[0].Text, "Sun rising");
    EXPECT_NEAR(s.Texts()[0].FontSize, 13, 0.01);
    ASSERT_EQ(texts.Dialogs().shown.size(), 4u);  // the four headings of the page
    EXPECT_EQ(texts.Dialogs().shown[1].text, "Not Found:" + DictionaryKey("_RAVI"));
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// Every text the three page families can ask for is in the program's texts, in both languages,
// and no two keys share a text.
TEST(ProgramPredictionTexts, EveryKeyAndRowThePagesSeekIsThere) {
    LanguageStyle style = MakeLanguageStyle(false, 1.0);
    TextsFixture texts{TextsFixture::Source::ProgramFolder, style};
    PredictionTexts predictions{texts.Db(), style, texts.Dialogs()};
    const QRegularExpression devanagari(QStringLiteral("[\\x{0900}-\\x{097F}]"));
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QSet<QString> english, hindi;
    size_t sought = 0;
    const auto check = [&](const std::string& what, const std::function<QString()>& lookup) {
        SCOPED_TRACE(what);
        style.HindiText = false;
        const QString e = lookup();
        style.HindiText = true;
        const QString h = lookup();
        EXPECT_GE(e.size(), 80);
        EXPECT_FALSE(e.contains(devanagari));
        EXPECT_GE(h.count(devanagari), 60);
        EXPECT_FALSE(h.contains(latin));
        english.insert(e);
        hindi.insert(h);
        ++sought;
    };
    std::vector<QString> keys = {PhaladeshKey(kLagna, 1, 1)};
    for (int house = 1; house <= 12; ++house) {
        for (int chart = 1; chart <= 4; ++chart) keys.push_back(PhaladeshKey(kSun, chart, house));
        for (int point : {kMercury, kMoon, kSaturn, kMars, kNeptune, kVenus, kJupiter}) {
            keys.push_back(PhaladeshKey(point, 1, house));
        }
    }
    for (const QString& key : keys) {
        check(key.toStdString(), [&] { return predictions.LookupPhaladeshText(key); });
    }
    check("Lagna", [&] { return predictions.LookupPlanetwisePrediction(kLagna, 1); });
    for (int point = kSun; point <= kNeptune; ++point) {
        for (int house = 1; house <= 12; ++house) {
            check("planet " + std::to_string(point) + " house " + std::to_string(house), [&] {
                return predictions.LookupPlanetwisePrediction(point, static_cast<uint8_t>(house));
            });
        }
    }
    for (int sign = 1; sign <= 12; ++sign) {
        for (int house = 1; house <= 12; ++house) {
            check("sign " + std::to_string(sign) + " house " + std::to_string(house), [&] {
                return predictions.LookupRashiwisePrediction(sign, static_cast<uint8_t>(house));
            });
        }
    }
    EXPECT_EQ(static_cast<size_t>(english.size()), sought);
    EXPECT_EQ(static_cast<size_t>(hindi.size()), sought);
    EXPECT_TRUE(texts.Dialogs().shown.empty());
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// The house 1..12 whose text is the longest.
int LongestAt(const std::function<QString(int)>& text) {
    int best = 1;
    for (int house = 2; house <= 12; ++house) {
        if (text(house).size() > text(best).size()) best = house;
    }
    return best;
}

// With the program's texts, the longest text of every block on a page, at the default margins,
// still ends above the owner lines in both languages.
TEST(ProgramPredictionTexts, LongestPagesEndAboveTheFooter) {
    for (const bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "Hindi" : "English");
        ProgramTextsReport report(hindi);
        report.f.geometry.FooterTop = 10.6;  // inches, the default setting
        PageRenderers renderers;
        AddPredictionPages(renderers);
        PredictionTexts texts{report.texts.Db(), report.f.style, report.texts.Dialogs()};
        const double footer = report.f.geometry.FooterTop * 1440;
        const auto bottom = [&](const char* code, const ChartState& chart) {
            report.f.context.Chart = &chart;
            RecordingSurface s;
            PrintReportPage(s, code, false, report.f.context, renderers);
            double low = 0;
            for (const RecordedText& t : s.Texts()) {
                if (t.Y < footer - 1) low = std::max(low, t.Y + report.f.style.LineHeight);
            }
            EXPECT_GT(low, footer / 3) << code;  // the blocks were printed
            return low;
        };

        // Lagna in sign 1 of every chart, so that a body's sign is its house.
        ChartState general, planetwise;
        for (int c = 1; c <= 4; ++c) general.SaptavargaSigns[kLagna][c] = 1;
        planetwise.SaptavargaSigns[kLagna][1] = 1;
        for (int c = 1; c <= 4; ++c) {
            general.SaptavargaSigns[kSun][c] = static_cast<int16_t>(LongestAt(
                [&](int h) { return texts.LookupPhaladeshText(PhaladeshKey(kSun, c, h)); }));
        }
        for (int p = kMercury; p <= kNeptune; ++p) {
            general.SaptavargaSigns[p][1] = static_cast<int16_t>(
                LongestAt([&](int h) { return texts.LookupPhaladeshText(PhaladeshKey(p, 1, h)); }));
            planetwise.SaptavargaSigns[p][1] = static_cast<int16_t>(LongestAt([&](int h) {
                return texts.LookupPlanetwisePrediction(p, static_cast<uint8_t>(h));
            }));
        }
        planetwise.SaptavargaSigns[kSun][1] = static_cast<int16_t>(LongestAt([&](int h) {
            return texts.LookupPlanetwisePrediction(kSun, static_cast<uint8_t>(h));
        }));
        for (const char* code : {"t", "u", "v"}) EXPECT_LT(bottom(code, general), footer) << code;
        for (const char* code : {"p1", "p2", "p3"}) {
            EXPECT_LT(bottom(code, planetwise), footer) << code;
        }
        for (int lagna = 1; lagna <= 12; ++lagna) {
            ChartState chart;
            chart.SaptavargaSigns[kLagna][1] = static_cast<int16_t>(lagna);
            for (const char* code : {"r1", "r2"}) {
                EXPECT_LT(bottom(code, chart), footer) << code << " Lagna " << lagna;
            }
        }
        EXPECT_TRUE(report.texts.Dialogs().shown.empty());
    }
}

}  // namespace
}  // namespace ostrel
