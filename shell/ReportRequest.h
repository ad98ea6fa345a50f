// A report request: the birth particulars of the main window become computed charts, a page
// list and a language style, and the preview window opens on them (or, on the print road, the
// request ends once the charts are computed: there is no print dialog yet).
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "report/PageList.h"
#include "report/PageRenderers.h"
#include "report/ReportContext.h"

namespace ostrel {

class TableRecordset;
class UserDialogs;
class ZonePlaceLists;
class frmMain;
class prPreview;
struct Clock;
struct ProgramState;

// The page list of the print road until the print dialog holds it: titles and ticks.
class PrintPageList : public PageList {
  public:
    void Clear() override {
        titles_.clear();
        ticked_.clear();
        current_ = -1;
    }
    void AddRow(const QString& title) override {
        titles_.push_back(title);
        ticked_.push_back(false);
    }
    int RowCount() const override { return static_cast<int>(titles_.size()); }
    void MarkRowSelected(int row) override { ticked_.at(static_cast<size_t>(row)) = true; }
    void MakeRowCurrent(int row) override { current_ = row; }

    const std::vector<QString>& Titles() const { return titles_; }

  private:
    std::vector<QString> titles_;
    std::vector<bool> ticked_;
    int current_ = -1;
};

// What a request reads and writes; everything outlives the request.
struct RequestScope {
    frmMain& Window;
    ZonePlaceLists& Lists;
    ProgramState& State;
    TableRecordset& PlacesRs;
    TableRecordset& CountriesRs;
    ReportContext& Context;
    const PageRenderers& Renderers;
    UserDialogs& Dialogs;
    const Clock& Today;
    // The default printer's page height in twips; nothing when no printer is installed.
    std::function<std::optional<double>()> PrinterPageHeightTwips;
    // Shows the filled preview modally over the main window and returns when it closes.
    std::function<void(prPreview&)> ShowPreview;
};

class ReportRequest {
  public:
    explicit ReportRequest(RequestScope scope) : s_(std::move(scope)) {}

    // index 0: preview, 1: print. Returns false when a check or the age question ended it
    // before the output; a message has then told why.
    bool Run(int index);

    // The print road's page list of the last print request.
    const PrintPageList& PrintList() const { return printList_; }

  private:
    RequestScope s_;
    PrintPageList printList_;
};

}  // namespace ostrel
