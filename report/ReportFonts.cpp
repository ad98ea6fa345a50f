#include "ReportFonts.h"

#include <QFont>
#include <QStringList>

namespace ostrel {

void RegisterReportFonts() {
    // Noto Sans and Noto Sans Devanagari are one design (matching stroke and x-height), so
    // Latin digits and words inside Hindi texts sit well beside the Devanagari; the sans face
    // stays clear at the 6 to 10 point sizes of the tables and footers. Noto Sans also covers
    // the Latin that the Devanagari font lacks.
    QFont::insertSubstitutions(
        QStringLiteral("Ostrel"),
        QStringList{QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Noto Sans"),
                    QStringLiteral("Lohit Devanagari"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Ostrel English"),
        QStringList{QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
}

}  // namespace ostrel
