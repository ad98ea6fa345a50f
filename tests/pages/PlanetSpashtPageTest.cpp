// The planet position page on the recording surface, with dictionary texts that name their keys
// (English: the key itself; Hindi: "ह" and the key), so that every cell shows what it looked up.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "PagesTestSupport.h"
#include "engine/ReferenceTables.h"
#include "pages/PlanetSpashtPage.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

const QString kHindiMark = QString::fromUtf8("ह");

const char* const kPageKeys[] = {"PLANET", "RASHI", "ANSH",         "DIR",         "NAKSHATRA",
                                 "PAD",    "LORD",  "NIRYANABHAV",  "SAYANBHAV",   "SPASHT",
                                 "_RET",   "_DIR",  "TRUERAHUKETU", "MEANRAHUKETU"};

void AddKeyNamedTexts(TextsFixture& texts) {
    const ReferenceTables& t = GetReferenceTables();
    std::vector<const char*> keys(std::begin(kPageKeys), std::end(kPageKeys));
    for (int i = 1; i <= 13; ++i) keys.push_back(t.PlanetKeys[i]);
    for (int i = 1; i <= 12; ++i) keys.push_back(t.RashiKeys[i]);
    for (int i = 1; i <= 27; ++i) keys.push_back(t.NakshatraKeys[i]);
    for (const char* key : keys) texts.AddDictionaryText(key, kHindiMark + key, key);
}

// Sidereal positions chosen for their edges: the Lagna on a sign boundary, Mars crossing 0
// degrees of Mesh forwards within the hour, Jupiter reaching exactly 360 with the ayanamsa,
// Mercury, Saturn and both nodes moving backwards.
ChartState SampleChart() {
    ChartState c;
    c.HouseCusps[1] = 30;
    c.PlanetLongitudes[1] = 23.5;  // ayanamsa
    const struct {
        int body;
        double now, hourLater;
    } bodies[] = {
        {kSun, 100.5, 100.54},   {kMercury, 45, 44.9},      {kVenus, 250, 250.05},
        {kMars, 359.75, 0.05},   {kJupiter, 336.5, 336.51}, {kSaturn, 15, 14.999},
        {kMoon, 200, 200.6},     {kRahu, 120, 119.99},      {kKetu, 300, 299.99},
        {kUranus, 210, 210.001}, {kNeptune, 240, 240.001},  {kPluto, 180, 180.001},
    };
    for (const auto& b : bodies) {
        c.PlanetLongitudes[b.body] = b.now;
        c.PlanetLongitudes[b.body + kOneHourLater] = b.hourLater;
    }
    return c;
}

double LineSpacing(const QString& font, double points, bool bold) {
    RecordingSurface probe;
    probe.SetFontName(font);
    probe.SetFontSize(points);
    probe.SetFontBold(bold);
    return probe.TextHeight(QString());
}

struct PageRun {
    ReportFixture f;
    TextsFixture texts;
    BirthData birth;
    ChartState chart = SampleChart();
    RecordingSurface surface;

    PageRun(double scale, bool hindi, bool trueRahu = true)
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        AddKeyNamedTexts(texts);
        f.geometry.LeftMarginTw = 1008;
        birth.TrueRahu = trueRahu;
        f.context.Lookup = &texts.Lookup();
        f.context.Birth = &birth;
        f.context.Chart = &chart;
    }

    SpashtRecord Draw(int16_t kind) {
        PrintPlanetSpashtPage(surface, kind, false, f.context);
        EXPECT_TRUE(texts.Dialogs().shown.empty());
        const QString k = kind == kNirayanaKind ? "NIRYANABHAV" : "SAYANBHAV";
        const QString mark = f.style.HindiText ? kHindiMark : QString();
        return ParseSpashtPage(surface, mark + k + " " + mark + "SPASHT");
    }
};

struct LayoutCase {
    const char* name;
    double scale;
    bool hindi;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class SpashtLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SpashtLayout, TitleColumnsRowsAndFootnoteSitWhereTheScaleSays) {
    const LayoutCase& c = GetParam();
    PageRun run(c.scale, c.hindi);
    const SpashtRecord page = run.Draw(kNirayanaKind);
    const LanguageStyle& style = run.f.style;
    const QString bodyFont = QString::fromStdString(style.TextFontName);
    const double bodySize = style.TextFontSize * c.scale;
    const double left = RoundHalfEven(1008 * c.scale);
    const double offsets[8] = {0, 1000, 2000, 3000, 3750, 6000, 6500, 7800};

    // Title: centred at the top margin, one scaled point above the body size.
    EXPECT_EQ(page.title.Y, RoundHalfEven(1440 * c.scale));
    EXPECT_DOUBLE_EQ(page.title.X, (run.f.geometry.PageWidth - page.title.Width) / 2);
    EXPECT_DOUBLE_EQ(page.title.FontSize, bodySize + c.scale);
    EXPECT_TRUE(page.title.Bold && page.title.Underline);

    const double headerY = page.title.Y + std::floor(style.LineHeight * 1.25);
    for (int col = 0; col < 8; ++col) {
        const RecordedText& h = page.headers[col];
        EXPECT_DOUBLE_EQ(h.X, left + offsets[col] * c.scale) << col;
        EXPECT_DOUBLE_EQ(h.Y, headerY) << col;
        EXPECT_TRUE(h.Bold && h.Underline) << col;
        EXPECT_EQ(h.FontName, bodyFont);
        EXPECT_DOUBLE_EQ(h.FontSize, bodySize);
    }
    // One LineHeight under the header (310 in Hindi), then rows 250 apart in both languages.
    for (int row = 0; row < 13; ++row) {
        for (int col = 0; col < 8; ++col) {
            const RecordedText& cell = page.cells[row][col];
            EXPECT_DOUBLE_EQ(cell.X, left + offsets[col] * c.scale) << row << "," << col;
            EXPECT_DOUBLE_EQ(cell.Y, headerY + style.LineHeight + row * 250 * c.scale)
                << row << "," << col;
            EXPECT_FALSE(cell.Bold || cell.Underline);
        }
    }
    EXPECT_EQ(style.LineHeight, RoundHalfEven((c.hindi ? 310 : 250) * c.scale));

    // Footnote: the unscaled left margin, one body line under the last row, 2 points smaller.
    const RecordedText& last = page.cells[12][7];
    EXPECT_EQ(page.footnote.Text, (c.hindi ? kHindiMark : QString()) + "TRUERAHUKETU");
    EXPECT_EQ(page.footnote.X, 1008);
    EXPECT_EQ(page.footnote.Y, RoundHalfEven(last.Y + LineSpacing(bodyFont, bodySize, false)));
    EXPECT_DOUBLE_EQ(page.footnote.FontSize, bodySize - 2);
    EXPECT_TRUE(page.footnote.Bold);
    EXPECT_EQ(run.surface.Texts().size(), 4 + 1 + 8 + 13 * 8 + 1u);  // frame, page

    // Left for the caller: body font again, one footnote line lower.
    EXPECT_DOUBLE_EQ(run.surface.FontSize(), bodySize);
    EXPECT_FALSE(run.surface.FontBold());
    EXPECT_DOUBLE_EQ(run.surface.CurrentY(),
                     page.footnote.Y + LineSpacing(bodyFont, bodySize - 2, true));
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, SpashtLayout,
                         ::testing::Values(LayoutCase{"english_preview", 1.0, false},
                                           LayoutCase{"hindi_preview", 1.0, true},
                                           LayoutCase{"english_half_scale", 0.5, false},
                                           LayoutCase{"hindi_half_scale", 0.5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
    const char* name;
    int16_t kind;
    int row;  // traditional order, 1 = Lagna
    std::array<const char*, 8> cells;
};

TEST(PlanetSpashtPage, CellsFollowFromTheLongitudeOfEachKind) {
    // Hand reckoning from SampleChart: sign floor(L/30)+1, nakshatra floor(L*3/40)+1, pada from
    // the fraction, lords from the sign and nakshatra; Sayana adds 23.5 degrees.
    const RowCase cases[] = {
        {"lagna exactly on Vrisha",
         kNirayanaKind,
         1,
         {"_LAGNA", "_Vrisha", "00:00:00", "", "03 _Krittika", "2", "_SHUKRA", "_RAVI"}},
        {"sun in Kark",
         kNirayanaKind,
         2,
         {"_RAVI", "_Kark", "10:30:00", "", "08 _Pushya", "3", "_CHANDRA", "_SANI"}},
        {"moon shows no motion",
         kNirayanaKind,
         3,
         {"_CHANDRA", "_Tula", "20:00:00", "", "16 _Vishakha", "1", "_SHUKRA", "_GURU"}},
        {"mars at the end of Meen, Revati lord Mercury",
         kNirayanaKind,
         4,
         {"_MANGAL", "_Meen", "29:45:00", "_DIR", "27 _Revati", "4", "_GURU", "_BUDHA"}},
        {"mercury retrograde",
         kNirayanaKind,
         5,
         {"_BUDHA", "_Vrisha", "15:00:00", "_RET", "04 _Rohini", "2", "_SHUKRA", "_CHANDRA"}},
        {"jupiter in Meen",
         kNirayanaKind,
         6,
         {"_GURU", "_Meen", "06:30:00", "_DIR", "26 _U_BHADRA", "1", "_GURU", "_SANI"}},
        {"mean rahu moving back",
         kNirayanaKind,
         9,
         {"_RAHU", "_Simha", "00:00:00", "_RET", "10 _Maagh", "1", "_RAVI", "_KETU"}},
        {"sayana lagna",
         kSayanaKind,
         1,
         {"_LAGNA", "_Vrisha", "23:30:00", "", "05 _Mrig", "1", "_SHUKRA", "_MANGAL"}},
        {"sayana mars past 360",
         kSayanaKind,
         4,
         {"_MANGAL", "_Mesh", "23:15:00", "_DIR", "02 _Bharni", "3", "_MANGAL", "_SHUKRA"}},
        {"sayana jupiter at exactly 360 is 0 Mesh",
         kSayanaKind,
         6,
         {"_GURU", "_Mesh", "00:00:00", "_DIR", "01 _Ashvini", "1", "_MANGAL", "_KETU"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        PageRun run(1.0, false);
        const SpashtRecord page = run.Draw(c.kind);
        for (int col = 0; col < 8; ++col) {
            EXPECT_EQ(page.cells[c.row - 1][col].Text, c.cells[col]) << "column " << col + 1;
        }
    }
}

TEST(PlanetSpashtPage, MotionColumnComparesTheStoredSiderealValuesForBothKinds) {
    const QStringList expected = {"",     "",     "",     "_DIR", "_RET", "_DIR", "_DIR",
                                  "_RET", "_RET", "_RET", "_DIR", "_DIR", "_DIR"};
    for (const int16_t kind : {kNirayanaKind, kSayanaKind}) {
        PageRun run(1.0, false);
        const SpashtRecord page = run.Draw(kind);
        QStringList motion;
        for (const auto& row : page.cells) motion << row[3].Text;
        EXPECT_EQ(motion, expected) << "kind " << kind;
    }
}

TEST(PlanetSpashtPage, HeadersCutTheNakshatraWordInEnglishOnly) {
    PageRun english(1.0, false);
    std::array<QString, 8> headers;
    const SpashtRecord e = english.Draw(kNirayanaKind);
    for (int i = 0; i < 8; ++i) headers[i] = e.headers[i].Text;
    EXPECT_EQ(headers, (std::array<QString, 8>{"PLANET", "RASHI", "ANSH", "DIR", "NAKSHATRA", "PAD",
                                               "RASHI LORD", "NAK. LORD"}));

    PageRun hindi(1.0, true);
    const SpashtRecord h = hindi.Draw(kNirayanaKind);
    EXPECT_EQ(h.headers[4].Text, kHindiMark + "NAKSHATRA");
    EXPECT_EQ(h.headers[7].Text, kHindiMark + "NAKSHATRA " + kHindiMark + "LORD");
    EXPECT_EQ(h.cells[0][0].Text, kHindiMark + "_LAGNA");
}

TEST(PlanetSpashtPage, TitleAndFootnoteNameTheKindAndTheNode) {
    PageRun mean(1.0, false, false);
    const SpashtRecord sayana = mean.Draw(kSayanaKind);
    EXPECT_EQ(sayana.title.Text, "SAYANBHAV SPASHT");
    EXPECT_EQ(sayana.footnote.Text, "MEANRAHUKETU");
}

}  // namespace
}  // namespace ostrel
