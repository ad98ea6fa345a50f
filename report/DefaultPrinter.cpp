#include "DefaultPrinter.h"

#include <QDir>
#include <QPrinter>
#include <QStandardPaths>

#include "report/ReportContext.h"

namespace ostrel {

namespace {

constexpr char kUnnamedDocument[] = "Ostrel";

}  // namespace

QPrinterInfo DefaultPrinterInfo() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) return info;
    const QList<QPrinterInfo> installed = QPrinterInfo::availablePrinters();
    return installed.isEmpty() ? QPrinterInfo() : installed.front();
}

QPrinterInfo ChosenPrinterInfo(const QString& chosen) {
    if (!chosen.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(chosen);
        if (!info.isNull()) return info;
    }
    return DefaultPrinterInfo();
}

QString PrintDocumentName(const ReportContext& context) {
    const QString first = context.NativeName.trimmed();
    const QString second = context.SecondName.trimmed();
    QString name = first;
    if (context.MatchMode && !second.isEmpty())
        name = first.isEmpty() ? second : first + QStringLiteral(" / ") + second;
    return name.isEmpty() ? QString::fromLatin1(kUnnamedDocument) : name;
}

QString ProposedPdfPath(const QString& documentName) {
    // Separators and the characters other systems refuse in a name become dashes.
    QString file;
    for (const QChar c : documentName.trimmed()) {
        const bool refused =
            c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
        file += refused ? QChar(u'-') : c;
    }
    while (file.startsWith(QLatin1Char('.'))) file.remove(0, 1);
    if (file.trimmed().isEmpty()) file = QString::fromLatin1(kUnnamedDocument);
    // A documents folder the system names but never made would leave the file nowhere to go.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(file + QStringLiteral(".pdf"));
}

std::unique_ptr<QPrinter> NewJobPrinter(const QPrinterInfo& info, const QString& documentName) {
    std::unique_ptr<QPrinter> printer =
        info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                      : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (info.isNull()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(ProposedPdfPath(documentName));
    }
    printer->setDocName(documentName);
    return printer;
}

}  // namespace ostrel
