// What the rows of the print list print: page codes, and the group codes that stand for several
// pages.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "report/ReportState.h"

namespace ostrel {

// The row of the annual-chart pages, printed once for each year of the main window's fields.
inline constexpr char kVarshphalGroupCode[] = "C";

// The pages of a row in print order, codes compared exactly: "A" the three general prediction
// pages, "B" the four aspect pages, "C" one year's three annual-chart pages, "D" the three
// planet-wise and "E" the two sign-wise prediction pages; any other code is one page itself.
QStringList RowPages(const QString& code);

// The annual-chart years of a run: the first year and how many follow it.
struct VarshphalYears {
    int16_t First = 0;
    int Count = 0;  // 0 to 255
};

// The main window's first-year and number-of-years texts, read as whole numbers (blanks around
// them allowed, halves rounded to even). Nothing when either is no number, the count is not
// within 0 to 255, or a year would leave the 16-bit range.
std::optional<VarshphalYears> ReadVarshphalYears(const QString& firstYearText,
                                                 const QString& countText);

// Calls page with each page of the row in print order; the annual-chart row's pages once for each
// of the years, run.VarshphalYear set to the year first. Other rows leave the year as it is.
void ForEachRowPage(const QString& code, const VarshphalYears& years, PrintRunState& run,
                    const std::function<void(const QString& page)>& page);

}  // namespace ostrel
