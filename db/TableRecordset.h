// A table recordset: one table of a database, a current index chosen by name, a current record
// reached by seeks and moves in index order, and adding, editing and deleting rows. Each seek
// or move is one indexed query for one row; nothing of the table is loaded beyond the current
// record.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <vector>

#include "db/Schema.h"

class QSqlQuery;

namespace ostrel {

class Database;

// Names a record for a later return (its row id).
struct RecordBookmark {
    qint64 RowId = 0;
    bool operator==(const RecordBookmark&) const = default;
};

class TableRecordset {
  public:
    // Positioned on the first row by row id; on an empty table BOF and EOF are both set.
    TableRecordset(Database& db, const TableDef& table);
    TableRecordset(TableRecordset&&) noexcept = default;
    TableRecordset& operator=(TableRecordset&&) noexcept = default;

    const QString& Name() const { return table_->Name; }

    // Later seeks and moves use this index of the table; the current record stays.
    void SetIndex(const QString& name);
    QString Index() const;

    // "=" finds the first record (in index order) whose key equals the values, ">=" the first
    // whose key is equal or after them. One value per index column, in column order; fewer
    // compare only the leading columns. Values are converted to the columns' types, so an id
    // may come as text ("12"); a value that cannot be converted matches nothing. When none is
    // found NoMatch and EOF are set and there is no current record.
    void Seek(const QString& comparison, const QVariantList& keys);
    bool NoMatch() const { return noMatch_; }

    bool Bof() const { return position_ == Position::BeforeFirst || position_ == Position::Empty; }
    bool Eof() const { return position_ == Position::AfterLast || position_ == Position::Empty; }
    bool HasCurrent() const { return position_ == Position::OnRecord; }

    // Moves in the order of the current index (row id order while none is set). Past the last
    // record EOF is set, before the first BOF; from there the move back enters the table
    // again. After Delete the next move goes on from where the deleted record stood. A move
    // abandons a pending AddNew or Edit.
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    RecordBookmark Bookmark() const;
    // To the bookmarked record, then rows records on (back when negative); a record that no
    // longer exists leaves no current record, with EOF set.
    void Move(int rows, const RecordBookmark& start);
    // The record last added or changed through this recordset.
    RecordBookmark LastModified() const;

    // A column of the current record, or of the pending new or edited one.
    QVariant Value(const QString& column) const;
    QString Text(const QString& column) const;
    // Sets a column of the pending record (after AddNew or Edit), converted to its type.
    void SetValue(const QString& column, const QVariant& value);

    // AddNew starts an empty record; Update stores it (the database assigns the key unless one
    // was set) and leaves the current record as it was before AddNew. Edit starts changing the
    // current record; Update stores the change. Both set LastModified.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    bool EditPending() const { return edit_ != EditMode::None; }
    // Removes the current record; there is no current record until the next move.
    void Delete();

    qint64 RecordCount() const;

    // The recordset can no longer be used.
    void Close();

  private:
    enum class Position { OnRecord, Deleted, BeforeFirst, AfterLast, Empty };
    enum class EditMode { None, Adding, Editing };

    Database& Db() const;
    int Column(const QString& name) const;
    QStringList OrderColumns() const;
    void MoveToEnd(bool first);
    void Step(bool forward);
    // Reads the one row a positioning statement returned; false when it returned none.
    bool TakeRow(QSqlQuery& query);
    bool ReadByRowId(qint64 rowId);

    Database* db_;
    const TableDef* table_;
    const IndexDef* index_ = nullptr;
    Position position_ = Position::Empty;
    bool noMatch_ = false;
    qint64 rowId_ = 0;           // of the current (or just deleted) record
    std::vector<QVariant> row_;  // its columns, in schema order
    EditMode edit_ = EditMode::None;
    std::vector<QVariant> pending_;
    std::vector<bool> changed_;
    std::optional<qint64> lastModified_;
};

}  // namespace ostrel
