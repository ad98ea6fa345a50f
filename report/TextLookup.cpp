#include "TextLookup.h"

namespace ostrel {

QString SeekStoredText(TableRecordset& table, const QString& index, const QString& stored,
                       const QString& column, bool silent, UserDialogs& dialogs) {
    table.SetIndex(index);
    table.Seek(QStringLiteral("="), {stored});
    if (table.NoMatch()) {
        if (!silent) {
            dialogs.Message(QString::fromLatin1(kProgramTitle),
                            QStringLiteral("Not Found:") + stored, MessageButtons::Ok);
        }
        return QString();
    }
    return table.Text(column);
}

QString LookupCodedText(TableRecordset& table, const QString& index, const QString& code,
                        bool hindi, bool silent, UserDialogs& dialogs) {
    return SeekStoredText(table, index, PredictionCode(code),
                          hindi ? QStringLiteral("Hindi") : QStringLiteral("English"), silent,
                          dialogs);
}

QString TextLookup::LookupText(const QString& key, bool silent, bool forceHindi) {
    return Lookup(dictionary_, key, silent, forceHindi || style_.HindiText);
}

QString TextLookup::LookupMatchText(const QString& key, bool silent) {
    return Lookup(match_, key, silent, style_.HindiText);
}

QString TextLookup::Lookup(TableRecordset& table, const QString& key, bool silent, bool hindi) {
    return SeekStoredText(table, QStringLiteral("ID"), DictionaryKey(key),
                          hindi ? QStringLiteral("HIN") : QStringLiteral("ENG"), silent, dialogs_);
}

}  // namespace ostrel
