// One open SQLite database file, read through Qt SQL on a connection of its own. It keeps the
// prepared statements of its recordsets and checks on open that the file has every table,
// column and index that the program's schema names. Recordsets must not outlive it.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>
#include <map>

#include "db/QueryRecordset.h"
#include "db/Schema.h"
#include "db/TableRecordset.h"

namespace ostrel {

class Database {
  public:
    // Opens an existing file read-write; throws DbError when the file is missing, cannot be
    // opened or lacks a table, column or index of the schema.
    Database(const QString& path, const DatabaseSchema& schema);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Creates a new database file and runs a schema script in it (statements separated by
    // ";", "--" comments). Throws DbError when the file exists or a statement fails.
    static void CreateFile(const QString& path, const QString& schemaScript);

    const QString& Path() const { return path_; }
    const DatabaseSchema& Schema() const { return *schema_; }
    bool IsOpen() const { return connection_.isOpen(); }

    // A table recordset on a table of the schema, positioned on its first row.
    TableRecordset OpenRecordset(const QString& table);

    // A select recordset of one of the program's statements; params maps each named
    // placeholder (":zone") to its value. Every placeholder must be given, and only those.
    QueryRecordset OpenRecordset(const QString& selectSql, const QVariantMap& params);

    void BeginTransaction();
    void Commit();
    void Rollback();

    // Releases the statements and the connection; the destructor does it too.
    void Close();

  private:
    friend class TableRecordset;

    // The prepared statement of an SQL text (prepared once, kept) and its execution; both
    // throw DbError on failure.
    QSqlQuery& Prepared(const QString& sql);
    void Execute(QSqlQuery& query) const;
    // A forward-only statement prepared afresh, not kept; throws DbError on failure.
    QSqlQuery Prepare(const QString& sql) const;
    // Throws DbError, the query finished, when its last fetch of a row failed (rather than
    // ran out of rows).
    void CheckFetch(QSqlQuery& query) const;
    // Moves to the next row: false when there is none, after CheckFetch.
    bool Next(QSqlQuery& query) const;
    void CheckSchema() const;

    QString path_;
    const DatabaseSchema* schema_;
    QString connectionName_;
    QSqlDatabase connection_;
    std::map<QString, QSqlQuery> statements_;
};

}  // namespace ostrel
