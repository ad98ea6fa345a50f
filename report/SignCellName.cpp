#include "SignCellName.h"

#include "engine/ReferenceTables.h"

namespace ostrel {

QString SignCellName(TextLookup& lookup, const LanguageStyle& style, int sign, int letters) {
    const ReferenceTables& tables = GetReferenceTables();
    if (style.HindiText) return lookup.LookupText(QString::fromLatin1(tables.RashiKeys.at(sign)));
    return lookup.LookupText(QString::fromLatin1(tables.RashiShortKeys.at(sign))).left(letters);
}

}  // namespace ostrel
