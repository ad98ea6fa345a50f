// Shared set-up of the page tests: sample births and the planet table's texts.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/ChartTypes.h"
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

// Births at different dates and places, with each ayanamsa and both nodes.
inline std::vector<BirthData> SampleBirths() {
    std::vector<BirthData> births;
    const auto add = [&births](const char* name, int16_t d, int16_t m, int32_t y, int16_t hour,
                               int16_t minute, int16_t latDeg, int16_t latMin, const char* latDir,
                               int16_t lonDeg, int16_t lonMin, const char* lonDir, double zone,
                               int16_t ayanamsa, bool trueRahu) {
        BirthData b;
        b.NativeName = name;
        b.SexText = births.size() % 2 == 0 ? "Male" : "Female";
        b.BirthDay = d;
        b.BirthMonth = m;
        b.BirthYear = y;
        b.BirthHour = hour;
        b.BirthMinute = minute;
        b.LatitudeDeg = latDeg;
        b.LatitudeMin = latMin;
        b.LatitudeDir = latDir;
        b.LongitudeDeg = lonDeg;
        b.LongitudeMin = lonMin;
        b.LongitudeDir = lonDir;
        b.ZoneHours = zone;
        b.ZoneMeridian = zone * 15;
        b.AyanamsaChoice = ayanamsa;
        b.TrueRahu = trueRahu;
        births.push_back(b);
    };
    add("Delhi 1975", 15, 8, 1975, 9, 35, 28, 39, "N", 77, 13, "E", 5.5, 0, true);
    add("Varanasi 1947", 2, 1, 1947, 23, 50, 25, 19, "N", 83, 0, "E", 5.5, 1, false);
    add("London 2001", 28, 2, 2001, 0, 5, 51, 30, "N", 0, 7, "W", 0, 2, true);
    add("Sydney 1989", 31, 12, 1989, 18, 0, 33, 52, "S", 151, 12, "E", 10, 0, false);
    add("New York 2024", 20, 3, 2024, 3, 6, 40, 43, "N", 74, 0, "W", -5, 1, true);
    return births;
}

}  // namespace ostrel
