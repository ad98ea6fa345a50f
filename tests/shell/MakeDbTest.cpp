/*
 * Builds the texts and places databases from tab-separated source files and reads the results
 * back. The tests either call BuildTextsDatabase and BuildPlacesDatabase in-process or start the
 * command-line tool through RunTool, then open the output with Database and look rows up by index.
 * Failing builds go through ExpectBuildError, which wants the message as well as the absence of
 * any output. Sources and outputs sit in temporary folders, so a test can rewrite a source between
 * two builds.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "db/DbFixture.h"
#include "db/Database.h"
#include "db/PlacesDatabase.h"
#include "db/TextKeys.h"
#include "db/TextsDatabase.h"
#include "tools/makedb/TableFile.h"

namespace ostrel {
namespace {

using MakeDbTest = DbFixture;

// RunTool fills the fields by position, so their order must match its return statement.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the tool whose path the build passes in as OSTREL_MAKEDB and waits up to 60 seconds for
// it to end. Standard output and error stay apart, so a test can expect "built" in one and the
// error text in the other.
ToolRun RunTool(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(OSTREL_MAKEDB), args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Replaces the whole file, so no tail of a longer earlier text remains. The function returns void
// because ASSERT_TRUE needs that; a failed open ends this helper but not the test that called it.
void WriteText(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// The English text of a dictionary key in a texts database file.
QString English(const QString& path, const QString& key) {
    // The file is opened anew on each call, so a call after a rebuild sees the new content.
    Database db(path, TextsSchema());
    TableRecordset rs = db.OpenRecordset(kDictionaryTable);
    rs.SetIndex("ID");
    // The key takes its stored form here, so callers may write it in any case. A key that is not
    // there gives "<missing>", which cannot be mistaken for an empty text.
    rs.Seek("=", {DictionaryKey(key)});
    return rs.NoMatch() ? QStringLiteral("<missing>") : rs.Text("ENG");
}

// Runs a build that must fail with an error naming message; the output must not appear.
template <typename Build>
void ExpectBuildError(const char* name, const char* message, const QString& output, Build build) {
    // Only BuildError counts as the expected failure; another exception leaves this function and
    // fails the test.
    try {
        build();
        ADD_FAILURE() << name << ": built";
    } catch (const BuildError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(message)) << name << ": " << e.what();
    }
    // These checks run whether or not the build threw: neither the output nor its ".building"
    // companion may be there. A caller that reuses an output path has to remove the old file
    // first.
    EXPECT_FALSE(QFileInfo::exists(output)) << name;
    EXPECT_FALSE(QFileInfo::exists(output + ".building")) << name;
}

TEST_F(MakeDbTest, StoresKeysInTheirLookupForm) {
    Database db(BuildTexts(), TextsSchema());
    TableRecordset dictionary = db.OpenRecordset(kDictionaryTable);
    dictionary.SetIndex("ID");
    dictionary.Seek("=", {DictionaryKey("_ravi")});
    ASSERT_FALSE(dictionary.NoMatch());
    // "_ravi" has 5 characters; the stored key is upper-cased and filled with 20 blanks to 25.
    EXPECT_EQ(dictionary.Text("ID"), "_RAVI" + QString(20, ' '));

    // "\n" is a paragraph break (CR LF), "\\" a backslash.
    dictionary.Seek("=", {DictionaryKey("_Para")});
    EXPECT_EQ(dictionary.Text("ENG"), "First\r\nSecond\\third");
    EXPECT_EQ(dictionary.Text("HIN"), "पहला\r\nदूसरा");
    // A key may contain a blank, and a field left empty in the source reads back as an empty text.
    dictionary.Seek("=", {DictionaryKey("Empty Hindi")});
    EXPECT_EQ(dictionary.Text("HIN"), "");

    TableRecordset predictions = db.OpenRecordset(kPredictionsTable);
    predictions.SetIndex("CODE");
    // This key is written out in its stored form, 10 characters with the closing blank, and does
    // not pass through DictionaryKey.
    predictions.Seek("=", {"SADESATI0 "});
    ASSERT_FALSE(predictions.NoMatch());
    EXPECT_EQ(predictions.Text("English"), "Sade sati");

    EXPECT_EQ(db.OpenRecordset(kMatchTable).RecordCount(), 0);  // no source: empty
}

TEST_F(MakeDbTest, PlacesKeepTheirIdsAndFileOrder) {
    Database db(BuildPlaces(), PlacesSchema());
    TableRecordset places = db.OpenRecordset(kPlacesTable);
    places.SetIndex("PrimaryKey");
    // Seeks by the id itself: 10 must lead to London, so the row's number in the source survives
    // the build.
    places.Seek("=", {10});
    ASSERT_FALSE(places.NoMatch());
    EXPECT_EQ(places.Text("PlaceName"), "London");
    EXPECT_EQ(places.Text("Longitude"), "0W07");
    EXPECT_EQ(places.Value("Country ID").toLongLong(), 4);
}

TEST_F(MakeDbTest, FaultySourcesNameFileAndLine) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* message;  // part of the error
    };
    const Case cases[] = {
        {"file of no table", "Dictonary.txt", "ID\tHIN\tENG\n", "no table Dictonary"},
        {"unknown column", "Dictionary.txt", "ID\tHINDI\tENG\n", "has no column HINDI"},
        {"missing field", "Dictionary.txt", "ID\tHIN\tENG\n_RAVI\tSun\n",
         "Dictionary.txt:2: 2 fields"},
        {"same key in two cases", "Dictionary.txt", "ID\tHIN\tENG\n_ravi\ta\tb\n_RAVI\tc\td\n",
         "Dictionary.txt:3:"},
        {"unknown escape", "Dictionary.txt", "# c\nID\tHIN\tENG\n_RAVI\ta\\qb\tc\n",
         "Dictionary.txt:3: unknown escape"},
        {"empty key", "Dictionary.txt", "ID\tHIN\tENG\n \ta\tb\n", "empty key"},
        {"number column", "Predictions-Planetwise.txt",
         "Planet\tRashi\tHINDI\tENGLISH\nSun\t1\ta\tb\n", "Predictions-Planetwise.txt:2:"},
        {"no header", "Match.txt", "# only a comment\n", "no header line"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own folder, because a build takes in a whole folder and would
        // otherwise meet the faulty files of earlier cases.
        const QString dir = TempPath(QStringLiteral("sources%1").arg(n++));
        QDir().mkpath(dir);
        WriteText(dir + "/" + c.file, QString::fromUtf8(c.text));
        const QString out = dir + "/Ostrel-Def.MDB";
        ExpectBuildError(c.name, c.message, out, [&] {
            BuildTextsDatabase(SourcePath("data/schema/texts.sql"), dir, out);
        });
    }
}

TEST_F(MakeDbTest, ATableMaySpreadOverSeveralFiles) {
    const QString dir = TempPath(QStringLiteral("split"));
    QDir().mkpath(dir);
    WriteText(dir + "/Dictionary.txt", "ID\tHIN\tENG\n_RAVI\tसूर्य\tSun\n");
    // The part of the file name before the first dot picks the table, so this file adds to
    // Dictionary.
    WriteText(dir + "/Dictionary.Extra.txt", "ID\tHIN\tENG\n_CHANDRA\tचंद्र\tMoon\n");
    const QString out = dir + "/Ostrel-Def.MDB";
    BuildTextsDatabase(SourcePath("data/schema/texts.sql"), dir, out);
    EXPECT_EQ(English(out, "_RAVI"), "Sun");
    EXPECT_EQ(English(out, "_CHANDRA"), "Moon");

    // One key in two files fails at the line of whichever file loads second.
    WriteText(dir + "/Dictionary.More.txt", "ID\tHIN\tENG\n_ravi\ta\tb\n");
    // The first build left a good database here, and ExpectBuildError requires that no output
    // exists after the failure.
    QFile::remove(out);
    ExpectBuildError("key in two files", ".txt:2: UNIQUE", out, [&] {
        BuildTextsDatabase(SourcePath("data/schema/texts.sql"), dir, out);
    });
}

TEST_F(MakeDbTest, FaultyPlacesSources) {
    struct Case {
        const char* name;
        const char* countries;
        const char* places;
        const char* message;
    };
    const Case cases[] = {
        {"other header", "Country ID\tName\tZone\n",
         "Place ID\tCountry ID\tPlaceName\tLatitude\tLongitude\n", "Countries.tsv: header must be"},
        {"place of no zone", "Country ID\tCountry\tZone\n1\tIndia\t82E30\n",
         "Place ID\tCountry ID\tPlaceName\tLatitude\tLongitude\n1\t2\tDelhi\t28N39\t77E13\n",
         "Places.tsv:2: no zone with Country ID 2"},
        {"same id twice", "Country ID\tCountry\tZone\n1\tIndia\t82E30\n1\tNepal\t86E15\n",
         "Place ID\tCountry ID\tPlaceName\tLatitude\tLongitude\n", "Countries.tsv:3:"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString dir = TempPath(QStringLiteral("places%1").arg(n++));
        QDir().mkpath(dir);
        WriteText(dir + "/Countries.tsv", QString::fromUtf8(c.countries));
        WriteText(dir + "/Places.tsv", QString::fromUtf8(c.places));
        const QString out = dir + "/Ostrel-Dat.MDB";
        ExpectBuildError(c.name, c.message, out, [&] {
            BuildPlacesDatabase(SourcePath("data/schema/places.sql"), dir, out);
        });
    }
}

TEST_F(MakeDbTest, ToolRebuildsTextsButNeverOverwritesPlaces) {
    // The test works on copies, since it overwrites Dictionary.txt further down.
    const QString texts = CopyFixtures("texts");
    const QString places = CopyFixtures("places");
    const QString textsDb = TempPath("bin/Ostrel-Def.MDB");
    const QString placesDb = TempPath("bin/Ostrel-Dat.MDB");
    // The argument order is the command, the schema, the source folder and the output file.
    const QStringList textsArgs = {"texts", SourcePath("data/schema/texts.sql"), texts, textsDb};
    const QStringList placesArgs = {"places", SourcePath("data/schema/places.sql"), places,
                                    placesDb};

    ToolRun run = RunTool(textsArgs);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(English(textsDb, "_RAVI"), "Sun");
    run = RunTool(placesArgs);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("built")) << run.out.toStdString();

    // The user edits the places; a second run keeps them.
    {
        // The block closes the database before the tool runs again on the same file.
        Database db(placesDb, PlacesSchema());
        TableRecordset rs = db.OpenRecordset(kPlacesTable);
        rs.AddNew();
        rs.SetValue("Country ID", 1);
        rs.SetValue("PlaceName", "Mine");
        rs.Update();
    }
    run = RunTool(placesArgs);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("kept")) << run.out.toStdString();
    {
        Database db(placesDb, PlacesSchema());
        TableRecordset rs = db.OpenRecordset(kPlacesTable);
        // Nine places from the sources and the one added above; a rebuild would have dropped the
        // added one.
        EXPECT_EQ(rs.RecordCount(), 10);
    }

    // A changed text source gives a new texts database.
    WriteText(texts + "/Dictionary.txt", "ID\tHIN\tENG\n_RAVI\tसूर्य\tSurya\n");
    run = RunTool(textsArgs);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(English(textsDb, "_RAVI"), "Surya");

    // A faulty source fails the run and leaves the last good database in place.
    WriteText(texts + "/Dictionary.txt", "ID\tHIN\tENG\n_RAVI\tx\n");
    run = RunTool(textsArgs);
    // Exit code 1 stands for a build that failed on its sources, unlike the 2 expected below.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Dictionary.txt:2")) << run.err.toStdString();
    // Still the text of the second build, so the failed run did not touch the old file.
    EXPECT_EQ(English(textsDb, "_RAVI"), "Surya");

    // The command without its three paths is a usage error, with an exit code of its own.
    EXPECT_EQ(RunTool({"texts"}).exitCode, 2);
}

}  // namespace
}  // namespace ostrel
