// The angle text of the places database as the editors show and write it: degree digits, one
// direction letter and minute digits with nothing between ("28N39", a zone meridian "82E30"),
// shown in three boxes (degrees, minutes, letter).
#pragma once

#include <QChar>
#include <QString>

namespace ostrel {

struct AngleFields {
    QString Degrees;  // whole degrees, digits as typed
    QString Minutes;  // whole minutes of arc, digits
    QString Letter;   // direction letter
};

// The stored text: degrees as typed, the letter, minutes always two digits ("5" gives "05",
// an empty box "00").
QString ComposeAngleText(const AngleFields& fields);

// The boxes of a stored text: whole degrees, minutes as two digits and the letter. A
// one-digit minute part reads as tens ("28N5" shows 50 minutes).
AngleFields SplitAngleText(const QString& stored);

// A letter box's text after a change: upper-cased, and anything but one of the two letters
// becomes the first (the default).
QString ForcedLetter(const QString& typed, QChar defaultLetter, QChar otherLetter);

// Whether the boxes hold an angle that reads back unchanged and lies in range: degrees one or
// more digits up to maxDegrees, minutes at most two digits up to 59, and no minutes at the
// limit itself.
bool IsValidAngle(const AngleFields& fields, int maxDegrees);

// The largest latitude, longitude and zone meridian, degrees; zones east of 180 are written
// east (195E00).
inline constexpr int kMaxLatitude = 90;
inline constexpr int kMaxLongitude = 180;
inline constexpr int kMaxZoneMeridian = 359;

// The direction letters of each axis, the default first; zone meridians take the longitude's.
inline constexpr char kLatitudeLetters[] = "NS";
inline constexpr char kLongitudeLetters[] = "EW";

// Whether letter is one of the axis's two letters (kLatitudeLetters, kLongitudeLetters).
bool IsAxisLetter(const QString& letter, const char* letters,
                  Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Whether a stored angle text is an angle the editors could have written: whole degrees up to
// maxDegrees, minutes up to 59, and one direction letter of its axis in either case (only the
// upper-case south or west letter is negative). A damaged record ("999999999999E00", "28N75",
// no letter) is not, and would give the engine a meaningless or non-finite number.
bool IsSoundAngle(const QString& text, int maxDegrees, const char* letters);

}  // namespace ostrel
