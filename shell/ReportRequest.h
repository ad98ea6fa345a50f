// A report request: the birth particulars of the main window become computed charts, a page
// list and a language style, and the preview window or the print dialog opens on them.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "report/PageList.h"
#include "report/PageRenderers.h"
#include "report/ReportContext.h"
#include "shell/RunPrinter.h"

namespace ostrel {

class TableRecordset;
class UserDialogs;
class ZonePlaceLists;
class MainWindow;
class PrintDialog;
class PreviewWindow;
struct Clock;
struct ProgramState;

// What a request reads and writes; everything outlives the request.
struct RequestScope {
    MainWindow& Window;
    ZonePlaceLists& Lists;
    ProgramState& State;
    TableRecordset& PlacesRs;
    TableRecordset& CountriesRs;
    ReportContext& Context;
    const PageRenderers& Renderers;
    UserDialogs& Dialogs;
    const Clock& Today;
    // The page height in twips of the printer a print run opens, the PDF printer a machine
    // without one prints to at worst; nothing or no height refuses the print road.
    std::function<std::optional<double>()> PrinterPageHeightTwips;
    // Shows the filled preview modally over the main window and returns when it closes.
    std::function<void(PreviewWindow&)> ShowPreview;
    // The printer of a print run; unset: OpenDefaultRunPrinter.
    RunPrinterOpener OpenPrinter;
    // Shows the filled print dialog modally over the main window and returns when it closes.
    std::function<void(PrintDialog&)> ShowPrintDialog;
    QString ProgramDir;  // where the print dialog keeps its page modules and border list
    // The printer of the preview's "&Print this Page"; unset: OpenPagePrinter.
    RunPrinterOpener OpenPagePrinter;
};

class ReportRequest {
  public:
    explicit ReportRequest(RequestScope scope) : s_(std::move(scope)) {}

    // index 0: preview, 1: print. Returns false when a check or the age question ended it
    // before the output; a message has then told why.
    bool Run(int index);

  private:
    RequestScope s_;
};

}  // namespace ostrel
