// The dictionary that ships with the program holds every sign, nakshatra and planet key of the
// reference tables, with a Hindi (Devanagari) and an English text.
#include <gtest/gtest.h>

#include "db/Database.h"
#include "db/DbFixture.h"
#include "db/TextKeys.h"
#include "db/TextsDatabase.h"
#include "engine/ReferenceTables.h"

namespace ostrel {
namespace {

using SeedDictionaryTest = DbFixture;

bool IsDevanagari(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text) {
        if (c != ' ' && (c.unicode() < 0x0900 || c.unicode() > 0x097F)) return false;
    }
    return true;
}

template <size_t N>
void ExpectAllKeys(TableRecordset& rs, const char* table, const std::array<const char*, N>& keys) {
    for (size_t i = 1; i < N; ++i) {
        rs.Seek("=", {DictionaryKey(QString::fromUtf8(keys[i]))});
        ASSERT_FALSE(rs.NoMatch()) << table << "(" << i << ") " << keys[i];
        EXPECT_TRUE(IsDevanagari(rs.Text("HIN")))
            << keys[i] << ": " << rs.Text("HIN").toStdString();
        EXPECT_FALSE(rs.Text("ENG").isEmpty()) << keys[i];
    }
}

TEST_F(SeedDictionaryTest, HoldsEveryChartKey) {
    const QString out = TempPath("Ostrel-Def.MDB");
    BuildTextsDatabase(SourcePath("data/schema/texts.sql"), SourcePath("data/texts"), out);
    Database db(out, TextsSchema());
    TableRecordset rs = db.OpenRecordset(kDictionaryTable);
    rs.SetIndex("ID");
    const ReferenceTables& t = GetReferenceTables();
    ExpectAllKeys(rs, "RashiKeys", t.RashiKeys);
    ExpectAllKeys(rs, "RashiShortKeys", t.RashiShortKeys);
    ExpectAllKeys(rs, "NakshatraKeys", t.NakshatraKeys);
    ExpectAllKeys(rs, "PlanetKeys", t.PlanetKeys);
    ExpectAllKeys(rs, "PlanetNames", t.PlanetNames);

    // The short chart forms.
    rs.Seek("=", {DictionaryKey("CHANDRA")});
    EXPECT_EQ(rs.Text("ENG"), "Moon");
    EXPECT_EQ(rs.Text("HIN"), "च");
    // One entry serves the sign and the yoni of the same key, so the English text is Sanskrit.
    rs.Seek("=", {DictionaryKey("_Mesh")});
    EXPECT_EQ(rs.Text("ENG"), "Mesh");
    EXPECT_EQ(rs.Text("HIN"), "मेष");
}

}  // namespace
}  // namespace ostrel
