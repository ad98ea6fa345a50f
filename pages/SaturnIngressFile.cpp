#include "SaturnIngressFile.h"

#include <QFile>
#include <optional>
#include <string_view>

#include "report/DateHelpers.h"

namespace ostrel {

namespace {

constexpr qsizetype kDateWidth = 10;
constexpr qsizetype kSignColumn = 20;  // 0-based start of the sign number

std::optional<int16_t> ParseSign(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty() || text.size() > 2) return std::nullopt;
    int sign = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        sign = sign * 10 + (c - '0');
    }
    if (sign < 1 || sign > 12) return std::nullopt;
    return static_cast<int16_t>(sign);
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

SaturnIngressTable ParseSaturnIngresses(const QByteArray& text) {
    SaturnIngressTable table;
    const std::string_view all(text.constData(), static_cast<size_t>(text.size()));
    size_t begin = 0;
    int lineNo = 0;
    while (begin < all.size()) {
        size_t end = all.find('\n', begin);
        if (end == std::string_view::npos) end = all.size();
        std::string_view line = all.substr(begin, end - begin);
        begin = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsBlank(line)) continue;

        const auto damaged = [&] {
            table.State = IngressFileState::Damaged;
            table.DamagedLine = lineNo;
            return table;
        };
        if (line.size() <= static_cast<size_t>(kSignColumn)) return damaged();
        const std::optional<CivilDate> date = ParseDmyDate(line.substr(0, kDateWidth));
        const std::optional<int16_t> sign = ParseSign(line.substr(kSignColumn));
        if (!date || !sign) return damaged();
        if (!table.Ingresses.empty() && *date < table.Ingresses.back().Date) {
            return damaged();
        }
        table.Ingresses.push_back({*date, *sign});
        if (date->Year > kLastIngressYear) return table;
    }
    if (table.Ingresses.empty()) {
        table.State = IngressFileState::Damaged;
        table.DamagedLine = 1;
    } else {
        table.State = IngressFileState::Short;
    }
    return table;
}

SaturnIngressTable ReadSaturnIngressFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SaturnIngressTable missing;
        missing.State = IngressFileState::Missing;
        return missing;
    }
    return ParseSaturnIngresses(file.readAll());
}

}  // namespace ostrel
