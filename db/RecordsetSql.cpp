/*
 * Builds SQL texts as plain strings and touches no database. Seek, Step and End close with the
 * same ORDER BY and LIMIT 1: Seek or End finds a row, and Step leaves it by comparing with its
 * index values and row id. The caller must bind each placeholder in the text. Equal arguments give
 * equal texts, so a prepared statement can be kept under its SQL.
 */
#include "RecordsetSql.h"

namespace ostrel::recordset_sql {

namespace {

QString From(const TableDef& table) {
    return QStringLiteral("SELECT ") + SelectList(table) + QStringLiteral(" FROM ") +
           QuoteIdentifier(table.Name);
}

// Index columns then the row id: one total order.
QString OrderBy(const QStringList& indexColumns, bool forward) {
    // The direction goes on every term: a single DESC would reverse one column only, and the order
    // would no longer match the tuple comparison in Step.
    const QString direction = forward ? QString() : QStringLiteral(" DESC");
    QStringList terms;
    for (const QString& column : indexColumns) terms << QuoteIdentifier(column) + direction;
    terms << QStringLiteral("rowid") + direction;
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", ")) +
           QStringLiteral(" LIMIT 1");
}

QString Tuple(const QStringList& items) {
    return QLatin1Char('(') + items.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace

QString KeyPlaceholder(int i) {
    return QStringLiteral(":k%1").arg(i);
}
QString ValuePlaceholder(int i) {
    return QStringLiteral(":v%1").arg(i);
}

QString SelectList(const TableDef& table) {
    // TableRecordset reads results by position: the row id is value 0 and column i is value i + 1,
    // so the two must change together.
    QStringList items{QStringLiteral("rowid")};
    for (const ColumnDef& column : table.Columns) items << QuoteIdentifier(column.Name);
    return items.join(QStringLiteral(", "));
}

// A key shorter than the index narrows the comparison, not the order: on the index "Place" with
// the single key 3, an exact seek gives the row of country 3 that comes first by PlaceName.
QString Seek(const TableDef& table, const QStringList& indexColumns, int keyCount, bool exact) {
    QStringList columns, keys;
    for (int i = 0; i < keyCount; ++i) {
        columns << QuoteIdentifier(indexColumns[i]);
        keys << KeyPlaceholder(i);
    }
    QString where;
    if (exact) {
        QStringList terms;
        for (int i = 0; i < keyCount; ++i) terms << columns[i] + QStringLiteral(" = ") + keys[i];
        where = terms.join(QStringLiteral(" AND "));
    } else {
        where = Tuple(columns) + QStringLiteral(" >= ") + Tuple(keys);
    }
    return From(table) + QStringLiteral(" WHERE ") + where + OrderBy(indexColumns, true);
}

// Compares whole tuples, from left to right. Forward from (3, 'Bern', 17) the condition is
// ("Country ID", "PlaceName", rowid) > (3, 'Bern', 17), so a second Bern with row id 18 comes
// before any later name. Without index columns only the row id is compared.
QString Step(const TableDef& table, const QStringList& indexColumns, bool forward) {
    QStringList columns, keys;
    for (int i = 0; i < indexColumns.size(); ++i) {
        columns << QuoteIdentifier(indexColumns[i]);
        keys << KeyPlaceholder(i);
    }
    columns << QStringLiteral("rowid");
    keys << QString::fromLatin1(kRowIdPlaceholder);
    const QString comparison = forward ? QStringLiteral(" > ") : QStringLiteral(" < ");
    return From(table) + QStringLiteral(" WHERE ") + Tuple(columns) + comparison + Tuple(keys) +
           OrderBy(indexColumns, forward);
}

QString End(const TableDef& table, const QStringList& indexColumns, bool forward) {
    return From(table) + OrderBy(indexColumns, forward);
}

QString ByRowId(const TableDef& table) {
    return From(table) + QStringLiteral(" WHERE rowid = ") + QString::fromLatin1(kRowIdPlaceholder);
}

QString Count(const TableDef& table) {
    return QStringLiteral("SELECT COUNT(*) FROM ") + QuoteIdentifier(table.Name);
}

QString Insert(const TableDef& table, const QStringList& columns) {
    // SQLite accepts no empty column list, so a row with nothing set needs this form.
    if (columns.isEmpty()) {
        return QStringLiteral("INSERT INTO ") + QuoteIdentifier(table.Name) +
               QStringLiteral(" DEFAULT VALUES");
    }
    QStringList names, values;
    for (int i = 0; i < columns.size(); ++i) {
        names << QuoteIdentifier(columns[i]);
        values << ValuePlaceholder(i);
    }
    return QStringLiteral("INSERT INTO ") + QuoteIdentifier(table.Name) + QLatin1Char(' ') +
           Tuple(names) + QStringLiteral(" VALUES ") + Tuple(values);
}

// The columns must not be empty, since SET needs an assignment; TableRecordset::Update returns
// earlier in that case.
QString Update(const TableDef& table, const QStringList& columns) {
    QStringList assignments;
    for (int i = 0; i < columns.size(); ++i) {
        assignments << QuoteIdentifier(columns[i]) + QStringLiteral(" = ") + ValuePlaceholder(i);
    }
    return QStringLiteral("UPDATE ") + QuoteIdentifier(table.Name) + QStringLiteral(" SET ") +
           assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ") +
           QString::fromLatin1(kRowIdPlaceholder);
}

QString Delete(const TableDef& table) {
    return QStringLiteral("DELETE FROM ") + QuoteIdentifier(table.Name) +
           QStringLiteral(" WHERE rowid = ") + QString::fromLatin1(kRowIdPlaceholder);
}

}  // namespace ostrel::recordset_sql
