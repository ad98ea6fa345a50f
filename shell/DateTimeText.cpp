#include "shell/DateTimeText.h"

#include <QList>
#include <QStringList>
#include <array>

namespace ostrel {

namespace {

constexpr std::array<const char*, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

struct Token {
    QString text;
    bool number = false;
};

// The number a run of decimal digits stands for, in any script: "१२", "１２" and "١٢" are 12
// as "12" is. Nothing when a character is not a decimal digit or the run is too long to be a
// date or time part.
std::optional<int> DigitsValue(QStringView digits) {
    if (digits.isEmpty() || digits.size() > 9) return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (!c.isDigit()) return std::nullopt;
        value = value * 10 + c.digitValue();
    }
    return value;
}

// Splits into runs of digits (of any script) and runs of letters; blanks, '-', '/', '.' and ','
// only separate, and direction marks (as in the Arabic short date) are passed over. Nothing when
// any other character appears.
std::optional<QList<Token>> SplitDate(QStringView text) {
    QList<Token> tokens;
    Token current;
    auto flush = [&] {
        if (!current.text.isEmpty()) tokens.append(current);
        current = Token{};
    };
    for (QChar c : text) {
        const bool digit = c.isDigit();
        if (c.category() == QChar::Other_Format) continue;
        if (digit || c.isLetter() || c.isMark()) {
            if (!current.text.isEmpty() && current.number != digit) flush();
            current.number = digit;
            current.text.append(c);
        } else if (c.isSpace() || c == u'-' || c == u'/' || c == u'.' || c == u',') {
            flush();
        } else {
            return std::nullopt;
        }
    }
    flush();
    return tokens;
}

// 1..12 for an English or locale month name or abbreviation, else 0.
int MonthFromName(const QString& name, const QLocale& locale) {
    for (int m = 1; m <= 12; ++m) {
        const QString candidates[] = {
            QString::fromLatin1(kMonthAbbreviations[m - 1]),
            QString::fromLatin1(kMonthNames[m - 1]),
            locale.monthName(m, QLocale::ShortFormat),
            locale.monthName(m, QLocale::LongFormat),
            locale.standaloneMonthName(m, QLocale::ShortFormat),
            locale.standaloneMonthName(m, QLocale::LongFormat),
        };
        for (const QString& candidate : candidates) {
            QString bare = candidate;
            bare.remove(u'.');
            if (!bare.isEmpty() && name.compare(bare, Qt::CaseInsensitive) == 0) return m;
        }
    }
    if (name.compare(u"Sept", Qt::CaseInsensitive) == 0) return 9;
    return 0;
}

// Year from its digits: one or two digits are windowed to 1930..2029.
std::optional<int> YearFromDigits(const QString& digits) {
    if (digits.size() > 4) return std::nullopt;
    const std::optional<int> read = DigitsValue(digits);
    if (!read) return std::nullopt;
    const int value = *read;
    if (digits.size() <= 2) return value < 30 ? 2000 + value : 1900 + value;
    if (value < 100) return std::nullopt;
    return value;
}

enum class FieldOrder { DayMonthYear, MonthDayYear, YearMonthDay };

FieldOrder LocaleOrder(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(u'd');
    const qsizetype m = format.indexOf(u'M');
    const qsizetype y = format.indexOf(u'y');
    if (y >= 0 && (d < 0 || y < d) && (m < 0 || y < m)) return FieldOrder::YearMonthDay;
    if (m >= 0 && d >= 0 && m < d) return FieldOrder::MonthDayYear;
    return FieldOrder::DayMonthYear;
}

std::optional<QDate> MakeDate(const QString& yearDigits, int month, const QString& dayDigits) {
    if (dayDigits.size() > 2) return std::nullopt;
    const std::optional<int> year = YearFromDigits(yearDigits);
    const std::optional<int> day = DigitsValue(dayDigits);
    if (!year || !day) return std::nullopt;
    const QDate date(*year, month, *day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

// "AM", "PM", "A", "P", "A.M." ... or the locale's markers: 0 none, 1 morning, 2 afternoon.
int Meridiem(QString marker, const QLocale& locale) {
    marker.remove(u'.');
    marker = marker.trimmed();
    if (marker.isEmpty()) return 0;
    if (marker.compare(u"AM", Qt::CaseInsensitive) == 0 ||
        marker.compare(u"A", Qt::CaseInsensitive) == 0 ||
        marker.compare(locale.amText(), Qt::CaseInsensitive) == 0)
        return 1;
    if (marker.compare(u"PM", Qt::CaseInsensitive) == 0 ||
        marker.compare(u"P", Qt::CaseInsensitive) == 0 ||
        marker.compare(locale.pmText(), Qt::CaseInsensitive) == 0)
        return 2;
    return -1;
}

}  // namespace

std::optional<QDate> ParseDateText(QStringView text, const QLocale& locale) {
    const std::optional<QList<Token>> split = SplitDate(text);
    if (!split || split->size() != 3) return std::nullopt;
    const QList<Token>& t = *split;

    if (t[0].number && t[1].number && t[2].number) {
        if (t[1].text.size() > 2) return std::nullopt;
        const auto month = [&](int i) { return DigitsValue(t[i].text).value_or(0); };
        if (t[0].text.size() >= 3) return MakeDate(t[0].text, month(1), t[2].text);
        switch (LocaleOrder(locale)) {
            case FieldOrder::MonthDayYear:
                return MakeDate(t[2].text, month(0), t[1].text);
            case FieldOrder::YearMonthDay:
                return MakeDate(t[0].text, month(1), t[2].text);
            case FieldOrder::DayMonthYear:
                return MakeDate(t[2].text, month(1), t[0].text);
        }
        return std::nullopt;
    }
    // One month name and two numbers.
    if (t[0].number && !t[1].number && t[2].number) {
        const int month = MonthFromName(t[1].text, locale);
        if (month == 0) return std::nullopt;
        if (t[0].text.size() >= 3) return MakeDate(t[0].text, month, t[2].text);
        return MakeDate(t[2].text, month, t[0].text);
    }
    if (!t[0].number && t[1].number && t[2].number) {
        const int month = MonthFromName(t[0].text, locale);
        if (month == 0) return std::nullopt;
        return MakeDate(t[2].text, month, t[1].text);
    }
    return std::nullopt;
}

std::optional<QTime> ParseTimeText(QStringView text, const QLocale& locale) {
    const QString trimmed = text.toString().trimmed();
    // The clock part is the leading run of digits and separators; the rest is the marker.
    qsizetype end = 0;
    while (end < trimmed.size() &&
           (trimmed[end].isDigit() || trimmed[end] == u':' || trimmed[end] == u'.'))
        ++end;
    QString clock = trimmed.left(end);
    const QString marker = trimmed.mid(end);
    const int meridiem = Meridiem(marker, locale);
    if (meridiem < 0 || clock.isEmpty()) return std::nullopt;

    const QStringList parts = clock.replace(u'.', u':').split(u':');
    if (parts.size() > 3 || (meridiem == 0 && parts.size() < 2)) return std::nullopt;
    int values[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].size() > 2) return std::nullopt;
        const std::optional<int> value = DigitsValue(parts[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    int hour = values[0];
    if (meridiem == 0) {
        if (hour > 23) return std::nullopt;
    } else {
        if (hour > 12) return std::nullopt;
        hour = hour % 12 + (meridiem == 2 ? 12 : 0);
    }
    if (values[1] > 59 || values[2] > 59) return std::nullopt;
    return QTime(hour, values[1], values[2]);
}

QString DateFieldText(QDate date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(kMonthAbbreviations[date.month() - 1]))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString TimeFieldText(QTime time) {
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString ShortDateText(QDate date, const QLocale& locale) {
    return locale.toString(date, QLocale::ShortFormat);
}

}  // namespace ostrel
