// Shared set-up of the chart tests: one report's state with a dictionary whose short planet
// names read as their keys ("RAVI"), a 1000-twip left margin and the body font set.
#pragma once

#include <QRectF>
#include <vector>

#include "ReportTestSupport.h"
#include "TextsFixture.h"
#include "engine/ReferenceTables.h"
#include "report/ChartDrawing.h"
#include "report/RecordingSurface.h"

namespace ostrel {

struct ChartFixture {
    explicit ChartFixture(int16_t chartStyle = kNorthIndianChart, double scale = 1.0)
        : report(scale), texts(TextsFixture::Source::EmptySchema, report.style) {
        const ReferenceTables& t = GetReferenceTables();
        for (int body = kLagna; body <= kPluto; ++body) {
            texts.AddDictionaryText(t.PlanetNames[body], t.PlanetNames[body], t.PlanetNames[body]);
        }
        report.geometry.LeftMarginTw = 1000;
        report.context.Lookup = &texts.Lookup();
        report.context.ChartStyle = chartStyle;
        surface.SetFontName(QString::fromStdString(report.style.TextFontName));
        surface.SetFontSize(report.style.TextFontSize * scale);
    }

    ReportContext& Context() { return report.context; }

    ReportFixture report;
    TextsFixture texts;
    RecordingSurface surface;
};

// A sign table whose column `chart` gives bodies Lagna..Ketu (StorageIndex 1..10) the signs.
inline SignTable SignsOf(const std::array<int16_t, 10>& lagnaToKetu, int chart = 1) {
    SignTable table{};
    for (int body = kLagna; body <= kKetu; ++body) table[body][chart] = lagnaToKetu[body - 1];
    return table;
}

// The texts that are neither titles (bold) nor house numbers, in print order.
inline std::vector<RecordedText> NameTexts(const RecordingSurface& s, double numberSize = -1) {
    std::vector<RecordedText> names;
    for (const RecordedText& t : s.Texts()) {
        if (!t.Bold && t.FontSize != numberSize) names.push_back(t);
    }
    return names;
}

inline const RecordedText* FindText(const RecordingSurface& s, const QString& text) {
    for (const RecordedText& t : s.Texts()) {
        if (t.Text == text) return &t;
    }
    return nullptr;
}

// A chart's title stands at the y it was drawn at, raised by a few twips at most where its
// descenders would come close to the frame's top stroke.
inline void ExpectTitleAt(const RecordedText& title, double y, double scale = 1.0) {
    EXPECT_LE(title.Y, y + 1e-9) << title.Text.toStdString();
    EXPECT_GE(title.Y, y - 15 * scale) << title.Text.toStdString();
}

inline QPointF CentreOf(const RecordedText& t, double height) {
    return {t.X + t.Width / 2, t.Y + height / 2};
}

}  // namespace ostrel
