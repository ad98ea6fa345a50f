#include "TextLookup.h"

namespace ostrel {

QString TextLookup::LookupText(const QString& key, bool silent, bool forceHindi) {
    return Lookup(dictionary_, key, silent, forceHindi || style_.HindiText);
}

QString TextLookup::LookupMatchText(const QString& key, bool silent) {
    return Lookup(match_, key, silent, style_.HindiText);
}

QString TextLookup::Lookup(TableRecordset& table, const QString& key, bool silent, bool hindi) {
    const QString stored = DictionaryKey(key);
    table.SetIndex(QStringLiteral("ID"));
    table.Seek(QStringLiteral("="), {stored});
    if (table.NoMatch()) {
        if (!silent) {
            dialogs_.Message(QString::fromLatin1(kProgramTitle),
                             QStringLiteral("Not Found:") + stored, MessageButtons::Ok);
        }
        return QString();
    }
    return table.Text(hindi ? QStringLiteral("HIN") : QStringLiteral("ENG"));
}

}  // namespace ostrel
