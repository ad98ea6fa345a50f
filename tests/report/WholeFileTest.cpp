// Whole-file reads and writes of the program's own files: a failed write on a full disk keeps
// the old file and says why; only regular files of a bounded size are read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "FullDisk.h"
#include "report/BorderList.h"
#include "report/PageModules.h"
#include "report/WholeFile.h"

namespace ostrel {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Store(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(WholeFile, AWriteOnAFullDiskKeepsTheOldFileAndSaysWhy) {
    struct Case {
        const char* file;
        QByteArray before;
        std::function<QString(const QString& path)> write;
    };
    const Case cases[] = {
        {"Ravi.ORV", "Horo\r\nRavi Kumar\r\n",
         [](const QString& path) { return WriteWholeFile(path, "Horo\r\nSomeone else\r\n"); }},
        {"HOROMOD.DAT", "One\r\na1\r\nTwo\r\nb1\r\n",
         [](const QString& path) {
             return WritePageModules(path, {{"One", "a1"}}, TextEncoding::Ansi);
         }},
        {"MATCHMOD.DAT", "Match\r\na1\r\n",
         [](const QString& path) {
             return WritePageModules(path, {{"Renamed", "a1"}}, TextEncoding::Ansi);
         }},
        {"BORDERS.DAT", "/pictures/lotus.png\r\n",
         [](const QString& path) {
             return WriteBorderList(path, {"/pictures/lotus.png", "/pictures/temple.png"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        FullDisk disk;
        if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
        const QString path = disk.FilePath(QLatin1String(c.file));
        Store(path, c.before);
        ASSERT_TRUE(disk.Fill());
        const QStringList entries = disk.Entries();

        const QString error = c.write(path);
        EXPECT_TRUE(error.contains(QLatin1String("No space left on device")))
            << error.toStdString();
        EXPECT_EQ(Bytes(path), c.before);
        // No temporary file is left behind.
        EXPECT_EQ(disk.Entries(), entries);
    }
}

TEST(WholeFile, AWriteThatFailsOnlyAtTheFlushIsReported) {
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly)) GTEST_SKIP() << "no /dev/full";
    // Small enough to stay in the write buffer until the flush; large enough to fail at once.
    for (const qsizetype size : {qsizetype(10), qsizetype(100000)}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(WriteAndFlush(full, QByteArray(size, 'x')).isEmpty());
    }
    QTemporaryDir dir;
    QFile good(dir.filePath(QStringLiteral("good")));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    EXPECT_EQ(WriteAndFlush(good, "written"), "");
    EXPECT_EQ(Bytes(good.fileName()), "written");
}

TEST(WholeFile, OnlyARegularFileOfAtMostTheLimitIsRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Store(dir.filePath(QStringLiteral("ten")), "0123456789");
    struct Case {
        const char* name;
        QString path;
        qint64 most;
        QByteArray bytes;
        bool missing;
        bool error;
    };
    const Case cases[] = {
        {"a file at the limit", dir.filePath(QStringLiteral("ten")), 10, "0123456789", false,
         false},
        {"a file over the limit", dir.filePath(QStringLiteral("ten")), 9, "", false, true},
        {"nothing of that name", dir.filePath(QStringLiteral("none")), 10, "", true, false},
        {"a folder", dir.path(), 10, "", false, true},
        {"a pipe", fifo, 10, "", false, true},
        {"a device", QStringLiteral("/dev/zero"), 10, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileBytes read = ReadWholeFile(c.path, c.most);
        EXPECT_EQ(read.Bytes, c.bytes);
        EXPECT_EQ(read.Missing, c.missing);
        EXPECT_EQ(!read.Error.isEmpty(), c.error) << read.Error.toStdString();
    }
}

}  // namespace
}  // namespace ostrel
