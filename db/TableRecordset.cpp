/*
 * Keeps its place in a table as a row id, a copy of that row and a position state, not as an open
 * query. Moves bind this state into a statement from RecordsetSql, and TakeRow stores the row
 * found. Changes go to a separate buffer: AddNew or Edit prepares it, SetValue fills and marks
 * columns, and Update writes the marked ones. The Database and the table definition are held by
 * pointer and must outlive this use.
 */
#include "TableRecordset.h"

#include <QSqlQuery>
#include <optional>

#include "Database.h"
#include "DbError.h"
#include "RecordsetSql.h"

namespace ostrel {

namespace sql = recordset_sql;

namespace {

// Covers whole-number types, with a bool as 0 or 1. Double is not among them, because ToColumnType
// must first test it for a fraction.
bool IsNumber(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Bool:
            return true;
        default:
            return false;
    }
}

// The value in the column's type, or nothing when it does not read as one.
std::optional<QVariant> ToColumnType(ColumnType type, const QVariant& value) {
    // A null value fits every type and stays NULL. An empty string is not null, and for a number
    // column it does not convert.
    if (value.isNull()) return QVariant();
    bool ok = false;
    switch (type) {
        case ColumnType::Integer: {
            if (IsNumber(value)) return QVariant(value.toLongLong());
            if (value.typeId() == QMetaType::Double) {
                const double d = value.toDouble();
                const qlonglong n = static_cast<qlonglong>(d);
                // Casting back shows whether a fraction was lost: 12.0 gives 12 and is kept, 12.5
                // also gives 12, differs and is refused.
                if (static_cast<double>(n) == d) return QVariant(n);
                return std::nullopt;
            }
            const qlonglong n = value.toString().trimmed().toLongLong(&ok);
            if (ok) return QVariant(n);
            return std::nullopt;
        }
        case ColumnType::Real: {
            const double d = IsNumber(value) || value.typeId() == QMetaType::Double
                                 ? value.toDouble(&ok)
                                 : value.toString().trimmed().toDouble(&ok);
            if (ok) return QVariant(d);
            return std::nullopt;
        }
        case ColumnType::Text: {
            // A null string would reach SQL as NULL, which compares with nothing.
            const QString text = value.toString();
            return QVariant(text.isNull() ? QStringLiteral("") : text);
        }
    }
    return std::nullopt;
}

}  // namespace

TableRecordset::TableRecordset(Database& db, const TableDef& table) : db_(&db), table_(&table) {
    MoveFirst();
}

Database& TableRecordset::Db() const {
    if (!db_) throw DbError(QStringLiteral("recordset %1 is closed").arg(table_->Name));
    return *db_;
}

void TableRecordset::Close() {
    db_ = nullptr;
    edit_ = EditMode::None;
}

int TableRecordset::Column(const QString& name) const {
    const int i = table_->ColumnIndex(name);
    if (i < 0) throw DbError(QStringLiteral("table %1 has no column %2").arg(table_->Name, name));
    return i;
}

// Runs no query. row_ holds every column, so the next Step can take the new index's key from it
// and go on from the same record in the new order.
void TableRecordset::SetIndex(const QString& name) {
    const IndexDef* index = table_->FindIndex(name);
    if (!index) throw DbError(QStringLiteral("table %1 has no index %2").arg(table_->Name, name));
    index_ = index;
}

QString TableRecordset::Index() const {
    return index_ ? index_->Name : QString();
}

QStringList TableRecordset::OrderColumns() const {
    return index_ ? index_->Columns : QStringList();
}

// Overwrites rowId_ and row_ only when a row was found; after a miss they keep the earlier row and
// position_ alone tells that it is not current. The kept statement is finished either way, as an
// unfinished one would hold SQLite's read lock.
bool TableRecordset::TakeRow(QSqlQuery& query) {
    const bool found = Db().Next(query);
    if (found) {
        rowId_ = query.value(0).toLongLong();
        row_.resize(table_->Columns.size());
        for (size_t i = 0; i < row_.size(); ++i) row_[i] = query.value(static_cast<int>(i) + 1);
    }
    query.finish();
    return found;
}

bool TableRecordset::ReadByRowId(qint64 rowId) {
    QSqlQuery& query = Db().Prepared(sql::ByRowId(*table_));
    query.bindValue(QString::fromLatin1(sql::kRowIdPlaceholder), rowId);
    Db().Execute(query);
    return TakeRow(query);
}

void TableRecordset::Seek(const QString& comparison, const QVariantList& keys) {
    if (!index_) throw DbError(QStringLiteral("seek on %1 without an index").arg(table_->Name));
    const bool exact = comparison == QLatin1String("=");
    if (!exact && comparison != QLatin1String(">=")) {
        throw DbError(QStringLiteral("unsupported seek comparison %1").arg(comparison));
    }
    if (keys.isEmpty() || keys.size() > index_->Columns.size()) {
        throw DbError(QStringLiteral("seek on index %1 of %2 with %3 values")
                          .arg(index_->Name, table_->Name)
                          .arg(keys.size()));
    }
    // The arguments are checked above, before any state changes, so a refused call leaves the
    // current record and a pending edit alone.
    edit_ = EditMode::None;
    std::vector<QVariant> converted;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const ColumnDef& column = table_->Columns[Column(index_->Columns[i])];
        std::optional<QVariant> value = ToColumnType(column.Type, keys[i]);
        if (!value) {  // no row can hold such a key
            noMatch_ = true;
            position_ = Position::AfterLast;
            return;
        }
        converted.push_back(*value);
    }
    QSqlQuery& query =
        Db().Prepared(sql::Seek(*table_, index_->Columns, static_cast<int>(keys.size()), exact));
    for (size_t i = 0; i < converted.size(); ++i) {
        query.bindValue(sql::KeyPlaceholder(static_cast<int>(i)), converted[i]);
    }
    Db().Execute(query);
    noMatch_ = !TakeRow(query);
    position_ = noMatch_ ? Position::AfterLast : Position::OnRecord;
}

void TableRecordset::MoveToEnd(bool first) {
    edit_ = EditMode::None;
    QSqlQuery& query = Db().Prepared(sql::End(*table_, OrderColumns(), first));
    Db().Execute(query);
    position_ = TakeRow(query) ? Position::OnRecord : Position::Empty;
}

// Needs rowId_ and row_ filled, but not the record itself: when row 17 has been deleted, the
// search for the first row beyond its key and id 17 still finds its neighbour. Hence it serves
// both OnRecord and Deleted.
void TableRecordset::Step(bool forward) {
    edit_ = EditMode::None;
    const QStringList columns = OrderColumns();
    QSqlQuery& query = Db().Prepared(sql::Step(*table_, columns, forward));
    for (qsizetype i = 0; i < columns.size(); ++i) {
        query.bindValue(sql::KeyPlaceholder(static_cast<int>(i)), row_[Column(columns[i])]);
    }
    query.bindValue(QString::fromLatin1(sql::kRowIdPlaceholder), rowId_);
    Db().Execute(query);
    if (TakeRow(query)) {
        position_ = Position::OnRecord;
    } else {
        position_ = forward ? Position::AfterLast : Position::BeforeFirst;
    }
}

void TableRecordset::MoveFirst() {
    MoveToEnd(true);
}

void TableRecordset::MoveLast() {
    MoveToEnd(false);
}

// An empty table is searched again, as rows may have been added since. At AfterLast the position
// stays and only a pending edit is dropped.
void TableRecordset::MoveNext() {
    switch (position_) {
        case Position::OnRecord:
        case Position::Deleted:
            Step(true);
            break;
        case Position::BeforeFirst:
        case Position::Empty:
            MoveFirst();
            break;
        case Position::AfterLast:
            edit_ = EditMode::None;
            break;
    }
}

// From AfterLast this reads the last row of the table, also when a failed Seek led there, and not
// the row before the key sought.
void TableRecordset::MovePrevious() {
    switch (position_) {
        case Position::OnRecord:
        case Position::Deleted:
            Step(false);
            break;
        case Position::AfterLast:
        case Position::Empty:
            MoveLast();
            break;
        case Position::BeforeFirst:
            edit_ = EditMode::None;
            break;
    }
}

RecordBookmark TableRecordset::Bookmark() const {
    if (position_ != Position::OnRecord) {
        throw DbError(QStringLiteral("no current record in %1").arg(table_->Name));
    }
    return RecordBookmark{rowId_};
}

void TableRecordset::Move(int rows, const RecordBookmark& start) {
    edit_ = EditMode::None;
    if (!ReadByRowId(start.RowId)) {
        position_ = Position::AfterLast;
        return;
    }
    position_ = Position::OnRecord;
    // At most one loop runs, with one query for each step, and it stops at the first end reached:
    // 5 rows on from the last record but one takes 2 steps and ends at AfterLast.
    for (; rows > 0 && position_ == Position::OnRecord; --rows) Step(true);
    for (; rows < 0 && position_ == Position::OnRecord; ++rows) Step(false);
}

RecordBookmark TableRecordset::LastModified() const {
    if (!lastModified_) {
        throw DbError(QStringLiteral("no record added or changed in %1").arg(table_->Name));
    }
    return RecordBookmark{*lastModified_};
}

QVariant TableRecordset::Value(const QString& column) const {
    const int i = Column(column);
    // The pending record hides the current one: after AddNew a column not yet set reads as null,
    // even while a current record exists.
    if (edit_ != EditMode::None) return pending_[i];
    if (position_ != Position::OnRecord) {
        throw DbError(QStringLiteral("no current record in %1").arg(table_->Name));
    }
    return row_[i];
}

QString TableRecordset::Text(const QString& column) const {
    return Value(column).toString();
}

void TableRecordset::SetValue(const QString& column, const QVariant& value) {
    const int i = Column(column);
    if (edit_ == EditMode::None) {
        throw DbError(QStringLiteral("%1 set without AddNew or Edit").arg(column));
    }
    // rowId_, bookmarks and the UPDATE statement all find a record by this number, so a new record
    // may be given one but an existing record may not change it.
    if (edit_ == EditMode::Editing && column == table_->KeyColumn) {
        throw DbError(QStringLiteral("the key %1 is assigned by the database").arg(column));
    }
    std::optional<QVariant> converted = ToColumnType(table_->Columns[i].Type, value);
    if (!converted) {
        throw DbError(QStringLiteral("%1 is not a value for %2").arg(value.toString(), column));
    }
    pending_[i] = *converted;
    // Marked even when the value is the same or null. For a new record this separates a column set
    // to NULL from one never set, which gets the database's default.
    changed_[i] = true;
}

void TableRecordset::AddNew() {
    // Called only for its check, so that a closed recordset throws here and not first in Update.
    Db();
    edit_ = EditMode::Adding;
    pending_.assign(table_->Columns.size(), QVariant());
    changed_.assign(table_->Columns.size(), false);
}

void TableRecordset::Edit() {
    Db();
    if (position_ != Position::OnRecord) {
        throw DbError(QStringLiteral("no current record in %1 to edit").arg(table_->Name));
    }
    edit_ = EditMode::Editing;
    pending_ = row_;
    changed_.assign(table_->Columns.size(), false);
}

void TableRecordset::CancelUpdate() {
    edit_ = EditMode::None;
}

void TableRecordset::Update() {
    if (edit_ == EditMode::None) {
        throw DbError(QStringLiteral("Update on %1 without AddNew or Edit").arg(table_->Name));
    }
    QStringList columns;
    std::vector<QVariant> values;
    for (size_t i = 0; i < changed_.size(); ++i) {
        if (!changed_[i]) continue;
        columns << table_->Columns[i].Name;
        values.push_back(pending_[i]);
    }
    // An edit that set nothing runs no SQL but still counts as the last change. An AddNew that set
    // nothing goes on and inserts a row of defaults.
    if (edit_ == EditMode::Editing && columns.isEmpty()) {
        edit_ = EditMode::None;
        lastModified_ = rowId_;
        return;
    }
    QSqlQuery& query = Db().Prepared(edit_ == EditMode::Adding ? sql::Insert(*table_, columns)
                                                               : sql::Update(*table_, columns));
    for (size_t i = 0; i < values.size(); ++i) {
        query.bindValue(sql::ValuePlaceholder(static_cast<int>(i)), values[i]);
    }
    if (edit_ == EditMode::Editing) {
        query.bindValue(QString::fromLatin1(sql::kRowIdPlaceholder), rowId_);
    }
    Db().Execute(query);
    // lastInsertId answers only while the query is active, so it must be read before finish().
    const qint64 rowId = edit_ == EditMode::Adding ? query.lastInsertId().toLongLong() : rowId_;
    query.finish();
    const bool edited = edit_ == EditMode::Editing;
    // Reset only after Execute has succeeded: if that throws, the pending values remain, and
    // Update can be called again or the change cancelled.
    edit_ = EditMode::None;
    lastModified_ = rowId;
    // Reading the row back gives row_ its new index key, from which the next Step must start. If
    // the row no longer exists, moves go on from the old values. After AddNew the current record
    // is not touched.
    if (edited && !ReadByRowId(rowId)) position_ = Position::Deleted;
}

void TableRecordset::Delete() {
    if (position_ != Position::OnRecord) {
        throw DbError(QStringLiteral("no current record in %1 to delete").arg(table_->Name));
    }
    edit_ = EditMode::None;
    QSqlQuery& query = Db().Prepared(sql::Delete(*table_));
    query.bindValue(QString::fromLatin1(sql::kRowIdPlaceholder), rowId_);
    Db().Execute(query);
    query.finish();
    position_ = Position::Deleted;
}

// Counts in the database on each call, so rows added or deleted through other recordsets of it are
// included. The position and a pending edit stay as they are.
qint64 TableRecordset::RecordCount() const {
    QSqlQuery& query = Db().Prepared(sql::Count(*table_));
    Db().Execute(query);
    const qint64 count = Db().Next(query) ? query.value(0).toLongLong() : 0;
    query.finish();
    return count;
}

}  // namespace ostrel
