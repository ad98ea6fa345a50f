// What the program knows of a database: its tables, their columns and the named indexes that
// table recordsets seek and move on. Table and column names reach SQL only from here.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace ostrel {

enum class ColumnType { Integer, Real, Text };

struct ColumnDef {
    QString Name;
    ColumnType Type = ColumnType::Text;
};

struct IndexDef {
    QString Name;         // the program's index name ("PrimaryKey", "Place", "ID", ...)
    QStringList Columns;  // in key order
};

struct TableDef {
    QString Name;
    QString KeyColumn;  // the database-assigned number (the row id), or empty when hidden
    std::vector<ColumnDef> Columns;
    std::vector<IndexDef> Indexes;

    // Position of a column in Columns, or -1.
    int ColumnIndex(const QString& name) const;
    const IndexDef* FindIndex(const QString& name) const;
};

struct DatabaseSchema {
    std::vector<TableDef> Tables;

    const TableDef* FindTable(const QString& name) const;
};

// Checks that every name is usable inside a double-quoted SQL identifier and that every index
// names known columns; throws DbError otherwise. Run once when a schema constant is built.
void ValidateSchema(const DatabaseSchema& schema);

// The name as a double-quoted SQL identifier ("Country ID").
QString QuoteIdentifier(const QString& name);

}  // namespace ostrel
