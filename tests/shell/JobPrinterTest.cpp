// When a job's printer dialog is shown, on the PDF printer of a machine without a system
// printer.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QStandardPaths>

#include "shell/RunPrinter.h"

namespace ostrel {
namespace {

// Runs JobPrinter on the PDF printer with a recording callback in place of the dialog, and checks
// that both Ask values call it once and that Setup hands back its answer.
TEST(JobPrinter, OnAPdfFileBothRoadsAskAndACancelEndsTheJob) {
    // Test mode turns the writable QStandardPaths locations to test folders, away from the user's
    // own.
    QStandardPaths::setTestModeEnabled(true);
    struct Case {
        const char* name;
        JobPrinter::Ask ask;
        bool accepted;
    };
    const Case cases[] = {
        {"print run, accepted", JobPrinter::Ask::Always, true},
        {"print run, cancelled", JobPrinter::Ask::Always, false},
        {"single page, accepted", JobPrinter::Ask::ForPdfFile, true},
        {"single page, cancelled", JobPrinter::Ask::ForPdfFile, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList asked;
        JobPrinter printer(QPrinterInfo(), QStringLiteral("Asha Verma"), c.ask,
                           [&](QPrinter& p, const QString& title, QWidget*) {
                               asked << title + QLatin1Char('|') + p.docName();
                               return c.accepted;
                           });
        EXPECT_EQ(printer.Printer().outputFormat(), QPrinter::PdfFormat);
        EXPECT_EQ(printer.Setup(QStringLiteral("Page Setup"), nullptr), c.accepted);
        // One entry proves one call in each Setup: the title passed to Setup, then the document
        // name given to the constructor.
        EXPECT_EQ(asked, QStringList{"Page Setup|Asha Verma"});
    }
}

}  // namespace
}  // namespace ostrel
