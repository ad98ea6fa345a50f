// Sign names for narrow cells, from the program's own dictionary.
#include <gtest/gtest.h>

#include "DistinctSigns.h"
#include "TextsFixture.h"
#include "engine/ReferenceTables.h"
#include "report/SignCellName.h"

namespace ostrel {
namespace {

SignTexts CellNames(ProgramTextsReport& report, int letters) {
    SignTexts names;
    for (int s = 1; s <= 12; ++s) {
        names[s] = SignCellName(report.texts.Lookup(), report.f.style, s, letters);
    }
    EXPECT_TRUE(report.texts.Dialogs().shown.empty());
    return names;
}

TEST(SignCellName, EnglishNamesAreDistinctAtEveryCutWidth) {
    ProgramTextsReport report(false);
    // The chara dasha's sub-periods show three letters, the other tables four.
    for (const int letters : {3, 4}) {
        SCOPED_TRACE(letters);
        const SignTexts names = CellNames(report, letters);
        ExpectTwelveDistinct(names);
        for (int s = 1; s <= 12; ++s) EXPECT_LE(names[s].size(), letters) << s;
    }
    // Taurus and Scorpio, alike in their whole names' first four letters ("Vris").
    const SignTexts four = CellNames(report, 4);
    EXPECT_EQ(four[2], "Vrsh");
    EXPECT_EQ(four[8], "Vrch");
    EXPECT_EQ(four[1], "Mesh");
    EXPECT_EQ(four[12], "Meen");
    const SignTexts three = CellNames(report, 3);
    EXPECT_EQ(three[2], "Vrs");
    EXPECT_EQ(three[8], "Vrc");
}

TEST(SignCellName, HindiNamesAreWhole) {
    ProgramTextsReport report(true);
    const SignTexts names = CellNames(report, 3);
    for (int s = 1; s <= 12; ++s) {
        EXPECT_EQ(names[s], report.texts.Lookup().LookupText(GetReferenceTables().RashiKeys[s]))
            << s;
    }
    EXPECT_EQ(names[8], QString::fromUtf8("वृश्चिक"));
}

}  // namespace
}  // namespace ostrel
