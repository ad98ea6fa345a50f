// The match-making result and interpretation pages on the recording surface. Most tests use
// texts that name their keys (English: the key itself; Hindi: "ह" and the key) and a hand-built
// couple: the worked example of the koota scoring, the boy's Moon at 10 degrees (Mesh,
// Ashvini), the girl's at 100 degrees (Kark, Pushya), points 0, 1, 1.5, 3, 4, 6, 7, 8 and 30.5 in
// all, band "SCO36", no dosha; the boy's Mars in his Lagna sign (manglik), the girl's in the
// second sign (not), so "BTGF".
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ChartEngine.h"
#include "engine/Panchang.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "predictions/AshtaKoota.h"
#include "predictions/MatchMakingReport.h"
#include "predictions/PredictionPagesFactory.h"
#include "report/PageDispatcher.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"
#include "report/TextsFixture.h"
#include "db/TextKeys.h"

namespace ostrel {
namespace {

const QString kHindiMark = QString::fromUtf8("ह");
constexpr double kTwipTolerance = 0.01;
constexpr double kPointTolerance = 1e-9;
constexpr double kLeftMargin = 1080;
constexpr double kTopMargin = 1152;
constexpr int kD1 = 1;

// Every dictionary key the two pages can show for any couple, and the "Match" keys of the
// example couple; the keys' own texts name them.
QStringList DictionaryKeys() {
    QStringList keys = {"MATCH", "CHART",   "CONSIDERATION", "MANGLIK", "_KOOT",
                        "_BOY",  "_GIRL",   "_OBTPTS",       "_MAXPTS", "TOTAL",
                        "GUNA",  "_MAITRA", "_VIPAT"};
    for (int k = 1; k <= kKootaCount; ++k) keys << kKootaLabelKeys[k];
    for (const char* stem :
         {"BRAHMIN", "KSHATRIYA", "VAISHYA",   "SHUDRA",   "CHATUSHPAD", "VANCHAR", "MAANAV",
          "KEET",    "JALCHAR",   "RAVI",      "CHANDRA",  "MANGAL",     "BUDHA",   "GURU",
          "SHUKRA",  "SANI",      "MESH",      "VRISHABH", "MITHUN",     "KARK",    "SIMHA",
          "KANYA",   "TULA",      "VRISCHIKA", "DHANU",    "MAKAR",      "KUMBH",   "MEEN"}) {
        keys << QStringLiteral("_") + stem;
    }
    const ReferenceTables& tables = GetReferenceTables();
    for (int n = 1; n <= 27; ++n) {
        keys << tables.YoniByNakshatra[n] << tables.GanaByNakshatra[n] << tables.NadiByNakshatra[n];
    }
    keys.removeDuplicates();
    return keys;
}

// A chart with only what the scoring reads: the Moon and the D1 signs of Lagna and Mars.
ChartState HandChart(double moon, int lagnaSign, int marsSign) {
    ChartState c;
    c.PlanetLongitudes[kMoon] = moon;
    c.SaptavargaSigns[kLagna][kD1] = static_cast<int16_t>(lagnaSign);
    c.SaptavargaSigns[kMars][kD1] = static_cast<int16_t>(marsSign);
    return c;
}

// The example's points, their texts in the table and on the interpretation, and their keys.
const char* const kTablePoints[9] = {"", "0", "1", "1.5", "3", "4", "6", "7", "8"};
const char* const kInterpretPoints[9] = {"", " 0", " 1", " 1.5", " 3", " 4", " 6", " 7", " 8"};
const char* const kPointsKeys[9] = {
    "", "VARNA0", "VASHYA1", "TARA/DIN2", "YONI3", "GRAHA_MAITRI4", "GANA6", "BHAKUT7", "NADI8"};
// Boy and girl cells of the example, as the named texts show them.
const char* const kBoyCells[9] = {"",        "_KSHATRIYA", "_CHATUSHPAD", "_MAITRA", "_ASHVA",
                                  "_MANGAL", "_DEV",       "_MESH",       "_AADHYA"};
const char* const kGirlCells[9] = {"",         "_BRAHMIN", "_KEET", "_VIPAT", "_MESH",
                                   "_CHANDRA", "_DEV",     "_KARK", "_MADHYA"};

struct MatchRun {
    ReportFixture f;
    TextsFixture texts;
    ChartState boy;
    ChartState girl;
    decltype(ChartState::SaptavargaSigns) boySigns{};
    PanchangValues girlPanchang{};
    RecordingSurface surface;

    // boyMoon, girlMoon: degrees. The boy's saved signs put his Mars in his Lagna sign; his live
    // chart's signs (which must not be read) put it in the second sign.
    MatchRun(double scale, bool hindi, double boyMoon = 10, double girlMoon = 100,
             bool withMatchTexts = true)
        : f(scale, hindi),
          texts(TextsFixture::Source::EmptySchema, f.style),
          boy(HandChart(boyMoon, 1, 2)),
          girl(HandChart(girlMoon, 1, 2)) {
        boySigns = HandChart(boyMoon, 1, 1).SaptavargaSigns;
        girlPanchang = ComputePanchang(girl);
        for (const QString& key : DictionaryKeys()) texts.AddDictionaryText(key, T(key), key);
        if (withMatchTexts) {
            QStringList keys = {"MATCHGEN", "SCO",   "SCO14",      "SCO18",     "SCO23",
                                "SCO28",    "SCO36", "NADIBHAKUT", "NADIDOSHA", "BHAKUTDOSHA",
                                "BTGT",     "BTGF",  "BFGT",       "BFGF",      "prefix"};
            for (int k = 1; k <= kKootaCount; ++k) {
                keys << KootaKey(k);
                for (int p = 0; p <= k; ++p) keys << KootaKey(k) + QString::number(p);
            }
            for (const QString& key : keys) texts.AddMatchText(key, T(key), key);
        }
        f.geometry.LeftMarginTw = kLeftMargin;
        f.geometry.TopMarginTw = kTopMargin;
        f.context.MatchMode = true;
        f.context.SecondName = QStringLiteral("Rohan Mehta");
        f.context.Lookup = &texts.Lookup();
        f.context.Chart = &boy;
        f.context.SecondChart = &girl;
        f.context.SaptavargaSignsFirst = &boySigns;
        f.context.SecondPanchang = &girlPanchang;
    }

    void Draw(bool interpret) {
        PrintMatchMakingReport(SunTimes{}, girlPanchang, surface, interpret, f.context);
    }

    bool Hindi() const { return f.style.HindiText; }
    double Scale() const { return f.geometry.OutputScale; }
    double LineHeight() const { return f.style.LineHeight; }
    QString T(const QString& key) const { return Hindi() ? kHindiMark + key : key; }

    const RecordedText* Find(const QString& text) const {
        for (const RecordedText& t : surface.Texts()) {
            if (t.Text == text) return &t;
        }
        return nullptr;
    }
    const RecordedText* At(double x, double y) const {
        for (const RecordedText& t : surface.Texts()) {
            if (std::abs(t.X - x) < kTwipTolerance && std::abs(t.Y - y) < kTwipTolerance) {
                return &t;
            }
        }
        return nullptr;
    }
};

// Draws the result (or interpretation) page at two scales in both languages and hands each
// run to check; no text may be missing.
template <typename Check>
void ForEachRun(bool interpret, Check check) {
    for (const double scale : {1.0, 0.75}) {
        for (const bool hindi : {false, true}) {
            SCOPED_TRACE(std::string(hindi ? "Hindi" : "English") + " scale " +
                         std::to_string(scale));
            MatchRun run(scale, hindi);
            run.Draw(interpret);
            EXPECT_TRUE(run.texts.Dialogs().shown.empty());
            check(run);
        }
    }
}

TEST(MatchMakingReport, KeysAndPointTextsOfTheInterpretation) {
    struct Case {
        int koota;
        double points;
        const char* key;
        const char* text;
    } const cases[] = {
        {kVarna, 0, "VARNA0", " 0"},
        {kVashya, 0.5, "VASHYA1", " .5"},  // half up
        {kVashya, 1, "VASHYA1", " 1"},
        {kTara, 1.5, "TARA/DIN2", " 1.5"},
        {kGrahaMaitri, 0.5, "GRAHA_MAITRI1", " .5"},
        {kGana, 6, "GANA6", " 6"},
        {kNadi, 8, "NADI8", " 8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KootaPointsKey(c.koota, c.points), c.key);
        EXPECT_EQ(InterpretPointsText(c.points), c.text);
    }
    EXPECT_EQ(KootaKey(kVarna), "VARNA");
    EXPECT_EQ(KootaKey(kVashya), "VASHYA");
    EXPECT_EQ(KootaKey(kTara), "TARA/DIN");
    EXPECT_EQ(KootaKey(kGrahaMaitri), "GRAHA_MAITRI");
    EXPECT_EQ(InterpretPointsText(-0.5), "-.5");
}

TEST(MatchMakingReport, ResultTableRowsColumnsAndFonts) {
    ForEachRun(false, [](const MatchRun& run) {
        const double s = run.Scale();
        const double lh = run.LineHeight();
        const LanguageStyle& st = run.f.style;
        const QString body = QString::fromStdString(st.TextFontName);
        const QString english = QString::fromStdString(st.EnglishFontName);

        // The italic general paragraph 500 below the top margin, one point up.
        const double paraX = RoundHalfEven(kLeftMargin * s + 500 * s);
        const double paraY = RoundHalfEven(kTopMargin * s + 500 * s);
        const RecordedText* general = run.Find(run.T("MATCHGEN"));
        ASSERT_NE(general, nullptr);
        EXPECT_NEAR(general->X, paraX, kTwipTolerance);
        EXPECT_NEAR(general->Y, paraY, kTwipTolerance);
        EXPECT_TRUE(general->Italic);
        EXPECT_NEAR(general->FontSize, st.TextFontSize + s, kPointTolerance);

        // The title one line below it, in the table's heading size plus one point.
        const RecordedText* title = run.Find(run.T("MATCH") + " " + run.T("CHART"));
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->Y, paraY + lh, kTwipTolerance);
        EXPECT_FALSE(title->Italic);
        EXPECT_NEAR(title->FontSize, st.TextFontSize, kPointTolerance);

        const double y0 = paraY + lh + std::floor(lh * 1.25);
        const auto x = [&](double offset) { return RoundHalfEven((kLeftMargin + offset) * s); };
        const auto rowY = [&](int r) { return RoundHalfEven(y0 + 500 * r * s); };
        const char* const headings[] = {"_KOOT", "_BOY", "_GIRL", "_OBTPTS", "_MAXPTS"};
        const double columns[] = {0, 2000, 4000, 6000, 7500};
        for (int c = 0; c < 5; ++c) {
            const RecordedText* h = run.At(x(columns[c]), rowY(0));
            ASSERT_NE(h, nullptr) << "heading " << c;
            EXPECT_EQ(h->Text, run.T(headings[c]));
            EXPECT_TRUE(h->Bold);
            EXPECT_NEAR(h->FontSize, st.TextFontSize - s, kPointTolerance);
        }
        for (int k = 1; k <= kKootaCount; ++k) {
            SCOPED_TRACE("koota " + std::to_string(k));
            const double y = rowY(k);
            const QString cells[] = {run.T(kKootaLabelKeys[k]), run.T(kBoyCells[k]),
                                     run.T(kGirlCells[k]), kTablePoints[k], QString::number(k)};
            for (int c = 0; c < 5; ++c) {
                const RecordedText* t = run.At(x(columns[c]), y);
                ASSERT_NE(t, nullptr) << "column " << c;
                EXPECT_EQ(t->Text, cells[c]);
                EXPECT_FALSE(t->Bold);
                EXPECT_EQ(t->FontName, c < 3 ? body : english);
                EXPECT_NEAR(t->FontSize, c < 3 ? st.TextFontSize : st.SmallFontSize,
                            kPointTolerance);
            }
        }
        const RecordedText* total = run.At(x(0), rowY(9));
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->Text, run.T("TOTAL") + " " + run.T("GUNA"));
        EXPECT_TRUE(total->Bold);
        ASSERT_NE(run.At(x(6000), rowY(9)), nullptr);
        EXPECT_EQ(run.At(x(6000), rowY(9))->Text, "30.5");
        EXPECT_TRUE(run.At(x(6000), rowY(9))->Bold);
        ASSERT_NE(run.At(x(7500), rowY(9)), nullptr);
        EXPECT_EQ(run.At(x(7500), rowY(9))->Text, "36");

        // The verdicts in order below the table, each indented 500 like the general text.
        const RecordedText* consider =
            run.Find(run.T("MATCH") + " " + run.T("CHART") + " " + run.T("CONSIDERATION"));
        const RecordedText* band = run.Find(run.T("SCO36"));
        const RecordedText* manglikTitle =
            run.Find(run.T("MANGLIK") + " " + run.T("CONSIDERATION"));
        const RecordedText* manglik = run.Find(run.T("BTGF"));
        ASSERT_TRUE(consider && band && manglikTitle && manglik);
        EXPECT_GT(consider->Y, rowY(9));
        EXPECT_GT(band->Y, consider->Y);
        EXPECT_GT(manglikTitle->Y, band->Y);
        EXPECT_GT(manglik->Y, manglikTitle->Y);
        EXPECT_NEAR(band->X, paraX, kTwipTolerance);
        EXPECT_NEAR(manglik->X, paraX, kTwipTolerance);
        EXPECT_FALSE(band->Italic);
        for (const char* dosha : {"NADIBHAKUT", "NADIDOSHA", "BHAKUTDOSHA"}) {
            EXPECT_EQ(run.Find(run.T(dosha)), nullptr) << dosha;
        }
    });
}

TEST(MatchMakingReport, DoshaParagraphFollowsTheBandWhenBhakutOrNadiIsNil) {
    struct Case {
        const char* name;
        double boyMoon, girlMoon;  // degrees
        const char* dosha;         // nullptr: none
    } const cases[] = {
        {"example: bhakut 7, nadi 8", 10, 100, nullptr},
        {"same Moon: bhakut 7, nadi 0", 10, 10, "NADIDOSHA"},
        {"Mesh and Kanya, both Aadhya: v 8 and same nadi", 10, 155, "NADIBHAKUT"},
        {"Mesh and Vrishabh, Aadhya and Antya: v 12", 10, 40, "BHAKUTDOSHA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRun run(1.0, false, c.boyMoon, c.girlMoon);
        run.Draw(false);
        int doshas = 0;
        for (const char* key : {"NADIBHAKUT", "NADIDOSHA", "BHAKUTDOSHA"}) {
            if (run.Find(key)) ++doshas;
        }
        if (!c.dosha) {
            EXPECT_EQ(doshas, 0);
            continue;
        }
        EXPECT_EQ(doshas, 1);
        const RecordedText* dosha = run.Find(c.dosha);
        const RecordedText* manglikTitle = run.Find("MANGLIK CONSIDERATION");
        ASSERT_TRUE(dosha && manglikTitle);
        // Right below the band paragraph, whichever band the total falls in.
        const RecordedText* band = run.At(dosha->X, dosha->Y - run.LineHeight());
        ASSERT_NE(band, nullptr);
        EXPECT_TRUE(band->Text.startsWith("SCO")) << band->Text.toStdString();
        EXPECT_LT(dosha->Y, manglikTitle->Y);
    }
}

TEST(MatchMakingReport, InterpretationParagraphsAndRightAlignedPoints) {
    ForEachRun(true, [](const MatchRun& run) {
        const double s = run.Scale();
        const bool hindi = run.Hindi();
        const double lh = run.LineHeight();
        const LanguageStyle& st = run.f.style;

        const double titleY = RoundHalfEven(kTopMargin * s + 500 * s);
        const RecordedText* title = run.Find(run.T("MATCH") + " " + run.T("CONSIDERATION"));
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->Y, titleY, kTwipTolerance);
        double y = titleY + std::floor(lh * 1.25);
        for (int k = 1; k <= kKootaCount; ++k) {
            SCOPED_TRACE("koota " + std::to_string(k));
            const double y1 = y + 250 * s;
            const QString label = run.T(kKootaLabelKeys[k]);
            const RecordedText* name = run.At(RoundHalfEven(kLeftMargin * s), y1);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->Text, label);
            EXPECT_FALSE(name->Italic);

            const double paraY = RoundHalfEven(y1);
            const RecordedText* meaning = run.At(RoundHalfEven(kLeftMargin * s + 2000 * s), paraY);
            ASSERT_NE(meaning, nullptr);
            EXPECT_EQ(meaning->Text, label + " " + run.T(KootaKey(k)));
            EXPECT_TRUE(meaning->Italic);

            const double y2 = paraY + lh;
            const RecordedText* points = run.Find(kInterpretPoints[k]);
            ASSERT_NE(points, nullptr);
            // Right-aligned at 900 twips past the unscaled margin; Hindi sits 60 lower.
            EXPECT_NEAR(points->X + points->Width, kLeftMargin + 900, kTwipTolerance);
            EXPECT_NEAR(points->Y, y2 + (hindi ? 60 * s : 0), kTwipTolerance);
            EXPECT_EQ(points->FontName, QString::fromStdString(st.EnglishFontName));
            EXPECT_NEAR(points->FontSize, st.SmallFontSize, kPointTolerance);

            const RecordedText* result = run.At(RoundHalfEven(kLeftMargin * s + 1000 * s), y2);
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->Text, run.T("prefix") + " " + run.T(kPointsKeys[k]));
            EXPECT_FALSE(result->Italic);
            EXPECT_EQ(result->FontName, QString::fromStdString(st.TextFontName));
            EXPECT_NEAR(result->FontSize, st.TextFontSize, kPointTolerance);
            y = y2 + lh;
        }
    });
}

TEST(MatchMakingReport, MissingMatchTextsAreToldInLookupOrderAndThePageGoesOn) {
    MatchRun run(1.0, false, 10, 100, /*withMatchTexts=*/false);
    run.Draw(false);
    const std::vector<QString> expected = {
        "Not Found:" + DictionaryKey("MATCHGEN"),
        "Not Found:" + DictionaryKey("SCO36"),
        "Not Found:" + DictionaryKey("BTGF"),
    };
    EXPECT_EQ(run.texts.Dialogs().MessageTexts(), expected);
    EXPECT_NE(run.Find("MANGLIK CONSIDERATION"), nullptr);
    EXPECT_NE(run.Find("30.5"), nullptr);
}

TEST(MatchMakingReport, DispatcherDrawsBothPagesInMatchModeWithoutOpeningAPrinterSheet) {
    PageRenderers renderers;
    AddPredictionPages(renderers);
    for (const char* code : {"d", "Interpret", "e", "Result"}) {
        SCOPED_TRACE(code);
        MatchRun run(1.0, false);
        PrintReportPage(run.surface, code, /*isPrinter=*/true, run.f.context, renderers);
        const bool interpret = code[0] == 'd' || code[0] == 'I';
        EXPECT_NE(run.Find(interpret ? "MATCH CONSIDERATION" : "MATCH CHART"), nullptr);
        EXPECT_EQ(run.Find("_KOOT") != nullptr, !interpret);
        // The printer flag would first print an empty text at 1100, 1100.
        const RecordedText* opener = run.At(1100, 1100);
        EXPECT_TRUE(opener == nullptr || !opener->Text.isEmpty());
    }
}

// Every text the pages can ask of the program's texts database, for any couple, is there in
// both languages: one paragraph each, the Hindi in Devanagari.
TEST(MatchMakingReport, ProgramTextsHoldEveryKeyThePagesCanAskFor) {
    QSet<QString> matchKeys = {"MATCHGEN", "prefix", "NADIBHAKUT", "NADIDOSHA", "BHAKUTDOSHA",
                               "BTGT",     "BTGF",   "BFGT",       "BFGF"};
    for (int k = 1; k <= kKootaCount; ++k) matchKeys << KootaKey(k);
    // Moons over the zodiac in steps that visit every sign, nakshatra and half of Dhanu/Makar.
    std::vector<KootaPerson> people;
    for (double moon = 1; moon < 360; moon += 2.5) {
        KootaPerson p;
        p.MoonLongitude = moon;
        p.Nakshatra = static_cast<int16_t>(std::floor(moon * 3 / 40) + 1);
        people.push_back(p);
    }
    for (const KootaPerson& boy : people) {
        for (const KootaPerson& girl : people) {
            const AshtaKootaResult r = ScoreAshtaKoota(boy, girl);
            for (int k = 1; k <= kKootaCount; ++k) matchKeys << KootaPointsKey(k, r.Points[k]);
            matchKeys << QString::fromStdString(r.BandKey);
        }
    }
    matchKeys.remove(QString());
    QStringList dictionaryKeys = DictionaryKeys();

    for (const bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "Hindi" : "English");
        ProgramTextsReport report(hindi);
        TextLookup& lookup = report.texts.Lookup();
        const auto check = [&](const QString& key, const QString& text) {
            EXPECT_FALSE(text.trimmed().isEmpty()) << key.toStdString();
            EXPECT_FALSE(text.contains('\r') || text.contains('\n')) << key.toStdString();
            if (hindi) {
                const bool devanagari = std::any_of(text.begin(), text.end(), [](QChar c) {
                    return c.unicode() >= 0x0900 && c.unicode() <= 0x097F;
                });
                EXPECT_TRUE(devanagari) << key.toStdString();
            }
        };
        for (const QString& key : matchKeys) check(key, lookup.LookupMatchText(key));
        for (const QString& key : dictionaryKeys) check(key, lookup.LookupText(key));
        EXPECT_EQ(report.texts.Dialogs().MessageTexts(), std::vector<QString>());
    }
}

// With the program's texts both pages end above the footer for couples whose verdicts and
// points texts differ, in both languages.
TEST(MatchMakingReport, PagesWithProgramTextsEndAboveTheFooter) {
    const std::vector<BirthData> births = SampleBirths();
    std::vector<ChartState> charts(births.size());
    std::vector<PanchangValues> panchang(births.size());
    for (size_t i = 0; i < births.size(); ++i) {
        ComputeBirthChart(births[i], charts[i]);
        panchang[i] = ComputePanchang(charts[i]);
    }
    for (const bool hindi : {false, true}) {
        ProgramTextsReport report(hindi);
        ReportContext& context = report.f.context;
        context.MatchMode = true;
        const double footerTop = report.f.geometry.FooterTop * 1440;
        const double right = report.f.geometry.PageWidth - 720;
        QStringList footer;
        for (int i = 1; i <= 3; ++i) {
            footer << QString::fromStdString(report.f.frame.FooterLines[i]);
        }
        for (size_t boy = 0; boy < births.size(); ++boy) {
            for (size_t girl = 0; girl < births.size(); ++girl) {
                if (boy == girl) continue;
                context.Chart = &charts[boy];
                context.SecondChart = &charts[girl];
                for (const bool interpret : {false, true}) {
                    SCOPED_TRACE(births[boy].NativeName + " / " + births[girl].NativeName +
                                 (hindi ? " Hindi" : " English") +
                                 (interpret ? " interpretation" : " result"));
                    RecordingSurface s;
                    PrintMatchMakingReport(SunTimes{}, panchang[girl], s, interpret, context);
                    double bottom = 0;
                    for (const RecordedText& t : s.Texts()) {
                        if (footer.contains(t.Text)) continue;
                        bottom = std::max(bottom, t.Y + report.f.style.LineHeight);
                        EXPECT_LE(t.X + t.Width, right) << t.Text.toStdString();
                    }
                    EXPECT_LT(bottom, footerTop);
                }
            }
        }
        EXPECT_EQ(report.texts.Dialogs().MessageTexts(), std::vector<QString>());
    }
}

}  // namespace
}  // namespace ostrel
