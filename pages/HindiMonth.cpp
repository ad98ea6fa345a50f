#include "HindiMonth.h"

#include <QVariantMap>

#include "db/Database.h"
#include "db/TextsDatabase.h"
#include "engine/TextHelpers.h"

namespace ostrel {

QString HindiMonthText(Database& texts, int32_t year, int16_t month, int16_t day, bool hindi) {
    // The date is bound, in the table's "yyyy-MM-dd" form, never written into the statement; the
    // statement itself keeps to the span between the table's first and last start.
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
