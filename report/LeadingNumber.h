// The number a text begins with, read the way typed fields and stored settings are read.
#pragma once

#include <QStringView>
#include <optional>

namespace ostrel {

// Blanks, tabs and line breaks are skipped wherever they stand; then an optional sign, digits,
// one decimal point and an exponent ("E" or "D") are read as far as they go. A text that does
// not begin with a number reads as 0 ("1985abc" is 1985, " 1 9" is 19, "abc" is 0).
double LeadingNumber(QStringView text);

// A field's text read as a whole number, as it stands: blanks around it are allowed, anything
// else that is not a number is not; fractions round halves to even. Nothing for a text that is
// not a finite number.
std::optional<double> WholeNumber(QStringView text);

}  // namespace ostrel
