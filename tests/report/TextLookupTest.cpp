#include <gtest/gtest.h>

#include "TextsFixture.h"
#include "report/TextLookup.h"

namespace ostrel {
namespace {

const QString kKey25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";      // exactly 25 characters
const QString kKey30 = "General Predictions Of A Year";  // longer, stored whole

// A texts database made fresh for each test in a temporary folder, from the program's schema.
class TextLookupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        texts_.AddDictionaryText("_RAVI", "सूर्य", "Sun");
        texts_.AddDictionaryText("GENERAL PREDICTIONS", "सामान्य फलादेश", "General Predictions");
        texts_.AddDictionaryText(kKey25, "पच्चीस", "Twenty-five");
        texts_.AddDictionaryText(kKey30.toUpper(), "लंबा", "Long");
        texts_.AddDictionaryText("_EMPTY", "", "");
        texts_.AddMatchText("_VARNA", "वर्ण", "Varna");
    }

    TextLookup& Lookup() { return texts_.Lookup(); }

    LanguageStyle style_;
    TextsFixture texts_{TextsFixture::Source::EmptySchema, style_};
    ScriptedDialogs& dialogs_ = texts_.Dialogs();
};

TEST(DictionaryKey, UpperCasePaddedTo25) {
    struct Case {
        const char* name;
        QString key;
        QString expected;
    };
    const Case cases[] = {
        {"short key padded", "_ravi", "_RAVI" + QString(20, ' ')},
        {"phrase key", "Sun Rise (Local)", "SUN RISE (LOCAL)" + QString(9, ' ')},
        {"25 characters unchanged", kKey25, kKey25},
        {"longer key kept whole", kKey30, kKey30.toUpper()},
        {"empty key", "", QString(25, ' ')},
    };
    for (const Case& c : cases) EXPECT_EQ(DictionaryKey(c.key), c.expected) << c.name;
    EXPECT_EQ(PredictionCode("sadesati0"), "SADESATI0 ");
}

TEST_F(TextLookupTest, FindsKeysInTheReportLanguage) {
    struct Case {
        const char* name;
        QString key;
        bool hindiReport;
        bool forceHindi;
        const char* expected;
    };
    const Case cases[] = {
        {"lower case finds the upper-case key", "_ravi", false, false, "Sun"},
        {"upper case", "_RAVI", false, false, "Sun"},
        {"Hindi report", "_Ravi", true, false, "सूर्य"},
        {"forced Hindi in an English report", "_RAVI", false, true, "सूर्य"},
        {"forced Hindi in a Hindi report", "_RAVI", true, true, "सूर्य"},
        {"phrase used as its own key", "General Predictions", false, false, "General Predictions"},
        {"25-character key, unpadded", kKey25.toLower(), false, false, "Twenty-five"},
        {"longer key sought whole", kKey30, true, false, "लंबा"},
        {"empty text of a present key", "_EMPTY", false, false, ""},
    };
    for (const Case& c : cases) {
        style_.HindiText = c.hindiReport;
        EXPECT_EQ(Lookup().LookupText(c.key, false, c.forceHindi), QString::fromUtf8(c.expected))
            << c.name;
    }
    EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(TextLookupTest, MissingKeyShowsOneMessageAndGivesEmptyText) {
    EXPECT_EQ(Lookup().LookupText("_nope"), "");
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    const ScriptedDialogs::Shown& shown = dialogs_.shown[0];
    EXPECT_EQ(shown.caption, "Ostrel for Windows");
    EXPECT_EQ(shown.text, "Not Found:_NOPE" + QString(20, ' '));
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);

    // A longer key is shown in full; each missing lookup has its own message, in order.
    const QString longKey = "A Key Of Thirty Characters Now";
    EXPECT_EQ(Lookup().LookupText(longKey, false, true), "");
    EXPECT_EQ(Lookup().LookupText("_nope"), "");
    EXPECT_EQ(dialogs_.MessageTexts(),
              (std::vector<QString>{"Not Found:_NOPE" + QString(20, ' '),
                                    "Not Found:" + longKey.toUpper(),
                                    "Not Found:_NOPE" + QString(20, ' ')}));
}

TEST_F(TextLookupTest, SilentLookupShowsNothing) {
    EXPECT_EQ(Lookup().LookupText("_nope", true), "");
    EXPECT_EQ(Lookup().LookupText("_nope", true, true), "");
    EXPECT_EQ(Lookup().LookupMatchText("_nope", true), "");
    EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(TextLookupTest, MatchTextsComeFromTheMatchTable) {
    EXPECT_EQ(Lookup().LookupMatchText("_varna"), "Varna");
    style_.HindiText = true;
    EXPECT_EQ(Lookup().LookupMatchText("_VARNA"), "वर्ण");
    EXPECT_TRUE(dialogs_.shown.empty());

    // The tables are separate: a dictionary key is missing from "Match" and the other way.
    EXPECT_EQ(Lookup().LookupMatchText("_RAVI"), "");
    EXPECT_EQ(Lookup().LookupText("_VARNA"), "");
    EXPECT_EQ(dialogs_.MessageTexts(),
              (std::vector<QString>{"Not Found:_RAVI" + QString(20, ' '),
                                    "Not Found:_VARNA" + QString(19, ' ')}));
}

}  // namespace
}  // namespace ostrel
