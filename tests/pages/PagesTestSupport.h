// Shared set-up of the page tests: the planet table's texts.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "report/RecordingSurface.h"
#include "report/TextsFixture.h"

namespace ostrel {

// The planet position page's texts, in print order from its title on.
struct SpashtRecord {
    RecordedText title;
    std::array<RecordedText, 8> headers;
    std::array<std::array<RecordedText, 8>, 13> cells;  // 13 rows of 8 columns
    RecordedText footnote;
};

inline SpashtRecord ParseSpashtPage(const RecordingSurface& s, const QString& titleText) {
    const std::vector<RecordedText>& texts = s.Texts();
    SpashtRecord page;
    size_t i = 0;
    while (i < texts.size() && texts[i].Text != titleText) ++i;
    const size_t count = 1 + 8 + 13 * 8 + 1;
    EXPECT_GE(texts.size(), i + count) << "title " << titleText.toStdString();
    if (texts.size() < i + count) return page;
    page.title = texts[i++];
    for (RecordedText& h : page.headers) h = texts[i++];
    for (auto& row : page.cells) {
        for (RecordedText& cell : row) cell = texts[i++];
    }
    page.footnote = texts[i];
    return page;
}

}  // namespace ostrel
