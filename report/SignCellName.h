// The name of a sign in a table cell too narrow for its whole English name.
#pragma once

#include <QString>

#include "report/ReportState.h"
#include "report/TextLookup.h"

namespace ostrel {

// Hindi: the sign's whole name. English: its short name (distinct among the twelve in its
// first three letters) cut to letters characters. sign is a SignNumber 1..12.
QString SignCellName(TextLookup& lookup, const LanguageStyle& style, int sign, int letters);

}  // namespace ostrel
