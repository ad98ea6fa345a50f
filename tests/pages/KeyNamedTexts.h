// Dictionary texts that name their keys (English: the key itself; Hindi: "ह" and the key), so
// that every printed cell shows what it looked up, and the line height of a font to place rows.
#pragma once

#include <QString>
#include <initializer_list>

#include "engine/ReferenceTables.h"
#include "report/RecordingSurface.h"
#include "report/TextsFixture.h"

namespace ostrel {

inline const QString kKeyNamedHindiMark = QString::fromUtf8("ह");

// The given keys and every planet, sign (whole and short) and nakshatra key.
inline void AddKeyNamedTexts(TextsFixture& texts, std::initializer_list<QString> pageKeys) {
    const ReferenceTables& t = GetReferenceTables();
    const auto add = [&texts](const QString& key) {
        texts.AddDictionaryText(key, kKeyNamedHindiMark + key, key);
    };
    for (const QString& key : pageKeys) add(key);
    for (int i = 1; i <= 13; ++i) add(QLatin1String(t.PlanetKeys[i]));
    for (int i = 1; i <= 12; ++i) add(QLatin1String(t.RashiKeys[i]));
    for (int i = 1; i <= 12; ++i) add(QLatin1String(t.RashiShortKeys[i]));
    for (int i = 1; i <= 27; ++i) add(QLatin1String(t.NakshatraKeys[i]));
}

// The height of one printed line in a font, twips.
inline double LineSpacingOf(const QString& font, double points, bool bold) {
    RecordingSurface probe;
    probe.SetFontName(font);
    probe.SetFontSize(points);
    probe.SetFontBold(bold);
    return probe.TextHeight(QString());
}

}  // namespace ostrel
