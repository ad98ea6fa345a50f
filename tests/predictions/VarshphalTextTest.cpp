// The "Varshphal" lookup on a test database of its own, and the period block's layout on the
// recording surface.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <cmath>

#include "engine/TextHelpers.h"
#include "predictions/MuddaDasha.h"
#include "predictions/VarshphalText.h"
#include "report/RecordingSurface.h"
#include "report/TextsFixture.h"
#include "db/TextKeys.h"

namespace ostrel {
namespace {

constexpr double kTolerance = 0.01;  // twips

struct LookupRun {
    LanguageStyle style = MakeLanguageStyle(false, 1.0);
    TextsFixture texts{TextsFixture::Source::EmptySchema, style};
    TableRecordset table = texts.Db().OpenRecordset(kVarshphalTable);
    VarshphalTexts varshphal{table, style, texts.Dialogs()};

    void Add(const QString& key, const QString& hindi, const QString& english) {
        table.AddNew();
        table.SetValue("PrimaryKey", PredictionCode(key));
        table.SetValue("Hindi", hindi);
        table.SetValue("English", english);
        table.Update();
    }
};

TEST(VarshphalLookup, FindsTheKeyInTheReportsLanguage) {
    LookupRun run;
    run.Add("XBBA:", QString::fromUtf8("सूर्य लग्न में"), "Sun in the Lagna");
    run.Add("XJMA:", QString::fromUtf8("केतु द्वादश में"), "Ketu in the twelfth");
    EXPECT_EQ(run.varshphal.LookupVarshphalText("XJMA:"), "Ketu in the twelfth");
    EXPECT_EQ(run.varshphal.LookupVarshphalText("xbba:"), "Sun in the Lagna");  // upper-cased
    run.style.HindiText = true;
    EXPECT_EQ(run.varshphal.LookupVarshphalText("XBBA:"), QString::fromUtf8("सूर्य लग्न में"));
    EXPECT_TRUE(run.texts.Dialogs().shown.empty());
}

TEST(VarshphalLookup, MissingKeyIsToldWithThePaddedKeyUnlessSilent) {
    LookupRun run;
    run.Add("XBBA:", "", "Sun in the Lagna");
    EXPECT_EQ(run.varshphal.LookupVarshphalText("XBCA:"), QString());
    ASSERT_EQ(run.texts.Dialogs().shown.size(), 1u);
    EXPECT_EQ(run.texts.Dialogs().shown[0].text, "Not Found:XBCA:     ");
    EXPECT_EQ(run.texts.Dialogs().shown[0].caption, kProgramTitle);

    EXPECT_EQ(run.varshphal.LookupVarshphalText("XBCA:", true), QString());
    EXPECT_EQ(run.texts.Dialogs().shown.size(), 1u);
}

// A period can put any lord in any house, so every one of the 108 keys must hold a text of its
// own in both languages: Devanagari in "Hindi", plain English in "English".
TEST(VarshphalLookup, ProgramTextsHoldEveryLordInEveryHouse) {
    LanguageStyle style = MakeLanguageStyle(false, 1.0);
    TextsFixture texts{TextsFixture::Source::ProgramFolder, style};
    TableRecordset table = texts.Db().OpenRecordset(kVarshphalTable);
    VarshphalTexts varshphal{table, style, texts.Dialogs()};
    const QRegularExpression devanagari(QStringLiteral("[\\x{0900}-\\x{097F}]"));
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QSet<QString> english, hindi;
    for (int slot = 2; slot <= 10; ++slot) {
        for (int house = 1; house <= 12; ++house) {
            const QString key = QString::fromStdString(VarshphalPeriodKey(slot, house));
            SCOPED_TRACE(key.toStdString());
            style.HindiText = false;
            const QString e = varshphal.LookupVarshphalText(key);
            style.HindiText = true;
            const QString h = varshphal.LookupVarshphalText(key);
            EXPECT_GE(e.size(), 40);
            EXPECT_FALSE(e.contains(devanagari));
            EXPECT_GE(h.count(devanagari), 30);
            EXPECT_FALSE(h.contains(latin));
            english.insert(e);
            hindi.insert(h);
        }
    }
    EXPECT_EQ(english.size(), 108);
    EXPECT_EQ(hindi.size(), 108);
    EXPECT_TRUE(texts.Dialogs().shown.empty());
}

// Lines of one block as printed: the pieces of a justified line share its y.
struct PrintedLine {
    double x = 0, y = 0, right = 0;
    QString text;
    bool bold = false;
    double size = 0;
};

std::vector<PrintedLine> Lines(const RecordingSurface& s) {
    std::vector<PrintedLine> lines;
    for (const RecordedText& t : s.Texts()) {
        if (lines.empty() || std::abs(lines.back().y - t.Y) > kTolerance) {
            lines.push_back({t.X, t.Y, t.X + t.Width, t.Text, t.Bold, t.FontSize});
        } else {
            lines.back().text += t.Text;
            lines.back().right = t.X + t.Width;
        }
    }
    return lines;
}

struct BlockRun {
    static constexpr double kScale = 1.25;
    static constexpr double kLeftMargin = 1000;
    PageGeometry geometry;
    LanguageStyle style = MakeLanguageStyle(false, kScale);
    PrintRunState run;
    FrameSettings frame;
    ReportContext context{geometry, style, run, frame};
    RecordingSurface s;

    BlockRun() {
        geometry.OutputScale = kScale;
        geometry.LeftMarginTw = kLeftMargin;
        s.SetFontName(QString::fromStdString(style.TextFontName));
        s.SetFontSize(20);  // the block sets its own sizes
        s.SetCurrentY(2000);
    }
};

const QString kLongText = QStringLiteral(
    "Income increases and wishes are fulfilled. Help comes from influential friends and elder "
    "brothers, and old plans made with care begin to bear fruit in the months of this period.");

TEST(VarshphalBlock, HeadingAtTheMarginTextIndentedEveryParagraphJustified) {
    BlockRun b;
    const double sc = BlockRun::kScale;
    const double lh = b.style.LineHeight;  // 313
    PrintVarshphalBlock(b.s, kLongText + "\r\n\r\nLast.", "Influence of Sun", false, b.context);
    const std::vector<PrintedLine> lines = Lines(b.s);
    ASSERT_GE(lines.size(), 5u);  // heading, two or more text lines, an empty one, "Last."

    EXPECT_EQ(lines[0].text, "Influence of Sun");
    EXPECT_TRUE(lines[0].bold);
    EXPECT_NEAR(lines[0].x, 1250, kTolerance);  // 1000 x 1.25
    EXPECT_NEAR(lines[0].y, 2000, kTolerance);
    EXPECT_NEAR(lines[0].size, 9 * sc, kTolerance);

    const double textX = 1250 + 625;  // (1000 + 500) x 1.25
    const double textRight = textX + 8500 * sc;
    for (size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(lines[i].bold);
        EXPECT_NEAR(lines[i].x, textX, kTolerance);
        EXPECT_NEAR(lines[i].y, 2000 + i * lh, kTolerance);
        EXPECT_LE(lines[i].right, textRight + 1);
        EXPECT_NEAR(lines[i].size, 9 * sc, kTolerance);
    }
    // The first text line is full: justified to the right edge.
    EXPECT_NEAR(lines[1].right, textRight, 25);
    EXPECT_EQ(lines[lines.size() - 2].text, QString());
    EXPECT_EQ(lines.back().text, "Last.");
    // Two lines of space after the text.
    EXPECT_NEAR(b.s.CurrentY(), lines.back().y + 3 * lh, kTolerance);
    EXPECT_NEAR(b.s.FontSize(), 9 * sc, kTolerance);
    EXPECT_FALSE(b.s.FontBold());
}

TEST(VarshphalBlock, LongHeadingWrapsAt7500Twips) {
    BlockRun b;
    const QString heading = QStringLiteral(
        "Influence of Jupiter From 27-11-2025 To 14-01-2026. Counted from the annual Lagna, "
        "Jupiter is in house 11, with a heading long enough to need a second line here");
    PrintVarshphalBlock(b.s, "Text.", heading, false, b.context);
    const std::vector<PrintedLine> lines = Lines(b.s);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].bold);
    EXPECT_TRUE(lines[1].bold);
    EXPECT_NEAR(lines[0].right, 1250 + 7500 * BlockRun::kScale, 25);
    EXPECT_EQ(lines[0].text + " " + lines[1].text, heading);
    EXPECT_EQ(lines[2].text, "Text.");
}

TEST(VarshphalBlock, CompactTextAtTheMarginOneLineAfter) {
    BlockRun b;
    PrintVarshphalBlock(b.s, "Text.", "Heading", true, b.context);
    const std::vector<PrintedLine> lines = Lines(b.s);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[1].x, 1250, kTolerance);
    EXPECT_NEAR(b.s.CurrentY(), lines[1].y + 2 * b.style.LineHeight, kTolerance);
}

TEST(VarshphalBlock, EmptyTextStillPrintsTheHeadingAndOneEmptyLine) {
    BlockRun b;
    PrintVarshphalBlock(b.s, QString(), "Heading", false, b.context);
    const std::vector<PrintedLine> lines = Lines(b.s);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Heading");
    EXPECT_EQ(lines[1].text, QString());
    EXPECT_NEAR(b.s.CurrentY(), 2000 + 4 * b.style.LineHeight, kTolerance);
}

}  // namespace
}  // namespace ostrel
