#include "Database.h"

#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QUuid>

#include "DbError.h"

namespace ostrel {

namespace {

const QString kDriver = QStringLiteral("QSQLITE");
// A file locked by another program is waited for this long (milliseconds) before an
// operation fails.
const QString kBusyTimeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");

QString UniqueConnectionName() {
    return QStringLiteral("ostrel-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Splits a schema script into statements at ";" outside quotes, dropping "--" comments.
QStringList SplitScript(const QString& script) {
    QStringList statements;
    QString current;
    QChar quote;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            current += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char('-') && i + 1 < script.size() &&
                   script[i + 1] == QLatin1Char('-')) {
            while (i < script.size() && script[i] != QLatin1Char('\n')) ++i;
            current += QLatin1Char('\n');
        } else if (c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty()) statements << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty()) statements << current.trimmed();
    return statements;
}

// The names of the placeholders (":zone") of a statement, outside quoted parts.
QSet<QString> Placeholders(const QString& sql) {
    QSet<QString> names;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(':') && i + 1 < sql.size() &&
                   (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))) {
            qsizetype end = i + 1;
            while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == '_')) ++end;
            names.insert(sql.mid(i, end - i));
            i = end - 1;
        }
    }
    return names;
}

}  // namespace

Database::Database(const QString& path, const DatabaseSchema& schema)
    : path_(path), schema_(&schema), connectionName_(UniqueConnectionName()) {
    // The driver would create a missing file silently.
    if (!QFileInfo(path).isFile()) {
        throw DbError(QStringLiteral("database file not found: %1").arg(path));
    }
    connection_ = QSqlDatabase::addDatabase(kDriver, connectionName_);
    connection_.setDatabaseName(path);
    connection_.setConnectOptions(kBusyTimeout);
    if (!connection_.open()) {
        const DbError error = DbError::FromSql(path, connection_.lastError());
        Close();
        throw error;
    }
    try {
        CheckSchema();
    } catch (...) {
        Close();
        throw;
    }
}

Database::~Database() {
    Close();
}

void Database::Close() {
    if (connectionName_.isEmpty()) return;
    statements_.clear();
    connection_.close();
    connection_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
}

void Database::CreateFile(const QString& path, const QString& schemaScript) {
    if (QFileInfo::exists(path)) {
        throw DbError(QStringLiteral("database file already exists: %1").arg(path));
    }
    const QString name = UniqueConnectionName();
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            db.transaction();
            for (const QString& statement : SplitScript(schemaScript)) {
                QSqlQuery query(db);
                if (!query.exec(statement)) {
                    error = query.lastError().text() + QStringLiteral(" in: ") + statement;
                    break;
                }
            }
            if (error.isEmpty() && !db.commit()) error = db.lastError().text();
            if (!error.isEmpty()) db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty()) {
        throw DbError(QStringLiteral("cannot create %1: %2").arg(path, error));
    }
}

void Database::CheckSchema() const {
    // A damaged, foreign or locked file fails here first, with SQLite's own reason. The
    // statements are not kept: they are needed only once.
    QSqlQuery columns = Prepare(QStringLiteral("SELECT name, pk FROM pragma_table_info(:table)"));
    QSqlQuery indexes = Prepare(QStringLiteral("SELECT name FROM pragma_index_list(:table)"));
    QSqlQuery indexColumns =
        Prepare(QStringLiteral("SELECT name FROM pragma_index_info(:index) ORDER BY seqno"));

    for (const TableDef& table : schema_->Tables) {
        columns.bindValue(QStringLiteral(":table"), table.Name);
        Execute(columns);
        QSet<QString> fileColumns;
        QString rowIdAlias;
        while (Next(columns)) {
            fileColumns.insert(columns.value(0).toString());
            if (columns.value(1).toInt() == 1) rowIdAlias = columns.value(0).toString();
        }
        if (fileColumns.isEmpty()) {
            throw DbError(QStringLiteral("%1 has no table %2").arg(path_, table.Name));
        }
        for (const ColumnDef& column : table.Columns) {
            if (!fileColumns.contains(column.Name)) {
                throw DbError(QStringLiteral("%1: table %2 has no column %3")
                                  .arg(path_, table.Name, column.Name));
            }
        }
        if (!table.KeyColumn.isEmpty() && rowIdAlias != table.KeyColumn) {
            throw DbError(QStringLiteral("%1: %2 is not the key of table %3")
                              .arg(path_, table.KeyColumn, table.Name));
        }

        QList<QStringList> fileIndexes;
        indexes.bindValue(QStringLiteral(":table"), table.Name);
        Execute(indexes);
        QStringList indexNames;
        while (Next(indexes)) indexNames << indexes.value(0).toString();
        for (const QString& name : indexNames) {
            indexColumns.bindValue(QStringLiteral(":index"), name);
            Execute(indexColumns);
            QStringList list;
            while (Next(indexColumns)) list << indexColumns.value(0).toString();
            fileIndexes << list;
        }
        for (const IndexDef& index : table.Indexes) {
            const bool onKey = index.Columns == QStringList{table.KeyColumn};
            if (!onKey && !fileIndexes.contains(index.Columns)) {
                throw DbError(QStringLiteral("%1: table %2 has no index on %3 (index %4)")
                                  .arg(path_, table.Name, index.Columns.join(", "), index.Name));
            }
        }
    }
}

TableRecordset Database::OpenRecordset(const QString& table) {
    const TableDef* def = schema_->FindTable(table);
    if (!def) throw DbError(QStringLiteral("no table %1 in %2").arg(table, path_));
    return TableRecordset(*this, *def);
}

QueryRecordset Database::OpenRecordset(const QString& selectSql, const QVariantMap& params) {
    const QSet<QString> placeholders = Placeholders(selectSql);
    for (const QString& name : placeholders) {
        if (!params.contains(name)) throw DbError(QStringLiteral("no value for %1").arg(name));
    }
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (!placeholders.contains(it.key())) {
            throw DbError(QStringLiteral("statement has no placeholder %1").arg(it.key()));
        }
    }
    QSqlQuery& query = Prepared(selectSql);
    for (auto it = params.begin(); it != params.end(); ++it) query.bindValue(it.key(), it.value());
    Execute(query);
    QueryRecordset result(query);
    CheckFetch(query);
    query.finish();
    return result;
}

QSqlQuery& Database::Prepared(const QString& sql) {
    if (connectionName_.isEmpty()) throw DbError(QStringLiteral("database is closed"));
    auto it = statements_.find(sql);
    if (it == statements_.end()) it = statements_.emplace(sql, Prepare(sql)).first;
    return it->second;
}

QSqlQuery Database::Prepare(const QString& sql) const {
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) throw DbError::FromSql(path_, query.lastError());
    return query;
}

void Database::Execute(QSqlQuery& query) const {
    if (!query.exec()) {
        const DbError error = DbError::FromSql(path_, query.lastError());
        query.finish();
        throw error;
    }
}

void Database::CheckFetch(QSqlQuery& query) const {
    if (!query.lastError().isValid()) return;
    const DbError error = DbError::FromSql(path_, query.lastError());
    query.finish();
    throw error;
}

bool Database::Next(QSqlQuery& query) const {
    if (query.next()) return true;
    CheckFetch(query);
    return false;
}

void Database::BeginTransaction() {
    if (!connection_.transaction()) throw DbError::FromSql(path_, connection_.lastError());
}

void Database::Commit() {
    if (!connection_.commit()) throw DbError::FromSql(path_, connection_.lastError());
}

void Database::Rollback() {
    if (!connection_.rollback()) throw DbError::FromSql(path_, connection_.lastError());
}

}  // namespace ostrel
