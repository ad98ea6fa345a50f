#include "PrintRun.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "report/LeadingNumber.h"

namespace ostrel {

QStringList RowPages(const QString& code) {
    if (code == QLatin1String("A"))
        return {QStringLiteral("GenPage1"), QStringLiteral("GenPage2"), QStringLiteral("GenPage3")};
    if (code == QLatin1String("B"))
        return {QStringLiteral("AspPage1"), QStringLiteral("AspPage2"), QStringLiteral("AspPage3"),
                QStringLiteral("AspPage4")};
    if (code == QLatin1String(kVarshphalGroupCode))
        return {QStringLiteral("VP1"), QStringLiteral("VP2"), QStringLiteral("VP3")};
    if (code == QLatin1String("D"))
        return {QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")};
    if (code == QLatin1String("E")) return {QStringLiteral("r1"), QStringLiteral("r2")};
    return {code};
}

std::optional<VarshphalYears> ReadVarshphalYears(const QString& firstYearText,
                                                 const QString& countText) {
    const std::optional<double> first = WholeNumber(firstYearText);
    const std::optional<double> count = WholeNumber(countText);
    if (!first || !count || *count < 0 || *count > 255) return std::nullopt;
    constexpr double lo = std::numeric_limits<int16_t>::min();
    constexpr double hi = std::numeric_limits<int16_t>::max();
    const double last = *first + std::max(0.0, *count - 1);
    if (*first < lo || last > hi) return std::nullopt;
    return VarshphalYears{static_cast<int16_t>(*first), static_cast<int>(*count)};
}

void ForEachRowPage(const QString& code, const VarshphalYears& years, PrintRunState& run,
                    const std::function<void(const QString& page)>& page) {
    const QStringList pages = RowPages(code);
    if (code != QLatin1String(kVarshphalGroupCode)) {
        for (const QString& p : pages) page(p);
        return;
    }
    for (int n = 0; n < years.Count; ++n) {
        run.VarshphalYear = static_cast<int16_t>(years.First + n);
        for (const QString& p : pages) page(p);
    }
}

}  // namespace ostrel
