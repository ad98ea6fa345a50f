// Dates and times as the user types them, and the forms the entry fields show.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>
#include <optional>

namespace ostrel {

// Reads a typed calendar date. Accepted: three numbers in the day-month order of the locale's
// short date form ("3/5/1985", "3-5-1985", "3.5.85"), or year first when the first number has
// four digits ("1985-05-03"); or a day, a month name and a year in either order ("03-May-1985",
// "3 May 1985", "May 3, 1985"), English or the locale's month names, any case. Two-digit years
// fall in 1930..2029; years run from 100 to 9999. Digits of any script count as the numbers they
// stand for ("१५/८/१९७५", as Marathi writes its short dates). Nothing for any other text or an
// impossible day.
std::optional<QDate> ParseDateText(QStringView text, const QLocale& locale);

// Reads a typed clock time: hours, optional minutes and seconds after ':' or '.', and an optional
// AM/PM marker ("9:05", "21:05", "9:05 PM", "09:05:00 pm", "9 PM"). Without a marker the hours run
// 0..23 and minutes are required; with one, 0..12. Digits of any script count ("१२:३४" is 12:34).
// Nothing for any other text.
std::optional<QTime> ParseTimeText(QStringView text, const QLocale& locale);

// "DD-MMM-YYYY" with the English month abbreviation: "03-May-1985".
QString DateFieldText(QDate date);

// "HH:MM:SS AM/PM" on the twelve-hour clock: "09:05:00 PM".
QString TimeFieldText(QTime time);

// The locale's short date form, as the system shows a date by default.
QString ShortDateText(QDate date, const QLocale& locale);

}  // namespace ostrel
