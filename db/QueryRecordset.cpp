/*
 * Copies the whole result of an executed query into memory, so that later moves and reads use the
 * stored rows and never the query.
 */
#include "QueryRecordset.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "DbError.h"

namespace ostrel {

QueryRecordset::QueryRecordset(QSqlQuery& executed) {
    const QSqlRecord record = executed.record();
    for (int i = 0; i < record.count(); ++i) columns_ << record.fieldName(i);
    while (executed.next()) {
        std::vector<QVariant> row(columns_.size());
        for (int i = 0; i < record.count(); ++i) row[i] = executed.value(i);
        rows_.push_back(std::move(row));
    }
}

// Stops one past the last row, as MovePrevious stops at -1: with 3 rows, index 3 is EOF, and one
// step back is row 2 again.
void QueryRecordset::MoveNext() {
    if (current_ < static_cast<qsizetype>(rows_.size())) ++current_;
}

void QueryRecordset::MovePrevious() {
    if (current_ >= 0) --current_;
}

QVariant QueryRecordset::Value(const QString& column) const {
    const qsizetype i = columns_.indexOf(column);
    if (i < 0) throw DbError(QStringLiteral("the result has no column %1").arg(column));
    if (Bof() || Eof()) throw DbError(QStringLiteral("no current row"));
    return rows_[current_][i];
}

void QueryRecordset::Close() {
    rows_.clear();
    current_ = 0;
}

}  // namespace ostrel
