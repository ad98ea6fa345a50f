#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <memory>

#include "ReportTestSupport.h"
#include "report/PreviewSurface.h"
#include "report/PrinterSurface.h"
#include "report/RecordingSurface.h"

namespace ostrel {
namespace {

class Surfaces : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterReportFonts();
        ASSERT_TRUE(dir_.isValid());
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(PdfPath());
    }
    QString PdfPath() const { return dir_.filePath("page.pdf"); }

    QTemporaryDir dir_;
    QPrinter printer_{QPrinter::HighResolution};
};

struct FontCase {
    const char* name;
    const char* family;
    double points;
    bool bold;
    QString text;
};

// The pages place texts by measured widths, so preview, paper, PDF and tests must agree.
TEST_F(Surfaces, TextWidthAndHeightAreTheSameOnEveryDevice) {
    const FontCase cases[] = {
        {"Latin body", "Ostrel English", 9, false, kEnglishSample.left(60)},
        {"Latin bold header", "Ostrel English", 12, true, QStringLiteral("Asha Verma / Ravi")},
        {"Latin at half scale", "Ostrel English", 4.5, false, QStringLiteral("(Page:12)")},
        {"Devanagari body", "Ostrel", 14, false, kHindiSample.left(40)},
        {"Devanagari title", "Ostrel", 15, true, QString::fromUtf8("ग्रह स्थिति")},
        {"Devanagari at half scale", "Ostrel", 7, false, QString::fromUtf8("द्वितीय भाव")},
    };
    PreviewSurface preview96(96);
    PreviewSurface preview150(150);
    PrinterSurface pdf(printer_);
    RecordingSurface recorder;
    DrawingSurface* const surfaces[] = {&preview96, &preview150, &pdf, &recorder};
    for (const FontCase& c : cases) {
        for (DrawingSurface* s : surfaces) {
            s->SetFontName(QString::fromUtf8(c.family));
            s->SetFontSize(c.points);
            s->SetFontBold(c.bold);
        }
        const double width = recorder.TextWidth(c.text);
        const double height = recorder.TextHeight(c.text);
        EXPECT_GT(width, c.points * 20 * c.text.size() / 5) << c.name;  // real glyphs, not empty
        for (DrawingSurface* s : surfaces) {
            EXPECT_EQ(s->TextWidth(c.text), width) << c.name;
            EXPECT_EQ(s->TextHeight(c.text), height) << c.name;
        }
    }
}

TEST_F(Surfaces, ReportFontsBindToInstalledFontsAndShapeDevanagari) {
    const QFont english = MakeReportFont(QStringLiteral("Ostrel English"), 9, false, false, false);
    EXPECT_EQ(QFontInfo(english).family(), "Noto Sans");
    const QFont hindi = MakeReportFont(QStringLiteral("Ostrel"), 14, false, false, false);
    EXPECT_EQ(QFontInfo(hindi).family(), "Noto Sans Devanagari");

    // Every glyph found (index 0 is the missing-glyph box) and the conjuncts formed: the
    // shaped run has fewer glyphs than the text has characters.
    const QString text = QString::fromUtf8("स्थिति द्वितीय क्षेत्र");
    QTextLayout layout(text, hindi);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        EXPECT_EQ(run.rawFont().familyName().compare("Noto Sans Devanagari", Qt::CaseInsensitive),
                  0)
            << run.rawFont().familyName().toStdString();
        for (quint32 index : run.glyphIndexes()) EXPECT_NE(index, 0u);
        glyphs += run.glyphIndexes().size();
    }
    EXPECT_GT(glyphs, 0);
    EXPECT_LT(glyphs, text.size());
}

TEST_F(Surfaces, PrintLineAndClearMoveTheCurrentPlace) {
    auto preview = std::make_unique<PreviewSurface>();
    auto recorder = std::make_unique<RecordingSurface>();
    for (DrawingSurface* s : {static_cast<DrawingSurface*>(preview.get()),
                              static_cast<DrawingSurface*>(recorder.get())}) {
        s->SetFontSize(10);
        const double line = s->TextHeight(QString());
        EXPECT_NEAR(line, 272, 1);  // Noto Sans: 1.362 em of a 200-twip em
        s->SetCurrentX(500);
        s->SetCurrentY(1000);
        s->Print(QStringLiteral("Rasi"));
        EXPECT_EQ(s->CurrentX(), 0);
        EXPECT_EQ(s->CurrentY(), 1000 + line);
        s->Print(QString());
        EXPECT_EQ(s->CurrentY(), 1000 + 2 * line);
        s->DrawLine(100, 200, 3000, 4000);
        EXPECT_EQ(s->CurrentX(), 3000);
        EXPECT_EQ(s->CurrentY(), 4000);
        s->Clear();
        EXPECT_EQ(s->CurrentX(), 0);
        EXPECT_EQ(s->CurrentY(), 0);
    }
    EXPECT_EQ(preview->Image().pixel(10, 10), qRgb(255, 255, 255));
}

TEST_F(Surfaces, PrinterCountsPagesAndEndsTheDocument) {
    {
        PrinterSurface s(printer_);
        s.SelectA4();
        EXPECT_EQ(s.PageHeightTwips(), 16838);
        s.Print(QStringLiteral("first"));
        EXPECT_EQ(s.PageNumber(), 1);
        s.NewPage();
        s.Print(QStringLiteral("second"));
        EXPECT_EQ(s.PageNumber(), 2);
        s.EndDoc();
        EXPECT_EQ(s.PageNumber(), 1);
    }
    QFile pdf(PdfPath());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);
}

}  // namespace
}  // namespace ostrel
