// Birth-data files ("*.ORV"): the particulars of one person, or of a boy and a girl, with the
// report options, one value per line, every line ended by CR LF. The first line is "Horo" for a
// horoscope (15 lines); any other text means match making (24 lines).
//
// Text is Windows ANSI (code page 1252) whenever every value fits it, so older files and their
// readers keep working; a file with any other character (a name in Devanagari, say) is written
// as UTF-8 behind a byte-order mark instead of losing it. Reading takes a marked file, or one
// that is valid UTF-8, as UTF-8 and anything else as code page 1252 (report/TextEncoding.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

namespace ostrel {

// File dialog filter of birth-data files.
inline constexpr char kBirthDataFileFilter[] = "Ostrel Files (*.ORV)";
inline constexpr char kBirthDataFileSuffix[] = ".ORV";
// First line of a horoscope file; the match-making files write "Match".
inline constexpr char kHoroscopeFileTag[] = "Horo";
inline constexpr char kMatchFileTag[] = "Match";

// Lines of a whole file: the first, nine a person, five options.
inline constexpr int kHoroscopeLineCount = 15;
inline constexpr int kMatchLineCount = 24;

// Items of the option lists whose indexes a file stores; an index runs from -1 (nothing chosen)
// to the count less one.
inline constexpr int kSexItems = 2;          // "Male", "Female"
inline constexpr int kWarSignItems = 2;      // "+", "-"
inline constexpr int kWarHoursItems = 24;    // "0" to "23"
inline constexpr int kWarMinutesItems = 60;  // "0" to "59"
inline constexpr int kAyanamsaItems = 3;     // "N.C.Lahiri", "K.P.", "B.V. Raman"
inline constexpr int kChartingItems = 2;     // "North Indian", "South Indian"
inline constexpr int kLanguageItems = 2;     // "Hindi", "English"

// The nine lines of one person, in file order.
struct PersonLines {
    QString Name;
    QString BirthDate;  // as shown, normally "DD-MMM-YYYY"
    QString BirthTime;  // as shown, normally "HH:MM:SS AM/PM"
    int SexIndex = 0;   // 0 "Male", 1 "Female"
    QString ZoneId;     // "Country ID" of the zone, as text
    QString PlaceId;    // "Place ID" of the place, as text
    int WarSignIndex = 0;
    int WarHoursIndex = 0;
    int WarMinutesIndex = 0;

    bool operator==(const PersonLines&) const = default;
};

struct BirthDataFileContents {
    bool Match = false;
    // 0 the native or the boy, 1 the girl (only in a match-making file).
    std::array<PersonLines, 2> Persons;
    int AyanamsaIndex = 0;
    int ChartingIndex = 0;
    int LanguageIndex = 0;
    QString VarshphalFrom;   // the text of the first varshphal year
    QString VarshphalYears;  // the text of the number of years

    bool operator==(const BirthDataFileContents&) const = default;
};

// The whole file. A line break inside a value is written as a blank, so that every value stays
// on its own line and the lines after it keep their places.
QByteArray WriteBirthDataFile(const BirthDataFileContents& contents);

// What could be read, in file order, up to the first line that is missing or an index line that
// is not a whole number within its list.
struct BirthDataFileRead {
    BirthDataFileContents Contents;  // fields of lines after GoodLines keep their defaults
    int GoodLines = 0;               // lines 1 .. GoodLines were read and are valid
    bool Complete() const {
        return GoodLines == (Contents.Match ? kMatchLineCount : kHoroscopeLineCount);
    }
};

// Lines may end by CR LF, LF or CR; lines after the last one a file needs are ignored.
BirthDataFileRead ReadBirthDataFile(const QByteArray& bytes);

}  // namespace ostrel
