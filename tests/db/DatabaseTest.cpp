#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include "db/Database.h"
#include "db/DbError.h"
#include "db/DbFixture.h"
#include "db/PlacesDatabase.h"
#include "db/RecordsetSql.h"
#include "db/TextsDatabase.h"

namespace ostrel {
namespace {

using DatabaseTest = DbFixture;

QString ReadText(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Collects Qt's warnings while alive (an unclean close warns of a connection still in use).
class WarningCatcher {
  public:
    WarningCatcher() { previous_ = qInstallMessageHandler(&Catch); }
    ~WarningCatcher() { qInstallMessageHandler(previous_); }
    static QStringList& Caught() {
        static QStringList caught;
        return caught;
    }

  private:
    static void Catch(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg) Caught() << text;
    }
    QtMessageHandler previous_;
};

TEST_F(DatabaseTest, MissingFileIsAnErrorAndIsNotCreated) {
    const QString path = TempPath("Ostrel-Dat.MDB");
    EXPECT_THROW(Database(path, PlacesSchema()), DbError);
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A damaged or locked file is told by its name and SQLite's own cause, and a lock is waited
// for only briefly.
TEST_F(DatabaseTest, ADamagedOrLockedFileIsToldByNameAndCause) {
    struct Case {
        const char* name;
        std::function<void(const QString& path)> damage;
        bool locked;
        const char* cause;  // part of the message
    };
    const Case cases[] = {
        {"truncated", [](const QString& path) { TruncateFile(path, 5000); }, false,
         "database disk image is malformed"},
        {"random bytes", FillWithNoise, false, "file is not a database"},
        {"locked by another connection", nullptr, true, "another program holds"},
    };
    const QString built = BuildPlaces();
    int n = 0;
    for (const Case& c : cases) {
        const QString path = TempPath(QStringLiteral("case%1.MDB").arg(n++));
        ASSERT_TRUE(QFile::copy(built, path));
        if (c.damage) c.damage(path);
        std::optional<ExclusiveLock> lock;
        if (c.locked) ASSERT_TRUE(lock.emplace(path).Held());
        QString message;
        QElapsedTimer timer;
        timer.start();
        try {
            Database db(path, PlacesSchema());
            ADD_FAILURE() << c.name << ": opened";
        } catch (const DbError& error) {
            message = QString::fromStdString(error.what());
        }
        EXPECT_LT(timer.elapsed(), 3000) << c.name;
        EXPECT_TRUE(message.contains(path)) << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.cause)))
            << c.name << ": " << message.toStdString();
    }
}

// A lock that another program lets go of soon is waited for.
TEST_F(DatabaseTest, ALockReleasedSoonIsWaitedFor) {
    const QString path = BuildPlaces();
    std::promise<bool> locked;
    std::thread holder([&] {
        ExclusiveLock lock(path);
        locked.set_value(lock.Held());
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
    const bool held = locked.get_future().get();
    QElapsedTimer timer;
    timer.start();
    EXPECT_NO_THROW(Database(path, PlacesSchema()));
    const qint64 waited = timer.elapsed();
    holder.join();
    ASSERT_TRUE(held);
    EXPECT_GE(waited, 200);
}

// The program's places schema script with one part changed must be refused.
TEST_F(DatabaseTest, FileMustHoldWhatTheSchemaNames) {
    struct Case {
        const char* name;
        const char* from;  // text of data/schema/places.sql ...
        const char* to;    // ... replaced by this
    };
    const Case cases[] = {
        {"no Places table", R"("Places")", R"("Spots")"},
        {"a column missing", R"("Zone" TEXT)", R"("Meridian" TEXT)"},
        {"the index Place missing", R"(("Country ID", "PlaceName"))", R"(("PlaceName"))"},
        {"the index Place in another order", R"(("Country ID", "PlaceName"))",
         R"(("PlaceName", "Country ID"))"},
        {"the key not the row id", R"("Country ID" INTEGER PRIMARY KEY AUTOINCREMENT)",
         R"("Country ID" INTEGER)"},
    };
    const QString script = ReadText(SourcePath("data/schema/places.sql"));
    int n = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(script.contains(c.from)) << c.name;
        const QString path = TempPath(QStringLiteral("case%1.MDB").arg(n++));
        Database::CreateFile(path, QString(script).replace(c.from, c.to));
        EXPECT_THROW(Database(path, PlacesSchema()), DbError) << c.name;
    }
}

TEST_F(DatabaseTest, SchemaScriptsMatchTheProgramsSchemas) {
    const QString places = TempPath("places.MDB");
    Database::CreateFile(places, ReadText(SourcePath("data/schema/places.sql")));
    EXPECT_NO_THROW(Database(places, PlacesSchema()));
    const QString texts = TempPath("texts.MDB");
    Database::CreateFile(texts, ReadText(SourcePath("data/schema/texts.sql")));
    EXPECT_NO_THROW(Database(texts, TextsSchema()));
    EXPECT_THROW(Database::CreateFile(texts, QString()), DbError);  // never over a file
}

TEST_F(DatabaseTest, TwoOpenDatabasesCloseCleanly) {
    const QString path = BuildPlaces();
    WarningCatcher catcher;
    WarningCatcher::Caught().clear();
    {
        Database first(path, PlacesSchema());
        Database second(path, PlacesSchema());  // a connection of its own on the same file
        TableRecordset a = first.OpenRecordset(kPlacesTable);
        TableRecordset b = second.OpenRecordset(kPlacesTable);
        a.Edit();
        a.SetValue("PlaceName", "Dilli");
        a.Update();
        b.MoveFirst();
        EXPECT_EQ(b.Text("PlaceName"), "Dilli");
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), 2);
    }
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    EXPECT_TRUE(WarningCatcher::Caught().isEmpty())
        << WarningCatcher::Caught().join("\n").toStdString();
}

// The plan lines of a statement (unbound placeholders do not change the plan).
QStringList PlanOf(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery plan(db);
    QStringList lines;
    if (!plan.prepare("EXPLAIN QUERY PLAN " + statement) || !plan.exec()) return {"failed"};
    while (plan.next()) lines << plan.value(3).toString();
    return lines;
}

// Every seek and move of every index is an indexed search for one row: the searches with a
// condition go through an index, and nothing is sorted.
TEST_F(DatabaseTest, SeeksAndMovesUseTheIndexes) {
    namespace sql = recordset_sql;
    struct Db {
        const char* script;
        const DatabaseSchema* schema;
    };
    int n = 0;
    for (const Db& d : {Db{"data/schema/places.sql", &PlacesSchema()},
                        Db{"data/schema/texts.sql", &TextsSchema()}}) {
        const QString path = TempPath(QStringLiteral("plan%1.MDB").arg(n++));
        Database::CreateFile(path, ReadText(SourcePath(d.script)));
        const QString name = QStringLiteral("plan-check");
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", name);
            raw.setDatabaseName(path);
            ASSERT_TRUE(raw.open());
            for (const TableDef& table : d.schema->Tables) {
                for (const IndexDef& index : table.Indexes) {
                    const QStringList& cols = index.Columns;
                    const int all = static_cast<int>(cols.size());
                    const std::pair<QString, bool> statements[] = {
                        // statement, has a condition
                        {sql::Seek(table, cols, all, true), true},
                        {sql::Seek(table, cols, all, false), true},
                        {sql::Seek(table, cols, 1, false), true},
                        {sql::Step(table, cols, true), true},
                        {sql::Step(table, cols, false), true},
                        {sql::End(table, cols, true), false},
                        {sql::End(table, cols, false), false},
                    };
                    for (const auto& [statement, searches] : statements) {
                        const QString plan = PlanOf(raw, statement).join(" / ");
                        EXPECT_FALSE(plan.contains("TEMP B-TREE") || plan.contains("failed"))
                            << plan.toStdString() << " for " << statement.toStdString();
                        if (searches) {
                            EXPECT_TRUE(plan.startsWith("SEARCH") && plan.contains(" USING "))
                                << plan.toStdString() << " for " << statement.toStdString();
                        }
                    }
                }
            }
            raw.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

}  // namespace
}  // namespace ostrel
