// The texts the build ships in the texts database: one spelling of each word in every table,
// and name syllables that read as the almanacs print them.
#include <gtest/gtest.h>

#include "ShippedDatabase.h"
#include "db/TableRecordset.h"
#include "db/TextKeys.h"

namespace ostrel {
namespace {

using ShippedTexts = ShippedTextsFixture;

TEST_F(ShippedTexts, EachWordHasOneSpellingInEveryTable) {
    struct Spelling {
        const char* kept;
        const char* other;  // UTF-8; must occur nowhere
    };
    const Spelling spellings[] = {
        {"Vrishabh", "Vrushabh"}, {"नाडी", "ना\u095cी"},  // the precomposed letter
        {"नाडी", "नाड\u093cी"},                           // the letter and a nukta
        {"चंद्र", "चन्द्र"},          {"कुंभ", "कुम्भ"},         {"सप्तांश", "सप्तमांश"},
    };
    for (const Spelling& s : spellings) {
        const QString kept = QString::fromUtf8(s.kept);
        const QString other = QString::fromUtf8(s.other);
        int keptCount = 0;
        for (const TableDef& table : TextsSchema().Tables) {
            for (const ColumnDef& column : table.Columns) {
                if (column.Type != ColumnType::Text) continue;
                QueryRecordset rows = db_->OpenRecordset(
                    QStringLiteral(R"(SELECT "%1" FROM "%2")").arg(column.Name, table.Name), {});
                for (; !rows.Eof(); rows.MoveNext()) {
                    const QString text = rows.Text(column.Name);
                    keptCount += text.count(kept);
                    EXPECT_FALSE(text.contains(other))
                        << table.Name.toStdString() << "." << column.Name.toStdString() << ": "
                        << text.left(80).toStdString();
                }
            }
        }
        EXPECT_GT(keptCount, 0) << s.kept << " is not used at all";
    }
}

TEST_F(ShippedTexts, NameSyllablesOfUttaraBhadrapada) {
    const char* const expected[][3] = {
        {"RL261", "दू", "Du"}, {"RL262", "थ", "Tha"}, {"RL263", "झ", "Jha"}, {"RL264", "ञ", "Na"}};
    TableRecordset dictionary = db_->OpenRecordset(kDictionaryTable);
    dictionary.SetIndex("ID");
    for (const auto& [key, hindi, english] : expected) {
        SCOPED_TRACE(key);
        dictionary.Seek("=", {DictionaryKey(QString::fromLatin1(key))});
        ASSERT_FALSE(dictionary.NoMatch());
        EXPECT_EQ(dictionary.Text("HIN"), QString::fromUtf8(hindi));
        EXPECT_EQ(dictionary.Text("ENG"), QString::fromLatin1(english));
    }
}

}  // namespace
}  // namespace ostrel
