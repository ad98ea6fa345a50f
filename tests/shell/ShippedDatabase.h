// A copy of a database the build places beside the program, so that a test never writes to it.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "db/Database.h"
#include "db/TextsDatabase.h"

namespace ostrel {

// Copies the shipped file into dir and opens it; fails the test when the build did not place it.
inline std::unique_ptr<Database> OpenShippedCopy(const QTemporaryDir& dir, const char* file,
                                                 const DatabaseSchema& schema) {
    EXPECT_TRUE(dir.isValid());
    const QString shipped = QStringLiteral(OSTREL_PROGRAM_DIR "/") + file;
    const QString path = dir.filePath(file);
    if (!QFile::exists(shipped) || !QFile::copy(shipped, path)) {
        ADD_FAILURE() << "the build did not place " << file;
        return nullptr;
    }
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return std::make_unique<Database>(path, schema);
}

// The program's texts database, copied for one test.
class ShippedTextsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        db_ = OpenShippedCopy(dir_, kTextsDatabaseFile, TextsSchema());
        ASSERT_TRUE(db_);
    }

    QTemporaryDir dir_;
    std::unique_ptr<Database> db_;
};

}  // namespace ostrel
