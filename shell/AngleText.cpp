#include "shell/AngleText.h"

#include <string>

#include "engine/TextHelpers.h"

namespace ostrel {

namespace {

bool AllDigits(const QString& text) {
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

}  // namespace

QString ComposeAngleText(const AngleFields& fields) {
    return fields.Degrees + fields.Letter +
           QString::fromStdString(PadZeros(fields.Minutes.toStdString(), 2));
}

AngleFields SplitAngleText(const QString& stored) {
    double degrees = 0;
    double minutes = 0;
    std::string letter;
    ParseDegMinDir(stored.toStdString(), degrees, minutes, letter);
    return {QString::fromStdString(NumberText(degrees)),
            QString::fromStdString(PadZeros(minutes, 2)), QString::fromStdString(letter)};
}

QString ForcedLetter(const QString& typed, QChar defaultLetter, QChar otherLetter) {
    const QString upper = typed.toUpper();
    if (upper == QString(otherLetter)) return upper;
    return QString(defaultLetter);
}

bool IsValidAngle(const AngleFields& fields, int maxDegrees) {
    const QString& d = fields.Degrees;
    const QString& m = fields.Minutes;
    if (d.isEmpty() || d.size() > 3 || !AllDigits(d)) return false;
    if (m.size() > 2 || !AllDigits(m)) return false;
    const int degrees = d.toInt();
    const int minutes = m.isEmpty() ? 0 : m.toInt();
    if (minutes > 59 || degrees > maxDegrees) return false;
    return degrees < maxDegrees || minutes == 0;
}

bool IsAxisLetter(const QString& letter, const char* letters, Qt::CaseSensitivity cs) {
    return letter.size() == 1 && QLatin1StringView(letters).contains(letter, cs);
}

bool IsSoundAngle(const QString& text, int maxDegrees, const char* letters) {
    const AngleFields fields = SplitAngleText(text);
    return IsValidAngle(fields, maxDegrees) &&
           IsAxisLetter(fields.Letter, letters, Qt::CaseInsensitive);
}

}  // namespace ostrel
