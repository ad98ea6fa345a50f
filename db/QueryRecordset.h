// The rows of one select statement, in the statement's order, read when it runs. Positioned on
// the first row; an empty result has EOF (and BOF) set and a record count of 0.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class QSqlQuery;

namespace ostrel {

class QueryRecordset {
  public:
    // Reads every row of an executed query.
    explicit QueryRecordset(QSqlQuery& executed);

    bool Bof() const { return rows_.empty() || current_ < 0; }
    bool Eof() const { return rows_.empty() || current_ >= static_cast<qsizetype>(rows_.size()); }
    qint64 RecordCount() const { return static_cast<qint64>(rows_.size()); }

    void MoveFirst() { current_ = 0; }
    void MoveLast() { current_ = static_cast<qsizetype>(rows_.size()) - 1; }
    void MoveNext();
    void MovePrevious();

    const QStringList& ColumnNames() const { return columns_; }
    // A column of the current row, by its name in the result.
    QVariant Value(const QString& column) const;
    QString Text(const QString& column) const { return Value(column).toString(); }

    void Close();

  private:
    QStringList columns_;
    std::vector<std::vector<QVariant>> rows_;
    qsizetype current_ = 0;
};

}  // namespace ostrel
