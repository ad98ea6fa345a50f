// A texts database for one test, in a temporary folder, and the text lookup on it; and a report
// drawn with a copy of the program's own texts.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "ReportTestSupport.h"
#include "ScriptedDialogs.h"
#include "db/Database.h"
#include "db/TextsDatabase.h"
#include "report/ReportState.h"
#include "report/TextLookup.h"

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace ostrel {

// The texts database of one test: an empty one made from the program's schema, or a copy of
// the one the build places in the program folder (so that a test never writes to it).
class TextsFixture {
  public:
    enum class Source { EmptySchema, ProgramFolder };

    TextsFixture(Source source, const LanguageStyle& style) {
        EXPECT_TRUE(dir_.isValid());
        const QString path = dir_.filePath(kTextsDatabaseFile);
        if (source == Source::ProgramFolder) {
            const QString built = QStringLiteral(OSTREL_PROGRAM_DIR "/") + kTextsDatabaseFile;
            EXPECT_TRUE(QFile::copy(built, path)) << "missing " << built.toStdString();
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        } else {
            QFile schema(OSTREL_SOURCE_DIR "/data/schema/texts.sql");
            EXPECT_TRUE(schema.open(QIODevice::ReadOnly));
            Database::CreateFile(path, QString::fromUtf8(schema.readAll()));
        }
        db_.emplace(path, TextsSchema());
        dictionary_.emplace(db_->OpenRecordset(kDictionaryTable));
        match_.emplace(db_->OpenRecordset(kMatchTable));
        lookup_.emplace(*dictionary_, *match_, style, dialogs_);
    }

    // The texts added one after another go in as one transaction, committed when the lookup or
    // the database is next handed out: a commit for each row, a disk sync each, made a fixture
    // of a few hundred texts take seconds. The lookup reads on the same connection, so it sees
    // them before that too.
    void AddDictionaryText(const QString& key, const QString& hindi, const QString& english) {
        AddText(*dictionary_, key, hindi, english);
    }
    void AddMatchText(const QString& key, const QString& hindi, const QString& english) {
        AddText(*match_, key, hindi, english);
    }

    TextLookup& Lookup() {
        CommitAdded();
        return *lookup_;
    }
    Database& Db() {
        CommitAdded();
        return *db_;
    }
    ScriptedDialogs& Dialogs() { return dialogs_; }

  private:
    void CommitAdded() {
        if (!adding_) return;
        adding_ = false;
        db_->Commit();
    }

    void AddText(TableRecordset& table, const QString& key, const QString& hindi,
                 const QString& english) {
        if (!adding_) {
            db_->BeginTransaction();
            adding_ = true;
        }
        table.AddNew();
        table.SetValue("ID", DictionaryKey(key));
        table.SetValue("HIN", hindi);
        table.SetValue("ENG", english);
        table.Update();
    }

    QTemporaryDir dir_;
    std::optional<Database> db_;
    std::optional<TableRecordset> dictionary_;
    std::optional<TableRecordset> match_;
    ScriptedDialogs dialogs_;
    std::optional<TextLookup> lookup_;
    bool adding_ = false;  // a transaction of added texts is open
};

// One report in one language with a copy of the program's texts database, at a 1-inch left and
// 0.8-inch top margin.
struct ProgramTextsReport {
    static constexpr double kLeftMarginTw = 1440;
    static constexpr double kTopMarginTw = 1152;

    explicit ProgramTextsReport(bool hindi)
        : f(1.0, hindi), texts(TextsFixture::Source::ProgramFolder, f.style) {
        f.geometry.LeftMarginTw = kLeftMarginTw;
        f.geometry.TopMarginTw = kTopMarginTw;
        f.context.Lookup = &texts.Lookup();
        f.context.Texts = &texts.Db();
        f.context.ProgramDir = QStringLiteral(OSTREL_PROGRAM_DIR);  // the files beside the program
    }

    ReportFixture f;
    TextsFixture texts;
};

}  // namespace ostrel
