// The printer a page or a print run goes to. On this platform a PDF file can always be printed
// to, so a machine without a system printer prints to one.
#pragma once

#include <QPrinterInfo>
#include <memory>

class QPrinter;

namespace ostrel {

struct ReportContext;

// The default printer, or the first installed one when none is the default; a null info when
// no printer is installed.
QPrinterInfo DefaultPrinterInfo();

// The installed printer named chosen (the one picked in Print Setup), else DefaultPrinterInfo().
QPrinterInfo ChosenPrinterInfo(const QString& chosen);

// The name a print job carries, so that a spooler or a PDF printer names the job and its file
// after it: the native's name, "boy / girl" in match making; the program's name when the
// names are empty.
QString PrintDocumentName(const ReportContext& context);

// The PDF file proposed for a job without a system printer: the document name, made fit for a
// file name, in the user's documents folder (the home folder while that does not exist).
QString ProposedPdfPath(const QString& documentName);

// A printer for a job named documentName: the system printer info, or with a null info a PDF
// printer writing to ProposedPdfPath(documentName).
std::unique_ptr<QPrinter> NewJobPrinter(const QPrinterInfo& info, const QString& documentName);

}  // namespace ostrel
