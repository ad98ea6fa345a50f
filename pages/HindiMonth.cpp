#include "HindiMonth.h"

#include <QVariantMap>

#include "engine/TextHelpers.h"
#include "db/Database.h"
#include "db/TextsDatabase.h"

namespace ostrel {

namespace {

// Dates compare as yyyymmdd numbers.
constexpr int64_t kFirstDate = 19410101;
constexpr int64_t kLastDate = 20001231;

}  // namespace

QString HindiMonthText(Database& texts, int32_t year, int16_t month, int16_t day, bool hindi) {
    const int64_t date = int64_t{year} * 10000 + month * 100 + day;
    if (date < kFirstDate || date > kLastDate) return QString();

    // The date is bound, in the table's "yyyy-MM-dd" form, never written into the statement.
    const QString iso = QString::fromStdString(PadZeros(year, 4) + "-" + PadZeros(month, 2) + "-" +
                                               PadZeros(day, 2));
    QueryRecordset found = texts.OpenRecordset(kHindiMonthSql, {{QStringLiteral(":date"), iso}});
    QString text;
    if (!found.Eof())
        text = found.Text(hindi ? QStringLiteral("Hindi") : QStringLiteral("English"));
    found.Close();
    return text;
}

}  // namespace ostrel
