// The name a print job carries and the PDF printer a machine without a system printer prints
// to.
#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ReportTestSupport.h"
#include "report/DefaultPrinter.h"
#include "report/PrinterSurface.h"

namespace ostrel {
namespace {

TEST(PrintJob, TheDocumentIsNamedAfterTheNativeOrTheCouple) {
    struct Case {
        const char* name;
        bool match;
        const char* native;
        const char* second;
        const char* expected;
    };
    const Case cases[] = {
        {"horoscope", false, "Asha Verma", "Ravi", "Asha Verma"},
        {"match making: boy / girl", true, "Ravi Kumar", "Asha Verma", "Ravi Kumar / Asha Verma"},
        {"spaces around the names", true, "  Ravi ", " Asha  ", "Ravi / Asha"},
        {"match making without the girl's name", true, "Ravi", "", "Ravi"},
        {"match making without the boy's name", true, "", "Asha", "Asha"},
        {"no name: the program's", false, " ", "", "Ostrel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture f;
        f.context.MatchMode = c.match;
        f.context.NativeName = QString::fromUtf8(c.native);
        f.context.SecondName = QString::fromUtf8(c.second);
        EXPECT_EQ(PrintDocumentName(f.context), QString::fromUtf8(c.expected));
    }
}

// A home folder of the test's own with its documents folder; the user's folders are left alone.
class PdfJobTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        ASSERT_EQ(documents, QDir(home.path()).filePath(QStringLiteral("Documents")));
    }
    void TearDown() override {
        qputenv("HOME", oldHome);
        QStandardPaths::setTestModeEnabled(false);
    }

    QString InDocuments(const QString& file) const { return QDir(documents).filePath(file); }

    QTemporaryDir home;
    QByteArray oldHome;
    QString documents;
};

TEST_F(PdfJobTest, TheFileProposedIsTheDocumentNameInTheDocumentsFolder) {
    struct Case {
        const char* name;
        const char* document;
        const char* file;
    };
    const Case cases[] = {
        {"a name as it is", "Asha Verma", "Asha Verma.pdf"},
        {"Devanagari kept", "\u0906\u0936\u093e", "\u0906\u0936\u093e.pdf"},
        {"the couple's separator is no folder", "Ravi / Asha", "Ravi - Asha.pdf"},
        {"characters other systems refuse", "a\\b:c*d?e\"f<g>h|i", "a-b-c-d-e-f-g-h-i.pdf"},
        {"no hidden file", "..Asha", "Asha.pdf"},
        {"nothing left: the program's name", " ", "Ostrel.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProposedPdfPath(QString::fromUtf8(c.document)),
                  InDocuments(QString::fromUtf8(c.file)));
    }
}

TEST_F(PdfJobTest, WithoutADocumentsFolderTheFileGoesToTheHomeFolder) {
    ASSERT_TRUE(QDir(documents).removeRecursively());
    EXPECT_EQ(ProposedPdfPath(QStringLiteral("Asha Verma")),
              QDir(home.path()).filePath(QStringLiteral("Asha Verma.pdf")));
}

TEST_F(PdfJobTest, WithoutASystemPrinterTheJobIsANamedPdfFileWithAPage) {
    const std::unique_ptr<QPrinter> printer = NewJobPrinter(QPrinterInfo(), "Ravi / Asha");
    EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer->outputFileName(), InDocuments("Ravi - Asha.pdf"));
    EXPECT_EQ(printer->docName(), "Ravi / Asha");
    // The request scales the pages to this sheet before the dialog opens.
    const PrinterSurface surface(*printer);
    EXPECT_GT(surface.PageHeightTwips(), 10000);
}

}  // namespace
}  // namespace ostrel
