// Databases for one test, built fresh in a temporary folder from copies of the committed
// fixture sources (tests/db/fixtures) and the program's schemas.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "tools/makedb/DatabaseBuild.h"

namespace ostrel {

inline QString SourcePath(const QString& relative) {
    return QStringLiteral(OSTREL_SOURCE_DIR "/") + relative;
}

// Cuts a file to its first `bytes` bytes.
inline void TruncateFile(const QString& path, qint64 bytes) {
    ASSERT_TRUE(QFile::resize(path, bytes)) << path.toStdString();
}

// Replaces a file's contents by the same number of pseudo-random bytes.
inline void FillWithNoise(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    QByteArray noise(file.size(), '\0');
    uint32_t state = 2024;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    file.seek(0);
    file.write(noise);
}

// While alive, another connection holds an exclusive transaction on the file, as another
// program writing to it would.
class ExclusiveLock {
  public:
    explicit ExclusiveLock(const QString& path)
        : name_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        held_ = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~ExclusiveLock() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (held_) QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    bool Held() const { return held_; }

  private:
    QString name_;
    bool held_ = false;
};

class DbFixture : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString TempPath(const QString& name) const { return dir_.filePath(name); }

    // Copies fixtures/<folder> into the temporary folder; returns the copy's path.
    QString CopyFixtures(const QString& folder) {
        const QDir from(SourcePath(QStringLiteral("tests/db/fixtures/") + folder));
        const QString to = TempPath(folder);
        QDir().mkpath(to);
        for (const QString& name : from.entryList(QDir::Files)) {
            QFile::copy(from.filePath(name), to + QLatin1Char('/') + name);
        }
        return to;
    }

    QString BuildPlaces() {
        const QString out = TempPath(QStringLiteral("Ostrel-Dat.MDB"));
        BuildPlacesDatabase(SourcePath(QStringLiteral("data/schema/places.sql")),
                            CopyFixtures(QStringLiteral("places")), out);
        return out;
    }

    QString BuildTexts() {
        const QString out = TempPath(QStringLiteral("Ostrel-Def.MDB"));
        BuildTextsDatabase(SourcePath(QStringLiteral("data/schema/texts.sql")),
                           CopyFixtures(QStringLiteral("texts")), out);
        return out;
    }

  private:
    QTemporaryDir dir_;
};

}  // namespace ostrel
