#include "report/LeadingNumber.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/TextHelpers.h"

namespace ostrel {

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

}  // namespace

double LeadingNumber(QStringView text) {
    std::string compact;
    for (QChar c : text)
        if (!IsBlank(c))
            compact.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?');

    // The longest prefix of the form [sign] digits [. digits] [(E|D) [sign] digits].
    std::size_t i = 0;
    std::string number;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i])))
            number.push_back(compact[i++]);
        return i > start;
    };
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-'))
        number.push_back(compact[i++]);
    bool any = digits();
    if (i < compact.size() && compact[i] == '.') {
        number.push_back(compact[i++]);
        any = digits() || any;
    }
    if (!any) return 0;
    const char exponent =
        i < compact.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(compact[i])))
                           : 0;
    if (exponent == 'E' || exponent == 'D') {
        const std::size_t mark = i;
        const std::size_t kept = number.size();
        number.push_back('e');
        ++i;
        if (i < compact.size() && (compact[i] == '+' || compact[i] == '-'))
            number.push_back(compact[i++]);
        if (!digits()) {
            i = mark;
            number.resize(kept);
        }
    }
    // from_chars takes no leading '+' and ignores the C locale's decimal point.
    const char* first = number.data();
    if (*first == '+') ++first;
    double value = 0;
    std::from_chars(first, number.data() + number.size(), value);
    return value;
}

std::optional<double> WholeNumber(QStringView text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return RoundHalfEven(value);
}

}  // namespace ostrel
