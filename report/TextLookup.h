// The words of the report by key, from the "Dictionary" and "Match" tables of the texts
// database, in the language of the report. A missing key is told to the user, once per lookup.
// Nothing is cached: every lookup seeks again.
#pragma once

#include <QString>

#include "report/ReportState.h"
#include "report/UserDialogs.h"
#include "db/TableRecordset.h"
#include "db/TextKeys.h"

namespace ostrel {

// The column of the row whose key on index equals stored (a key already in its stored form);
// empty when there is none, after the message "Not Found:<stored>" unless silent.
QString SeekStoredText(TableRecordset& table, const QString& index, const QString& stored,
                       const QString& column, bool silent, UserDialogs& dialogs);

// The "Hindi" or "English" text (hindi selects) of a code upper-cased and padded to 10
// characters, sought on the named index of table, as SeekStoredText. Serves every table keyed by
// prediction codes.
QString LookupCodedText(TableRecordset& table, const QString& index, const QString& code,
                        bool hindi, bool silent, UserDialogs& dialogs);

class TextLookup {
  public:
    // The recordsets are the open "Dictionary" and "Match" table recordsets; style.HindiText
    // selects the language. All three must outlive the lookup.
    TextLookup(TableRecordset& dictionary, TableRecordset& match, const LanguageStyle& style,
               UserDialogs& dialogs)
        : dictionary_(dictionary), match_(match), style_(style), dialogs_(dialogs) {}

    // The Hindi text when forceHindi or the report is in Hindi, else the English one; empty
    // when the key is missing, after the message "Not Found:<DictionaryKey>" unless silent.
    QString LookupText(const QString& key, bool silent = false, bool forceHindi = false);

    // The same on "Match", the language of the report alone choosing the column.
    QString LookupMatchText(const QString& key, bool silent = false);

    // Where the report's messages go: pages with texts of their own tell the user the same way.
    UserDialogs& Dialogs() const { return dialogs_; }

  private:
    QString Lookup(TableRecordset& table, const QString& key, bool silent, bool hindi);

    TableRecordset& dictionary_;
    TableRecordset& match_;
    const LanguageStyle& style_;
    UserDialogs& dialogs_;
};

}  // namespace ostrel
