/*
 * Finds tables, columns and indexes by exact, case-sensitive name and checks a whole schema before
 * it is used. QuoteIdentifier relies on that check: it escapes nothing, so a name must have passed
 * ValidateSchema first. The Find methods return pointers into the schema's vectors, which must not
 * change while such a pointer is held.
 */
#include "Schema.h"

#include "DbError.h"

namespace ostrel {

int TableDef::ColumnIndex(const QString& name) const {
    for (size_t i = 0; i < Columns.size(); ++i) {
        if (Columns[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

const IndexDef* TableDef::FindIndex(const QString& name) const {
    for (const IndexDef& index : Indexes) {
        if (index.Name == name) return &index;
    }
    return nullptr;
}

const TableDef* DatabaseSchema::FindTable(const QString& name) const {
    for (const TableDef& table : Tables) {
        if (table.Name == name) return &table;
    }
    return nullptr;
}

namespace {

// A double quote would end the quoted identifier early, and a zero character can cut the SQL text
// short.
void CheckName(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('"')) || name.contains(QChar(0))) {
        throw DbError(QStringLiteral("unusable name in schema: %1").arg(name));
    }
}

}  // namespace

void ValidateSchema(const DatabaseSchema& schema) {
    for (const TableDef& table : schema.Tables) {
        CheckName(table.Name);
        for (const ColumnDef& column : table.Columns) CheckName(column.Name);
        if (!table.KeyColumn.isEmpty() && table.ColumnIndex(table.KeyColumn) < 0) {
            throw DbError(
                QStringLiteral("key column %1 not in table %2").arg(table.KeyColumn, table.Name));
        }
        for (const IndexDef& index : table.Indexes) {
            CheckName(index.Name);
            if (index.Columns.isEmpty()) {
                throw DbError(
                    QStringLiteral("index %1 of %2 has no columns").arg(index.Name, table.Name));
            }
            // Index columns need no CheckName of their own: each must equal a column of the table,
            // whose name has passed it above.
            for (const QString& column : index.Columns) {
                if (table.ColumnIndex(column) < 0) {
                    throw DbError(QStringLiteral("index %1 of %2 names unknown column %3")
                                      .arg(index.Name, table.Name, column));
                }
            }
        }
    }
}

QString QuoteIdentifier(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

}  // namespace ostrel
