// Databases for one test, built fresh in a temporary folder from copies of the committed
// fixture sources (tests/db/fixtures) and the program's schemas.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tools/makedb/DatabaseBuild.h"

namespace ostrel {

inline QString SourcePath(const QString& relative) {
    return QStringLiteral(OSTREL_SOURCE_DIR "/") + relative;
}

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
