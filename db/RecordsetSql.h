// The statements of table recordsets, for every table alike. Names come only from a checked
// TableDef and are quoted; every value is a named placeholder: :k0.. for key values, :v0.. for
// column values, :id for the row id. Each statement orders by the index columns and then the
// row id, so equal keys still have one order and every seek or move is one indexed search.
#pragma once

#include <QString>
#include <QStringList>

#include "db/Schema.h"

namespace ostrel::recordset_sql {

// The row id, then every column of the table in schema order.
QString SelectList(const TableDef& table);

// The first row whose first keyCount index columns are equal to (exact) or equal or after
// (!exact) the key values :k0...
QString Seek(const TableDef& table, const QStringList& indexColumns, int keyCount, bool exact);

// The row after (forward) or before the row whose index columns are :k0.. and row id :id.
QString Step(const TableDef& table, const QStringList& indexColumns, bool forward);

// The first (forward) or last row in index order.
QString End(const TableDef& table, const QStringList& indexColumns, bool forward);

QString ByRowId(const TableDef& table);
QString Count(const TableDef& table);
QString Insert(const TableDef& table, const QStringList& columns);
QString Update(const TableDef& table, const QStringList& columns);
QString Delete(const TableDef& table);

// Placeholder names.
QString KeyPlaceholder(int i);
QString ValuePlaceholder(int i);
inline constexpr char kRowIdPlaceholder[] = ":id";

}  // namespace ostrel::recordset_sql
