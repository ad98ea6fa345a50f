// Windows metafile border pictures: natural size, where the ink lands, damaged files.
// The fixtures come from tests/report/fixtures/make_metafiles.py, which says what each draws.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtEndian>

#include "ReportTestSupport.h"
#include "report/MetafilePicture.h"
#include "report/PageFrame.h"
#include "report/PreviewSurface.h"
#include "report/PrinterSurface.h"
#include "report/RecordingSurface.h"

namespace ostrel {
namespace {

QString FixturePath(const char* name) {
    return QStringLiteral(OSTREL_SOURCE_DIR "/tests/report/fixtures/") + name;
}

QByteArray Fixture(const char* name) {
    QFile file(FixturePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

enum class Ink { White, Black, Red, Green, Blue, Other };

Ink Classify(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (r > 200 && g > 200 && b > 200) return Ink::White;
    if (r < 60 && g < 60 && b < 60) return Ink::Black;
    if (r > 200 && g < 60 && b < 60) return Ink::Red;
    if (g > 150 && r < 60 && b < 60) return Ink::Green;
    if (b > 200 && r < 60 && g < 60) return Ink::Blue;
    return Ink::Other;
}

struct Spot {
    double X, Y;  // twips from the picture's corner
    Ink Expected;
};

struct MetafileCase {
    const char* File;
    QSizeF Twips;  // from the placeable header: box / units per inch x 1440
    std::vector<Spot> Spots;
};

const MetafileCase kCases[] = {
    {"frame.wmf",
     {2880, 4320},  // 2880 x 4320 units at 1440 per inch
     {
         {100, 2000, Ink::Black},   // left edge of the polyline, 60 wide
         {1440, 100, Ink::Black},   // top edge
         {2780, 3000, Ink::Black},  // right edge
         {1440, 4220, Ink::Black},  // bottom edge
         {1440, 3400, Ink::Red},    // inside the triangle
         {1440, 1000, Ink::White},  // nothing drawn in the upper middle
         {500, 500, Ink::White},
         {400, 3700, Ink::White},   // beside the triangle's corner
         {1440, 2500, Ink::White},  // just above its apex
         {2350, 850, Ink::Red},     // the pie's quarter, up and right of its centre
         {2050, 850, Ink::White},   // the other three quarters
         {2050, 1150, Ink::White},
         {2350, 1150, Ink::White},
     }},
    {"shapes.wmf",
     {2880, 1440},  // 1152 x 576 units at 576 per inch
     {
         {500, 400, Ink::Blue},  // rectangle (125, 125)-(875, 1250)
         {500, 1100, Ink::Blue},
         {2375, 400, Ink::Green},  // bitmap (2000, 125)-(2750, 1250)
         {2375, 1100, Ink::Green},
         {1440, 700, Ink::Black},  // the line at y 700, between the two
         {60, 700, Ink::Black},
         {1440, 400, Ink::White},
         {1440, 1000, Ink::White},
         {500, 60, Ink::White},    // above the rectangle
         {2820, 400, Ink::White},  // right of the bitmap
     }},
};

// One pixel is 15 twips (96 dots per inch).
constexpr double kPixelTwips = 15;

TEST(MetafilePicture, NaturalSizeFromThePlaceableHeader) {
    for (const MetafileCase& c : kCases) {
        const std::optional<MetafilePicture> picture =
            MetafilePicture::FromFile(FixturePath(c.File));
        ASSERT_TRUE(picture) << c.File;
        EXPECT_EQ(picture->SizeTwips(), c.Twips) << c.File;
    }
}

TEST(MetafilePicture, InkWhereTheShapesAreAndNoneElsewhere) {
    for (const MetafileCase& c : kCases) {
        const std::optional<MetafilePicture> picture = MetafilePicture::FromData(Fixture(c.File));
        ASSERT_TRUE(picture) << c.File;
        const QImage image = picture->ToImage(
            QSize(qRound(c.Twips.width() / kPixelTwips), qRound(c.Twips.height() / kPixelTwips)));
        for (const Spot& s : c.Spots) {
            const QRgb pixel = image.pixel(int(s.X / kPixelTwips), int(s.Y / kPixelTwips));
            EXPECT_EQ(Classify(pixel), s.Expected)
                << c.File << " at " << s.X << ", " << s.Y << ": " << std::hex << pixel;
        }
    }
}

// Placed by the page frame on pictures of several resolutions, the shapes land where the
// twips say (a printer has many more dots per inch than the screen).
TEST(MetafilePicture, PaintedAtThePageFramesPlaceAtAnyResolution) {
    ReportFixture f;
    f.frame.PrintBorder = true;
    f.frame.BorderFile = FixturePath("frame.wmf").toStdString();
    for (const int dpi : {96, 300}) {
        PreviewSurface surface(dpi);
        PrintPageFrame(surface, false, f.context);
        const QImage& image = surface.Image();
        const auto at = [&](double x, double y) {
            return Classify(image.pixel(int((500 + x) * dpi / 1440), int((500 + y) * dpi / 1440)));
        };
        EXPECT_EQ(at(100, 2000), Ink::Black) << dpi;
        EXPECT_EQ(at(1440, 3400), Ink::Red) << dpi;
        EXPECT_EQ(at(1440, 1600), Ink::White) << dpi;
        EXPECT_EQ(at(3200, 2000), Ink::White) << dpi;  // right of the picture
    }
}

TEST(MetafilePicture, PageFrameRecordsTheMetafileAtItsNaturalSizeTimesScale) {
    ReportFixture f{0.5};
    f.frame.PrintBorder = true;
    f.frame.BorderFile = FixturePath("shapes.wmf").toStdString();
    RecordingSurface s;
    PrintPageFrame(s, false, f.context);
    ASSERT_EQ(s.Pictures().size(), 1u);
    const RecordedPicture& p = s.Pictures()[0];
    EXPECT_TRUE(p.Metafile);
    EXPECT_EQ(p.X, 250);
    EXPECT_EQ(p.Y, 250);
    EXPECT_DOUBLE_EQ(p.Width, 1440);
    EXPECT_DOUBLE_EQ(p.Height, 720);
}

// On the printer the shapes stay vectors: the PDF holds no image.
TEST(MetafilePicture, PrintedAsVectors) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("border.pdf");
    ReportFixture f;
    f.frame.PrintBorder = true;
    f.frame.BorderFile = FixturePath("frame.wmf").toStdString();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        PrinterSurface surface(printer);
        PrintPageFrame(surface, true, f.context);
        surface.EndDoc();
    }
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_GT(bytes.size(), 500);
    EXPECT_FALSE(bytes.contains("/Subtype /Image")) << "the metafile was rasterised";
}

// Damaged or foreign data gives no picture, and reading it stays inside the data.
TEST(MetafilePicture, DamagedDataGivesNoPicture) {
    const QByteArray frame = Fixture("frame.wmf");
    ASSERT_GT(frame.size(), 60);
    const auto withWord = [&](int offset, uint16_t value) {
        QByteArray changed = frame;
        qToLittleEndian<uint16_t>(value, changed.data() + offset);
        return changed;
    };
    QByteArray noise = frame.left(4);  // the placeable key, then noise
    uint32_t state = 12345;
    for (int i = 0; i < 400; ++i) {
        state = state * 1103515245u + 12345u;
        noise.append(static_cast<char>(state >> 24));
    }
    // The first record starts after the 22-byte placeable header and the 18-byte header;
    // its size in words is at +0, its function at +4.
    constexpr int kFirstRecord = 40;
    // The polyline's point count: after five records of 4, 5, 5, 8 and 4 words.
    constexpr int kPolylineCount = kFirstRecord + 2 * (4 + 5 + 5 + 8 + 4) + 6;
    ASSERT_EQ(qFromLittleEndian<uint16_t>(frame.constData() + kPolylineCount - 2), 0x0325);
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"truncated in half", frame.left(frame.size() / 2)},
        {"no end record", frame.left(frame.size() - 6)},
        {"random bytes", noise},
        {"not a metafile", QByteArray("GIF89a") + frame.mid(6)},
        {"record of no size", withWord(kFirstRecord, 0)},
        {"record past the end", withWord(kFirstRecord, 0x7fff)},
        {"more points than the record holds", withWord(kPolylineCount, 3000)},
        {"empty box", withWord(10, 0)},  // right = left
        {"no units per inch", withWord(14, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(MetafilePicture::FromData(c.data)) << c.name;
    }
}

// An unreadable metafile is ignored like any unreadable picture: the one before stays.
TEST(MetafilePicture, BorderCacheKeepsThePictureBeforeADamagedMetafile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString damaged = dir.filePath("damaged.wmf");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Fixture("shapes.wmf").left(100));
    }
    BorderPictureCache cache;
    cache.Load(damaged);
    EXPECT_FALSE(cache.HasPicture());
    cache.Load(FixturePath("frame.wmf"));
    ASSERT_TRUE(cache.HasPicture());
    cache.Load(damaged);
    ASSERT_TRUE(cache.HasPicture());
    EXPECT_EQ(cache.SizeTwips(), QSizeF(2880, 4320));
}

}  // namespace
}  // namespace ostrel
