// Border pictures are read only from regular files, so that a pipe or a device named as the
// border cannot stall a print run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <future>

#include "report/BorderList.h"
#include "report/BorderPictureCache.h"

namespace ostrel {
namespace {

TEST(BorderPicture, APipeOrDeviceIsNoPictureAndDoesNotStall) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("border.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString png = dir.filePath(QStringLiteral("lotus.png"));
    QImage lotus(30, 20, QImage::Format_RGB32);
    lotus.fill(Qt::red);
    ASSERT_TRUE(lotus.save(png, "PNG"));

    EXPECT_FALSE(BorderPictureExists(fifo));
    EXPECT_FALSE(BorderPictureExists(QStringLiteral("/dev/zero")));
    BorderPictureCache cache;
    cache.Load(png);
    auto loading = std::async(std::launch::async, [&cache, &fifo] { cache.Load(fifo); });
    if (loading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "still loading the pipe after 5 s";
        // A writer that closes at once ends the reader's wait.
        QFile writer(fifo);
        if (writer.open(QIODevice::WriteOnly)) writer.close();
    }
    loading.wait();
    // The picture loaded before stays.
    EXPECT_EQ(cache.SizeTwips(), QSizeF(450, 300));  // 30 x 20 pixels at 96 dpi
}

TEST(BorderPicture, FormatIsFoundFromTheContentsWhateverTheName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage lotus(30, 20, QImage::Format_RGB32);
    lotus.fill(Qt::red);
    for (const char* name : {"lotus.PNG", "lotus.jpg", "lotus"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QLatin1String(name));
        ASSERT_TRUE(lotus.save(path, "PNG"));
        BorderPictureCache cache;
        cache.Load(path);
        EXPECT_EQ(cache.SizeTwips(), QSizeF(450, 300));  // 30 x 20 pixels at 96 dpi
    }
}

// Every page's frame asks for the picture: a file that gave none is not read again on each page,
// only once its size or modification time has changed.
TEST(BorderPicture, AFileThatGaveNoPictureIsReadAgainOnlyWhenItChanged) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    QImage lotus(30, 20, QImage::Format_RGB32);
    lotus.fill(Qt::red);
    ASSERT_TRUE(lotus.save(&buffer, "PNG"));
    const QString path = dir.filePath(QStringLiteral("border.png"));
    const auto store = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    const auto setModified = [&](const QDateTime& stamp) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    };
    store(QByteArray(png.size(), 'x'));
    const QDateTime stamp = QFileInfo(path).lastModified();
    BorderPictureCache cache;
    cache.Load(path);
    EXPECT_FALSE(cache.HasPicture());

    // A picture now, of the same size and time: it looks unchanged, so it is not read.
    store(png);
    setModified(stamp);
    cache.Load(path);
    EXPECT_FALSE(cache.HasPicture());

    setModified(stamp.addSecs(5));
    cache.Load(path);
    EXPECT_EQ(cache.SizeTwips(), QSizeF(450, 300));  // 30 x 20 pixels at 96 dpi
}

}  // namespace
}  // namespace ostrel
