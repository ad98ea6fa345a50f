// The texts of the annual chart's periods: one lord in one house, from the "Varshphal" table of
// the texts database, and the block that prints a period's heading and text.
#pragma once

#include <QString>

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"
#include "report/UserDialogs.h"
#include "db/TableRecordset.h"

namespace ostrel {

class VarshphalTexts {
  public:
    // table: a recordset on "Varshphal"; style.HindiText selects the column. All three must
    // outlive the lookup.
    VarshphalTexts(TableRecordset& table, const LanguageStyle& style, UserDialogs& dialogs)
        : table_(table), style_(style), dialogs_(dialogs) {}

    // The "Hindi" or "English" text of the key (upper-cased, padded to 10 characters); empty
    // when the key is missing, after the message "Not Found:<padded key>" unless silent. Nothing
    // is cached: every lookup seeks again.
    QString LookupVarshphalText(const QString& key, bool silent = false);

  private:
    TableRecordset& table_;
    const LanguageStyle& style_;
    UserDialogs& dialogs_;
};

// Prints the heading bold and justified 7500 twips wide at the left margin, then each CR LF
// paragraph of the text justified 8500 twips wide, indented 500 twips unless compact (all
// scaled); leaves the current y one line (compact) or two lines under the text.
void PrintVarshphalBlock(DrawingSurface& target, const QString& text, const QString& heading,
                         bool compact, const ReportContext& context);

}  // namespace ostrel
