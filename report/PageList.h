// The list of pages a report offers (the preview's page combo or the print dialog's check list)
// and the page codes stored beside its rows.
#pragma once

#include <QString>
#include <array>

namespace ostrel {

// Cell i holds the page code (or print group code) of row i of the list; cells beyond the list
// keep older values and are never read. The longest list has 36 rows.
inline constexpr int kPageCodeCells = 41;
using PageCodes = std::array<QString, kPageCodeCells>;

class PageList {
  public:
    virtual ~PageList() = default;

    virtual void Clear() = 0;
    virtual void AddRow(const QString& title) = 0;
    virtual int RowCount() const = 0;
    // Ticks the row for printing; a list without ticks ignores it.
    virtual void MarkRowSelected(int row) = 0;
    // Makes the row current and runs what choosing it runs (the preview draws the page).
    virtual void MakeRowCurrent(int row) = 0;
};

// Adds the title and stores its code at the new row's index. Returns false (adding nothing)
// when the list already fills every code cell.
inline bool AddPageRow(PageList& list, PageCodes& codes, const QString& title,
                       const QString& code) {
    if (list.RowCount() >= kPageCodeCells) return false;
    list.AddRow(title);
    codes[static_cast<size_t>(list.RowCount() - 1)] = code;
    return true;
}

}  // namespace ostrel
