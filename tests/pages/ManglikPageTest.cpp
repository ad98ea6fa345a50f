// The manglik page on the recording surface, with dictionary texts that name their keys
// (English: the key itself; Hindi: "ह" and the key). Each verse has two lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "KeyNamedTexts.h"
#include "engine/TextHelpers.h"
#include "pages/ManglikPage.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

const QString kTwoPlaces = QString::fromUtf8("lagna ¼½ moon ¼½.");
constexpr double kLeftMargin = 1008;  // twips, unscaled

struct ManglikRun {
    ReportFixture f;
    TextsFixture texts;
    ChartState chart;
    RecordingSurface surface;

    // firstExplanation: the English text of "MANG1" instead of its key.
    ManglikRun(double scale, bool hindi, const QString& mangplace = kTwoPlaces,
               const QString& firstExplanation = QString())
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        const auto add = [this](const QString& key) {
            texts.AddDictionaryText(key, kKeyNamedHindiMark + key, key);
        };
        for (const char* key : {"MANGLIK", "CONSIDERATION", "mang11", "mang10", "mang01", "mang0",
                                "manginstr1", "manginstr2"}) {
            add(QLatin1String(key));
        }
        for (int i = 2; i <= 8; ++i) add(QStringLiteral("MANG%1").arg(i));
        if (firstExplanation.isEmpty()) {
            add(QStringLiteral("MANG1"));
        } else {
            texts.AddDictionaryText(QStringLiteral("MANG1"), kHindiSample, firstExplanation);
        }
        for (int i = 1; i <= 12; ++i) add(QStringLiteral("house%1").arg(i));
        for (int i = 1; i <= 6; ++i) {
            const QString key = QStringLiteral("MANGSH%1").arg(i);
            texts.AddDictionaryText(key, Verse(i), key);
        }
        texts.AddDictionaryText(QStringLiteral("mangplace"), kKeyNamedHindiMark + mangplace,
                                mangplace);
        f.geometry.LeftMarginTw = kLeftMargin;
        f.context.Lookup = &texts.Lookup();
        f.context.Chart = &chart;
        SetSigns(1, 1, 1);
    }

    static QString Verse(int i) {
        return kKeyNamedHindiMark + QStringLiteral("MANGSH%1a\r\n").arg(i) + kKeyNamedHindiMark +
               QStringLiteral("MANGSH%1b").arg(i);
    }

    QString Mark() const { return f.style.HindiText ? kKeyNamedHindiMark : QString(); }

    void SetSigns(int16_t mars, int16_t lagna, int16_t moon) {
        chart.SaptavargaSigns[kMars][1] = mars;
        chart.SaptavargaSigns[kLagna][1] = lagna;
        chart.SaptavargaSigns[kMoon][1] = moon;
    }

    // Draws from the top margin in the body font, as the frame leaves it.
    void Draw() {
        surface.SetFontName(QString::fromStdString(f.style.TextFontName));
        surface.SetFontSize(f.style.TextFontSize * f.geometry.OutputScale);
        surface.SetCurrentY(f.geometry.TopMarginTw * f.geometry.OutputScale);
        PrintManglikPage(surface, f.context);
        EXPECT_TRUE(texts.Dialogs().shown.empty());
    }
};

struct VerdictCase {
    const char* name;
    int16_t mars, lagna, moon;  // D1 signs
    const char* expected;       // English sentence
};

TEST(ManglikPage, VerdictNamesTheHousesFromLagnaAndMoon) {
    const VerdictCase cases[] = {
        {"7th from the Lagna, 3rd from the Moon", 9, 3, 7, "lagna house7 moon house3. mang10"},
        {"Mars in the Lagna sign", 5, 5, 4, "lagna house1 moon house2. mang10"},
        {"8th and 12th: both", 8, 1, 9, "lagna house8 moon house12. mang11"},
        {"Moon only, counted across Pisces", 2, 12, 11, "lagna house3 moon house4. mang01"},
        {"neither", 6, 1, 2, "lagna house6 moon house5. mang0"},
        {"4th across Pisces, 11th", 2, 11, 4, "lagna house4 moon house11. mang10"},
    };
    for (const VerdictCase& c : cases) {
        ManglikRun run(1.0, false);
        run.SetSigns(c.mars, c.lagna, c.moon);
        EXPECT_EQ(ManglikVerdictSentence(FindMarsHouses(run.chart), run.texts.Lookup()),
                  QString::fromLatin1(c.expected))
            << c.name;
        run.Draw();
        const auto bold =
            std::count_if(run.surface.Texts().begin(), run.surface.Texts().end(),
                          [](const RecordedText& t) { return t.Bold && !t.Underline; });
        EXPECT_EQ(bold, 1) << c.name << ": only the verdict is bold";
    }
}

TEST(ManglikPage, OnePlaceholderTakesTheLagnaHouseOnly) {
    ManglikRun run(1.0, true, QString::fromUtf8("lagna ¼½."));
    run.SetSigns(9, 3, 7);
    EXPECT_EQ(ManglikVerdictSentence(FindMarsHouses(run.chart), run.texts.Lookup()),
              kKeyNamedHindiMark + QString::fromUtf8("lagna ") + kKeyNamedHindiMark + "house7. " +
                  kKeyNamedHindiMark + "mang10");
}

struct FlowCase {
    const char* name;
    double scale;
    bool hindi;
};

// The page flows from the top margin: title, a blank line in the 12-point verse font, then one
// line (LineHeight) per paragraph and verse line, with three more blank lines: after the fifth
// verse (in the verse font at the body size), before and after the verdict (body font).
TEST(ManglikPage, ParagraphsAndVersesFlowDownTheirColumns) {
    for (const FlowCase& c : {FlowCase{"English", 1.0, false}, FlowCase{"Hindi half", 0.5, true}}) {
        ManglikRun run(c.scale, c.hindi);
        run.SetSigns(9, 3, 7);
        run.Draw();
        const double sc = c.scale;
        const LanguageStyle& style = run.f.style;
        const QString body = QString::fromStdString(style.TextFontName);
        const QString m = run.Mark();
        const QString h = kKeyNamedHindiMark;

        // Expected texts in order: text, verse?, blank line before it (font, points).
        struct Line {
            QString text;
            bool verse;
            double blank;
        };
        const double verseBlank = LineSpacingOf("Ostrel", 12 * sc, false);
        std::vector<Line> lines;
        for (int i = 1; i <= 5; ++i) {
            lines.push_back({m + QStringLiteral("MANG%1").arg(i), false, i == 1 ? verseBlank : 0});
            lines.push_back({h + QStringLiteral("MANGSH%1a").arg(i), true, 0});
            lines.push_back({h + QStringLiteral("MANGSH%1b").arg(i), true, 0});
        }
        lines.push_back(
            {m + "MANG6", false, LineSpacingOf("Ostrel", style.TextFontSize * sc, false)});
        lines.push_back({m + "MANG7", false, 0});
        lines.push_back({h + "MANGSH6a", true, 0});
        lines.push_back({h + "MANGSH6b", true, 0});
        lines.push_back({m + "MANG8", false, 0});
        const double bodyBlank = LineSpacingOf(body, style.TextFontSize * sc, false);
        lines.push_back(
            {m + "lagna " + m + "house7 moon " + m + "house3. " + m + "mang10", false, bodyBlank});
        lines.push_back({m + "manginstr1", false, bodyBlank});
        lines.push_back({m + "manginstr2", false, 0});

        // The blank lines are empty prints, placed by the texts after them.
        std::vector<RecordedText> texts;
        for (const RecordedText& t : run.surface.Texts()) {
            if (!t.Text.isEmpty()) texts.push_back(t);
        }
        ASSERT_EQ(texts.size(), 1 + lines.size()) << c.name;
        const RecordedText& title = texts[0];
        EXPECT_EQ(title.Text, m + "MANGLIK " + m + "CONSIDERATION") << c.name;
        EXPECT_DOUBLE_EQ(title.Y, 1440 * sc) << c.name;
        EXPECT_TRUE(title.Bold && title.Underline) << c.name;

        double y = 1440 * sc + std::floor(style.LineHeight * 1.25);
        for (size_t i = 0; i < lines.size(); ++i) {
            const RecordedText& t = texts[1 + i];
            const Line& want = lines[i];
            if (i > 0) y += style.LineHeight;
            y = RoundHalfEven(y + want.blank);
            EXPECT_EQ(t.Text, want.text) << c.name << " " << i;
            EXPECT_DOUBLE_EQ(t.Y, y) << c.name << " " << want.text.toStdString();
            if (want.verse) {
                EXPECT_EQ(t.FontName, "Ostrel") << c.name;
                EXPECT_DOUBLE_EQ(t.FontSize, 12 * sc) << c.name;
                EXPECT_DOUBLE_EQ(t.X, RoundHalfEven(kLeftMargin + 350 * sc)) << c.name;
            } else {
                EXPECT_EQ(t.FontName, body) << c.name << " " << want.text.toStdString();
                EXPECT_DOUBLE_EQ(t.FontSize, style.TextFontSize * sc) << c.name;
                EXPECT_DOUBLE_EQ(t.X, RoundHalfEven(kLeftMargin * sc)) << c.name;
            }
            EXPECT_EQ(t.Bold, i == lines.size() - 3) << c.name << " " << i;
        }
    }
}

TEST(ManglikPage, LongParagraphsWrapWithinTheColumn) {
    ManglikRun run(1.0, false, kTwoPlaces, kEnglishSample);
    run.Draw();
    const std::vector<RecordedText>& texts = run.surface.Texts();
    const auto verse = std::find_if(texts.begin(), texts.end(), [](const RecordedText& t) {
        return t.Text == kKeyNamedHindiMark + "MANGSH1a";
    });
    ASSERT_NE(verse, texts.end());
    std::map<double, std::vector<RecordedText>> lines;
    for (auto t = texts.begin(); t != verse; ++t) {
        if (!t->Text.isEmpty() && !t->Underline) lines[t->Y].push_back(*t);  // not the title
    }
    ASSERT_GE(lines.size(), 2u);
    // Full lines are justified to the 7000-twip column from the margin.
    const std::vector<RecordedText>& first = lines.begin()->second;
    EXPECT_DOUBLE_EQ(first.front().X, kLeftMargin);
    EXPECT_NEAR(first.back().X + first.back().Width, kLeftMargin + 7000, first.size() + 1.0);
}

}  // namespace
}  // namespace ostrel
