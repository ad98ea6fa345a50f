// The error of every failed database operation: a missing file, table, column or index, a
// misuse of a recordset (no current record, Update without AddNew or Edit) or an SQL failure.
#pragma once

#include <QString>
#include <stdexcept>

namespace ostrel {

class DbError : public std::runtime_error {
  public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace ostrel
