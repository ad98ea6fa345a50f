// The error of every failed database operation: a missing file, table, column or index, a
// misuse of a recordset (no current record, Update without AddNew or Edit) or an SQL failure.
#pragma once

#include <QString>
#include <stdexcept>

class QSqlError;

namespace ostrel {

class DbError : public std::runtime_error {
  public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()) {}

    // A failed operation on the database file at `path`, told by the file's name and SQLite's
    // own text; a file that another connection keeps locked says that another program holds
    // it.
    static DbError FromSql(const QString& path, const QSqlError& error);
};

}  // namespace ostrel
