// The four prediction lookups on a test database of their own, and the prediction block drawn
// with a report's context.
#include <gtest/gtest.h>

#include "predictions/PredictionText.h"
#include "report/RecordingSurface.h"
#include "report/TextsFixture.h"
#include "db/TextKeys.h"

namespace ostrel {
namespace {

constexpr double kTolerance = 0.01;  // twips

struct LookupRun {
    LanguageStyle style = MakeLanguageStyle(false, 1.0);
    TextsFixture texts{TextsFixture::Source::EmptySchema, style};
    PredictionTexts predictions{texts.Db(), style, texts.Dialogs()};

    // Stores key as given, so that a test can store forms the build would not.
    void AddKeyed(const char* table, const char* keyColumn, const char* hindiColumn,
                  const char* englishColumn, const QString& key, const QString& hindi,
                  const QString& english) {
        TableRecordset rs = texts.Db().OpenRecordset(table);
        rs.AddNew();
        rs.SetValue(keyColumn, key);
        rs.SetValue(hindiColumn, hindi);
        rs.SetValue(englishColumn, english);
        rs.Update();
    }
    void AddPrediction(const QString& stored, const QString& english) {
        AddKeyed(kPredictionsTable, "CODE", "Hindi", "English", stored, QString::fromUtf8("ह"),
                 english);
    }
    void AddNumbered(const char* table, const char* first, const char* second, int a, int b,
                     const QString& hindi, const QString& english) {
        TableRecordset rs = texts.Db().OpenRecordset(table);
        rs.AddNew();
        rs.SetValue(first, a);
        rs.SetValue(second, b);
        rs.SetValue("HINDI", hindi);
        rs.SetValue("ENGLISH", english);
        rs.Update();
    }
    size_t Messages() { return texts.Dialogs().shown.size(); }
};

TEST(PredictionLookup, CodeIsUpperCasedAndPaddedToTenUnlessLonger) {
    LookupRun run;
    run.AddPrediction("SADESATI0 ", "ten");
    run.AddPrediction("ABCDEFGHIJ", "exactly ten");
    run.AddPrediction("ABCDEFGHIJK", "eleven");
    EXPECT_EQ(run.predictions.LookupPredictionText("sadesati0"), "ten");
    EXPECT_EQ(run.predictions.LookupPredictionText("abcdefghij"), "exactly ten");
    EXPECT_EQ(run.predictions.LookupPredictionText("ABCDEFGHIJK"), "eleven");
    run.style.HindiText = true;
    EXPECT_EQ(run.predictions.LookupPredictionText("SADESATI0"), QString::fromUtf8("ह"));
    EXPECT_EQ(run.Messages(), 0u);
}

TEST(PredictionLookup, MissingCodeIsToldWithThePaddedCodeUnlessSilent) {
    LookupRun run;
    EXPECT_EQ(run.predictions.LookupPredictionText("conj23"), QString());
    ASSERT_EQ(run.Messages(), 1u);
    EXPECT_EQ(run.texts.Dialogs().shown[0].text, "Not Found:CONJ23    ");
    EXPECT_EQ(run.texts.Dialogs().shown[0].caption, kProgramTitle);
    EXPECT_EQ(run.predictions.LookupPredictionText("conj23", true), QString());
    EXPECT_EQ(run.Messages(), 1u);
}

TEST(PredictionLookup, PhaladeshKeyIsSoughtAsBuiltAndAMissingOneIsSilent) {
    LookupRun run;
    run.AddKeyed(kPhaladeshTable, "ID", "HIN", "ENG", "P12D1R10", QString::fromUtf8("नेपच्यून"),
                 "Neptune in the tenth");
    EXPECT_EQ(PhaladeshKey(12, 1, 10), "P12D1R10");
    EXPECT_EQ(PhaladeshKey(2, 4, 5), "P2D4R5");
    EXPECT_EQ(run.predictions.LookupPhaladeshText("P12D1R10"), "Neptune in the tenth");
    EXPECT_EQ(run.predictions.LookupPhaladeshText("P12D1R1"), QString());    // not a prefix match
    EXPECT_EQ(run.predictions.LookupPhaladeshText("P12D1R10 "), QString());  // not padded
    run.style.HindiText = true;
    EXPECT_EQ(run.predictions.LookupPhaladeshText("P12D1R10"), QString::fromUtf8("नेपच्यून"));
    EXPECT_EQ(run.Messages(), 0u);
}

TEST(PredictionLookup, PlanetwiseAndRashiwiseRowsByTheirTwoNumbers) {
    LookupRun run;
    run.AddNumbered(kPlanetwiseTable, "Planet", "Rashi", 2, 5, QString::fromUtf8("सूर्य पंचम"),
                    "Sun in the fifth");
    run.AddNumbered(kPlanetwiseTable, "Planet", "Rashi", 5, 2, "", "Mars in the second");
    run.AddNumbered(kRashiwiseTable, "Rashi", "House", 5, 12, QString::fromUtf8("सिंह"),
                    "Simha, twelve");
    EXPECT_EQ(run.predictions.LookupPlanetwisePrediction(2, 5), "Sun in the fifth");
    EXPECT_EQ(run.predictions.LookupPlanetwisePrediction(5, 2), "Mars in the second");
    EXPECT_EQ(run.predictions.LookupPlanetwisePrediction(2, 6), QString());
    EXPECT_EQ(run.predictions.LookupRashiwisePrediction(5, 12), "Simha, twelve");
    EXPECT_EQ(run.predictions.LookupRashiwisePrediction(12, 5), QString());  // order matters
    run.style.HindiText = true;
    EXPECT_EQ(run.predictions.LookupPlanetwisePrediction(2, 5), QString::fromUtf8("सूर्य पंचम"));
    EXPECT_EQ(run.predictions.LookupRashiwisePrediction(5, 12), QString::fromUtf8("सिंह"));
    EXPECT_EQ(run.Messages(), 0u);
}

// The block with a report's context prints with its geometry and style.
TEST(PredictionBlock, ContextGivesTheGeometryAndStyle) {
    PageGeometry geometry;
    geometry.OutputScale = 1.25;
    geometry.LeftMarginTw = 1000;
    LanguageStyle style = MakeLanguageStyle(true, 1.25);
    PrintRunState run;
    FrameSettings frame;
    const ReportContext context{geometry, style, run, frame};
    RecordingSurface s;
    s.SetCurrentY(2000);
    PrintPredictionBlock(s, "Text.", "Sun", false, context);
    ASSERT_EQ(s.Texts().size(), 2u);
    EXPECT_NEAR(s.Texts()[0].X, 1000, kTolerance);  // the margin is not scaled
    EXPECT_NEAR(s.Texts()[0].FontSize, (style.TextFontSize + 2) * 1.25, kTolerance);
    EXPECT_NEAR(s.Texts()[1].X, 1438, kTolerance);  // 1000 + 437.5, halves to even
    // Paragraph lines of 388 + 62.5 rounded, then two body lines.
    EXPECT_NEAR(s.CurrentY(), s.Texts()[1].Y + 450 + 2 * style.LineHeight, kTolerance);
}

}  // namespace
}  // namespace ostrel
