// The Yogini pages on the recording surface, with dictionary texts that name their keys
// (English: the key itself; Hindi: "ह" and the key). Expected dates are hand reckonings of the
// periods in decimal years of twelve 30-day months, the birth moment being year + month / 12 +
// day / 360 (so a date text of it reads one day on: born on the 15th reads the 16th).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "PagesTestSupport.h"
#include "db/TextKeys.h"
#include "engine/TextHelpers.h"
#include "pages/PageRenderersFactory.h"
#include "pages/YoginiDasha.h"
#include "report/PageDispatcher.h"
#include "report/PageFrame.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

const QString kHindiMark = QString::fromUtf8("ह");
constexpr double kTwipTolerance = 0.01;
constexpr double kPointTolerance = 1e-9;

const char* const kYoginiKeys[] = {"Mangla",   "Pingla", "Dhanya", "Bhramari",
                                   "Bhadrika", "Ulka",   "Sidha",  "Sankata"};

// Born 15 August 1975 (B = 1975.7083, read back as 16-08-1975). Moon 77.7 degrees: 5.8275
// nakshatras, Ardra (n = 6), yogini (6 + 2) mod 8 = 0 Mangla with 0.8275 of its year gone, so
// every period ends 0.1 day past a day boundary and no date text sits on an edge.
constexpr double kArdraMoon = 77.7;
constexpr double kBirthDay = 15, kBirthMonth = 8, kBirthYear = 1975;
// 1 June 2024 as the main window encodes it.
constexpr double kJune2024 = 2024 + 6 / 12.0 + 1 / 360.0;

struct YoginiRun {
    ReportFixture f;
    TextsFixture texts;
    ChartState chart;
    RecordingSurface surface;

    YoginiRun(double scale, bool hindi, double moon, const char* dash = "-",
              double leftMargin = 1008)
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        for (const char* key : kYoginiKeys) texts.AddDictionaryText(key, kHindiMark + key, key);
        for (const char* key : {"Yogini Dasha", "Years"}) {
            texts.AddDictionaryText(key, kHindiMark + key, key);
        }
        f.style.GlyphDash = dash;
        f.geometry.LeftMarginTw = leftMargin;
        chart.PlanetLongitudes[kMoon] = moon;
        f.context.Lookup = &texts.Lookup();
        f.context.Chart = &chart;
    }

    bool Hindi() const { return f.style.HindiText; }
    double Scale() const { return f.geometry.OutputScale; }

    void Draw(int16_t mode) {
        PrintPageFrame(surface, false, f.context);
        bodySize = surface.FontSize();
        PrintYoginiDasha(surface, kBirthDay, kBirthMonth, kBirthYear, mode, f.context);
        EXPECT_TRUE(texts.Dialogs().shown.empty());
    }

    // A dictionary text as the key-named dictionary gives it.
    QString T(const QString& key) const { return Hindi() ? kHindiMark + key : key; }
    // A date written with the English dash, in this run's dash.
    QString G(QString text) const {
        return text.replace('-', QString::fromStdString(f.style.GlyphDash));
    }

    // The title and the y under it.
    double Top() const {
        for (const RecordedText& t : surface.Texts()) {
            if (t.Text == T("Yogini Dasha")) return t.Y + std::floor(f.style.LineHeight * 1.25);
        }
        ADD_FAILURE() << "no title";
        return 0;
    }
    // Every text after the title, in print order.
    std::vector<RecordedText> Body() const {
        const std::vector<RecordedText>& all = surface.Texts();
        size_t i = 0;
        while (i < all.size() && all[i].Text != T("Yogini Dasha")) ++i;
        return {all.begin() + std::min(all.size(), i + 1), all.end()};
    }
    const RecordedText* At(double x, double y) const {
        for (const RecordedText& t : surface.Texts()) {
            if (std::abs(t.X - x) < kTwipTolerance && std::abs(t.Y - y) < kTwipTolerance) {
                return &t;
            }
        }
        return nullptr;
    }
    QString TextAt(double x, double y) const {
        const RecordedText* t = At(x, y);
        return t ? t->Text : QStringLiteral("<nothing>");
    }
    double bodySize = 0;  // points, as the frame left it
};

// One block of a maha page: head, start, end and the eight antars with their end dates.
struct MahaBlock {
    int index;  // on the page, in reading order
    const char* yogini;
    int years;
    const char *start, *end;
    std::array<const char*, 8> antars;
    std::array<const char*, 8> ends;  // "DD-MM-YY"; nullptr for an antar over before birth
};

void ExpectMahaBlock(const YoginiRun& run, const MahaBlock& b, double top) {
    SCOPED_TRACE(b.yogini);
    const double s = run.Scale();
    const double lh = run.f.style.LineHeight;
    const double x = RoundHalfEven((1800 * (b.index % 5) + run.f.geometry.LeftMarginTw) * s);
    const double y = RoundHalfEven(top + (b.index / 5) * 4000 * s);
    const RecordedText* head = run.At(x, y);
    ASSERT_NE(head, nullptr);
    // No blank before the word for years.
    EXPECT_EQ(head->Text, run.T(b.yogini) + QString(" %1").arg(b.years) + run.T("Years"));
    EXPECT_TRUE(head->Bold);
    const double dateX = RoundHalfEven(x + 300 * s);
    EXPECT_EQ(run.TextAt(dateX, y + lh), run.G(b.start));
    EXPECT_EQ(run.TextAt(dateX, y + 2 * lh), run.G(b.end));
    ASSERT_NE(run.At(dateX, y + 2 * lh), nullptr);
    EXPECT_TRUE(run.At(dateX, y + 2 * lh)->Bold);
    for (int a = 0; a < 8; ++a) {
        const double lineY = y + (3 + a) * lh;
        const RecordedText* name = run.At(x, lineY);
        ASSERT_NE(name, nullptr) << "antar " << a;
        // English shows four letters of the name.
        EXPECT_EQ(name->Text, run.Hindi() ? run.T(b.antars[a]) : QString(b.antars[a]).left(4));
        EXPECT_FALSE(name->Bold);
        const double endX = RoundHalfEven(x + 650 * s);
        if (b.ends[a]) {
            EXPECT_EQ(run.TextAt(endX, lineY), run.G(b.ends[a])) << "antar " << a;
        } else {
            EXPECT_EQ(run.At(endX, lineY), nullptr) << "antar " << a;
        }
    }
}

struct BirthCase {
    const char* name;
    double moon;
    MahaBlock first;
};

void PrintTo(const BirthCase& c, std::ostream* os) {
    *os << c.name;
}

class YoginiBirth : public testing::TestWithParam<BirthCase> {};

TEST_P(YoginiBirth, FirstMahaAndItsAntars) {
    const BirthCase& c = GetParam();
    YoginiRun run(1.0, false, c.moon);
    run.Draw(kYoginiMahaPage1);
    ExpectMahaBlock(run, c.first, run.Top());
}

INSTANTIATE_TEST_SUITE_P(
    Moon, YoginiBirth,
    testing::Values(
        // n = 1, yogini 3: the full 4 years from birth; Bhramari's antar 4 x 4 / 36 years is
        // 160 days: 16-08-75 + 160 days = 26-01-76.
        BirthCase{
            "AshviniStartBhramariWhole",
            0,
            {0,
             "Bhramari",
             4,
             "16-08-1975",
             "16-08-1979",
             {"Bhramari", "Bhadrika", "Ulka", "Sidha", "Sankata", "Mangla", "Pingla", "Dhanya"},
             {"26-01-76", "16-08-76", "16-04-77", "26-01-78", "16-12-78", "26-01-79", "16-04-79",
              "16-08-79"}}},
        // 26.25 nakshatras: n = 27, yogini 29 mod 8 = 5, 1.5 of its 6 years gone; it ends
        // 4.5 years after birth. Its own antar (1 year) was over half a year before birth.
        BirthCase{
            "RevatiUlkaQuarterGone",
            350,
            {0,
             "Ulka",
             6,
             "16-08-1975",
             "16-02-1980",
             {"Ulka", "Sidha", "Sankata", "Mangla", "Pingla", "Dhanya", "Bhramari", "Bhadrika"},
             {nullptr, "16-04-76", "16-08-77", "16-10-77", "16-02-78", "16-08-78", "16-04-79",
              "16-02-80"}}},
        // Mangla with 0.8275 years gone: it ends 0.1725 years (62.1 days) after birth, and
        // only its last antar (Sankata, the last 8 / 36 of the year) is still running.
        BirthCase{
            "ArdraManglaMostlyGone",
            kArdraMoon,
            {0,
             "Mangla",
             1,
             "16-08-1975",
             "18-10-1975",
             {"Mangla", "Pingla", "Dhanya", "Bhramari", "Bhadrika", "Ulka", "Sidha", "Sankata"},
             {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "18-10-75"}}},
        // Exactly 40 degrees is the start of Rohini (n = 4), yogini 6, nothing gone.
        BirthCase{
            "RohiniStartSidha",
            40,
            {0,
             "Sidha",
             7,
             "16-08-1975",
             "16-08-1982",
             {"Sidha", "Sankata", "Mangla", "Pingla", "Dhanya", "Bhramari", "Bhadrika", "Ulka"},
             {"26-12-76", "16-07-78", "26-09-78", "16-02-79", "16-09-79", "26-06-80", "16-06-81",
              "16-08-82"}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LayoutCase {
    const char* name;
    double scale;
    bool hindi;
    const char* dash;
    double leftMargin;  // twips, unscaled
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

const LayoutCase kLayouts[] = {
    {"PreviewEnglish", 1.0, false, "-", 1008},
    // A dash glyph of several bytes; 1083 x 1.5 = 1624.5 rounds to the even 1624.
    {"PrinterHindiOwnDash", 1.5, true, "–", 1083},
};

class YoginiLayout : public testing::TestWithParam<LayoutCase> {};

int CountHeads(const YoginiRun& run) {
    int heads = 0;
    for (const RecordedText& t : run.surface.Texts()) heads += t.Text.endsWith(run.T("Years"));
    return heads;
}

TEST_P(YoginiLayout, FirstMahaPage) {
    const LayoutCase& c = GetParam();
    YoginiRun run(c.scale, c.hindi, kArdraMoon, c.dash, c.leftMargin);
    run.Draw(kYoginiMahaPage1);
    const double top = run.Top();
    const MahaBlock blocks[] = {
        {0,
         "Mangla",
         1,
         "16-08-1975",
         "18-10-1975",
         {"Mangla", "Pingla", "Dhanya", "Bhramari", "Bhadrika", "Ulka", "Sidha", "Sankata"},
         {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "18-10-75"}},
        // Pingla's own antar, 2 x 2 / 36 years = 40 days.
        {1,
         "Pingla",
         2,
         "18-10-1975",
         "18-10-1977",
         {"Pingla", "Dhanya", "Bhramari", "Bhadrika", "Ulka", "Sidha", "Sankata", "Mangla"},
         {"28-11-75", "28-01-76", "18-04-76", "28-07-76", "28-11-76", "18-04-77", "28-09-77",
          "18-10-77"}},
        // Maha 14 starts 0.1725 + 36 + 20 (Pingla..Sankata, Mangla..Bhadrika) years later.
        {14,
         "Sidha",
         7,
         "18-10-2031",
         "18-10-2038",
         {"Sidha", "Sankata", "Mangla", "Pingla", "Dhanya", "Bhramari", "Bhadrika", "Ulka"},
         {"28-02-33", "18-09-34", "28-11-34", "18-04-35", "18-11-35", "28-08-36", "18-08-37",
          "18-10-38"}},
    };
    for (const MahaBlock& b : blocks) ExpectMahaBlock(run, b, top);
    EXPECT_EQ(CountHeads(run), 15);
    EXPECT_DOUBLE_EQ(run.surface.FontSize(), run.bodySize);
}

TEST_P(YoginiLayout, SecondMahaPageGoesOnWhereTheFirstEnds) {
    const LayoutCase& c = GetParam();
    YoginiRun run(c.scale, c.hindi, kArdraMoon, c.dash, c.leftMargin);
    run.Draw(kYoginiMahaPage2);
    const double top = run.Top();
    const MahaBlock blocks[] = {
        // Maha 15 starts where maha 14 (above) ended.
        {0,
         "Sankata",
         8,
         "18-10-2038",
         "18-10-2046",
         {"Sankata", "Mangla", "Pingla", "Dhanya", "Bhramari", "Bhadrika", "Ulka", "Sidha"},
         {"28-07-40", "18-10-40", "28-03-41", "28-11-41", "18-10-42", "28-11-43", "28-03-45",
          "18-10-46"}},
        // Maha 29: 0.1725 + 3 x 36 + 21 (Mangla..Sidha) years after birth.
        {14,
         "Ulka",
         6,
         "18-10-2097",
         "18-10-2103",
         {"Ulka", "Sidha", "Sankata", "Mangla", "Pingla", "Dhanya", "Bhramari", "Bhadrika"},
         {"18-10-98", "18-12-99", "18-04-01", "18-06-01", "18-10-01", "18-04-02", "18-12-02",
          "18-10-03"}},
    };
    for (const MahaBlock& b : blocks) ExpectMahaBlock(run, b, top);
    EXPECT_EQ(CountHeads(run), 15);
}

// One block of the antar page as printed, in print order.
struct AntarBlockTexts {
    RecordedText heading, start, end;
    std::vector<RecordedText> lines;  // pratyantar names, each followed by its date if any
};

std::vector<AntarBlockTexts> ParseAntarPage(const YoginiRun& run) {
    std::vector<AntarBlockTexts> blocks;
    const std::vector<RecordedText> body = run.Body();
    for (size_t i = 0; i < body.size();) {
        AntarBlockTexts b;
        if (i + 3 > body.size()) break;
        b.heading = body[i++];
        b.start = body[i++];
        b.end = body[i++];
        while (i < body.size() && !body[i].Bold) b.lines.push_back(body[i++]);
        blocks.push_back(b);
    }
    return blocks;
}

double LineSpacing(const RecordedText& t) {
    RecordingSurface probe;
    probe.SetFontName(t.FontName);
    probe.SetFontSize(t.FontSize);
    probe.SetFontBold(t.Bold);
    return probe.TextHeight(t.Text);
}

struct Pratyantar {
    const char* yogini;
    const char* end;  // "DD-MM"; nullptr for one over before birth
};

struct AntarBlock {
    int index;
    const char *maha, *antar;
    const char *start, *end;
    std::array<Pratyantar, 8> pratyantars;
};

void ExpectAntarBlock(const YoginiRun& run, const std::vector<AntarBlockTexts>& page,
                      const AntarBlock& b, double top) {
    SCOPED_TRACE(b.index);
    ASSERT_LT(b.index, static_cast<int>(page.size()));
    const AntarBlockTexts& p = page[b.index];
    const double s = run.Scale();
    const double x = RoundHalfEven((b.index % 8 * 1100 + run.f.geometry.LeftMarginTw) * s);
    const double y = RoundHalfEven(top + (b.index / 8) * 3000 * s);
    const double textSize = run.f.style.TextFontSize;
    const double smaller = run.Hindi() ? 2 : 1;

    // Hindi: both names looked up; English: three letters of the maha's own name and of the
    // antar's text.
    EXPECT_EQ(p.heading.Text, run.Hindi() ? run.T(b.maha) + " " + run.T(b.antar)
                                          : QString(b.maha).left(3) + " " + run.T(b.antar).left(3));
    EXPECT_NEAR(p.heading.X, x, kTwipTolerance);
    EXPECT_NEAR(p.heading.Y, y, kTwipTolerance);
    EXPECT_TRUE(p.heading.Bold);
    EXPECT_NEAR(p.heading.FontSize, (textSize - smaller) * s, kPointTolerance);

    // Each line starts where the one above it ended.
    double lineY = RoundHalfEven(y + LineSpacing(p.heading));
    for (const RecordedText* date : {&p.start, &p.end}) {
        EXPECT_NEAR(date->X, x, kTwipTolerance);
        EXPECT_NEAR(date->Y, lineY, kTwipTolerance);
        EXPECT_TRUE(date->Bold);
        EXPECT_NEAR(date->FontSize, (textSize - smaller - 1) * s, kPointTolerance);
        lineY = RoundHalfEven(lineY + LineSpacing(*date));
    }
    EXPECT_EQ(p.start.Text, run.G(b.start));
    EXPECT_EQ(p.end.Text, run.G(b.end));

    size_t i = 0;
    for (const Pratyantar& pr : b.pratyantars) {
        SCOPED_TRACE(pr.yogini);
        ASSERT_LT(i, p.lines.size());
        const RecordedText& name = p.lines[i++];
        EXPECT_EQ(name.Text, run.Hindi() ? run.T(pr.yogini) : QString(pr.yogini).left(3));
        EXPECT_NEAR(name.X, x, kTwipTolerance);
        EXPECT_NEAR(name.Y, lineY, kTwipTolerance);
        EXPECT_FALSE(name.Bold);
        EXPECT_NEAR(name.FontSize, (textSize - smaller) * s, kPointTolerance);
        const RecordedText* last = &name;
        if (pr.end) {
            ASSERT_LT(i, p.lines.size());
            const RecordedText& date = p.lines[i++];
            EXPECT_EQ(date.Text, run.G(pr.end));
            EXPECT_NEAR(date.X, RoundHalfEven(x + 500 * s), kTwipTolerance);
            EXPECT_NEAR(date.Y, lineY, kTwipTolerance);  // on the name's line
            last = &date;
        }
        lineY = RoundHalfEven(lineY + LineSpacing(*last));
    }
    EXPECT_EQ(i, p.lines.size());
}

TEST_P(YoginiLayout, AntarPageFromTheYoginiStart) {
    const LayoutCase& c = GetParam();
    YoginiRun run(c.scale, c.hindi, kArdraMoon, c.dash, c.leftMargin);
    run.f.context.YoginiStart = kJune2024;
    run.Draw(kYoginiAntarPage);
    const std::vector<AntarBlockTexts> page = ParseAntarPage(run);
    ASSERT_EQ(page.size(), 32u);
    const AntarBlock blocks[] = {
        // The antar running on 1 June 2024: the 13th maha (Bhadrika) begins 0.1725 + 45 years
        // after birth, 20-11-2020; after its antars Bhadrika..Sankata (130 / 36 years) comes
        // Bhadrika-Mangla, 5 / 36 year long.
        {0,
         "Bhadrika",
         "Mangla",
         "28-05-2024",
         "18-07-2024",
         {{{"Mangla", "29-05"},
           {"Pingla", "02-06"},
           {"Dhanya", "06-06"},
           {"Bhramari", "11-06"},
           {"Bhadrika", "18-06"},
           {"Ulka", "27-06"},
           {"Sidha", "06-07"},
           {"Sankata", "18-07"}}}},
        // Block 8 opens the second row: the Ulka maha's fifth antar.
        {8,
         "Ulka",
         "Pingla",
         "18-06-2029",
         "18-10-2029",
         {{{"Pingla", "24-06"},
           {"Dhanya", "04-07"},
           {"Bhramari", "18-07"},
           {"Bhadrika", "04-08"},
           {"Ulka", "24-08"},
           {"Sidha", "18-09"},
           {"Sankata", "14-10"},
           {"Mangla", "18-10"}}}},
        // The last of the 32 blocks.
        {31,
         "Mangla",
         "Bhramari",
         "18-12-2046",
         "28-01-2047",
         {{{"Bhramari", "22-12"},
           {"Bhadrika", "28-12"},
           {"Ulka", "04-01"},
           {"Sidha", "12-01"},
           {"Sankata", "21-01"},
           {"Mangla", "22-01"},
           {"Pingla", "24-01"},
           {"Dhanya", "28-01"}}}},
    };
    const double top = run.Top();
    for (const AntarBlock& b : blocks) ExpectAntarBlock(run, page, b, top);
    // Adding the points back restores the body font, at any scale.
    EXPECT_NEAR(run.surface.FontSize(), run.bodySize, kPointTolerance);
}

INSTANTIATE_TEST_SUITE_P(Pages, YoginiLayout, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(YoginiAntarPage, StartBeforeBirthShowsTheBirthMahaFromItsFirstAntar) {
    YoginiRun run(1.0, false, kArdraMoon);
    run.f.context.YoginiStart = 0;
    run.Draw(kYoginiAntarPage);
    const std::vector<AntarBlockTexts> page = ParseAntarPage(run);
    ASSERT_EQ(page.size(), 32u);
    const double top = run.Top();
    // Mangla began 0.8275 years before birth; its antars were all but the last over by then,
    // so their pratyantars show no dates.
    ExpectAntarBlock(run, page,
                     {0,
                      "Mangla",
                      "Mangla",
                      "18-10-1974",
                      "28-10-1974",
                      {{{"Mangla", nullptr},
                        {"Pingla", nullptr},
                        {"Dhanya", nullptr},
                        {"Bhramari", nullptr},
                        {"Bhadrika", nullptr},
                        {"Ulka", nullptr},
                        {"Sidha", nullptr},
                        {"Sankata", nullptr}}}},
                     top);
    // The antar running at birth: its first pratyantar (8 x 8 / 1296 year) ended before.
    ExpectAntarBlock(run, page,
                     {7,
                      "Mangla",
                      "Sankata",
                      "28-07-1975",
                      "18-10-1975",
                      {{{"Sankata", nullptr},
                        {"Mangla", "18-08"},
                        {"Pingla", "22-08"},
                        {"Dhanya", "29-08"},
                        {"Bhramari", "08-09"},
                        {"Bhadrika", "19-09"},
                        {"Ulka", "02-10"},
                        {"Sidha", "18-10"}}}},
                     top);
}

struct EndCase {
    const char* name;
    double yoginiStart;  // decimal year
    size_t blocks;
    const char* lastHeading;
    const char *lastStart, *lastEnd;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class YoginiAntarPageEnd : public testing::TestWithParam<EndCase> {};

TEST_P(YoginiAntarPageEnd, LastBlock) {
    const EndCase& c = GetParam();
    YoginiRun run(1.0, false, kArdraMoon);
    run.f.context.YoginiStart = c.yoginiStart;
    run.Draw(kYoginiAntarPage);
    const std::vector<AntarBlockTexts> page = ParseAntarPage(run);
    ASSERT_EQ(page.size(), c.blocks);
    if (c.blocks > 0) {
        EXPECT_EQ(page.back().heading.Text, c.lastHeading);
        EXPECT_EQ(page.back().start.Text, c.lastStart);
        EXPECT_EQ(page.back().end.Text, c.lastEnd);
    }
    EXPECT_NEAR(run.surface.FontSize(), run.bodySize, kPointTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Start, YoginiAntarPageEnd,
    testing::Values(
        // 32 blocks at most.
        EndCase{"FromBeforeBirth", 0, 32, "Bhr Dha", "18-06-1984", "18-10-1984"},
        // The 36 mahas end 154 years after Mangla began (4 cycles and Mangla..Bhramari): the
        // page stops after the last antar of the 36th maha (Bhramari-Dhanya).
        EndCase{"NearTheEndOfThe36thMaha", 2125.7, 7, "Bhr Dha", "18-06-2128", "18-10-2128"},
        EndCase{"AfterThe36thMaha", 2200, 0, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(YoginiAntarPage, AMissingNameIsToldAtEveryCellThatNamesIt) {
    ReportFixture f(1.0, false);
    TextsFixture texts(TextsFixture::Source::EmptySchema, f.style);
    for (const char* key : kYoginiKeys) {
        if (QLatin1String(key) != QLatin1String("Ulka")) texts.AddDictionaryText(key, key, key);
    }
    for (const char* key : {"Yogini Dasha", "Years"}) texts.AddDictionaryText(key, key, key);
    ChartState chart;
    chart.PlanetLongitudes[kMoon] = kArdraMoon;
    f.context.Lookup = &texts.Lookup();
    f.context.Chart = &chart;
    f.context.YoginiStart = kJune2024;
    RecordingSurface surface;
    PrintYoginiDasha(surface, kBirthDay, kBirthMonth, kBirthYear, kYoginiAntarPage, f.context);
    // The found names are kept for the page; the missing one is sought again each time: each of
    // the 32 blocks lists all eight pratyantars.
    const QString notFound = QStringLiteral("Not Found:") + DictionaryKey(QStringLiteral("Ulka"));
    size_t told = 0;
    for (const auto& shown : texts.Dialogs().shown) {
        EXPECT_EQ(shown.text, notFound);
        ++told;
    }
    EXPECT_GE(told, 32u);
}

TEST(YoginiAntarPage, FirstHeadingMatchesTheOthersOnThePrinter) {
    YoginiRun run(1.5, true, kArdraMoon);
    run.f.context.YoginiStart = kJune2024;
    run.Draw(kYoginiAntarPage);
    const std::vector<AntarBlockTexts> page = ParseAntarPage(run);
    ASSERT_EQ(page.size(), 32u);
    for (const AntarBlockTexts& b : page) {
        EXPECT_NEAR(b.heading.FontSize, (14 - 2) * 1.5, kPointTolerance)
            << b.heading.Text.toStdString();
    }
}

struct DispatchCase {
    const char* code;
    const char* firstText;  // the first text under the title
};

class YoginiDispatch : public testing::TestWithParam<DispatchCase> {};

TEST_P(YoginiDispatch, CodeDrawsItsPage) {
    YoginiRun run(1.0, false, kArdraMoon);
    BirthData birth;
    birth.BirthDay = 15;
    birth.BirthMonth = 8;
    birth.BirthYear = 1975;
    run.f.context.Birth = &birth;
    run.f.context.YoginiStart = kJune2024;
    PageRenderers renderers;
    AddChartAndTablePages(renderers);
    PrintReportPage(run.surface, GetParam().code, false, run.f.context, renderers);
    const std::vector<RecordedText> body = run.Body();
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body.front().Text, GetParam().firstText);
    EXPECT_TRUE(run.texts.Dialogs().shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Codes, YoginiDispatch,
                         testing::Values(DispatchCase{"o", "Mangla 1Years"},
                                         DispatchCase{"Yogini Maha 1", "Mangla 1Years"},
                                         // Maha 16 from birth.
                                         DispatchCase{"p", "Sankata 8Years"},
                                         DispatchCase{"Yogini Maha 2", "Sankata 8Years"},
                                         DispatchCase{"q", "Bha Man"},
                                         DispatchCase{"Yogini Antar", "Bha Man"}),
                         [](const auto& info) {
                             std::string name = info.param.code;
                             for (char& ch : name) {
                                 if (ch == ' ') ch = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace ostrel
