// The report's page lists: the title of each row and the page code the row draws.
#pragma once

#include <QString>
#include <vector>

namespace ostrel {

struct PageRow {
    QString Title;
    QString Code;  // a page code, or on the print road a group code that the print run expands
};

// The rows of a request: horoscope rows 1-21 and then the rows of the road (preview: single
// pages; print: page groups), or the five match-making rows on either road.
std::vector<PageRow> PageListRows(bool matchMode, bool toPrinter);

}  // namespace ostrel
