#include "DbError.h"

#include <QSqlError>

namespace ostrel {

namespace {
// SQLite's primary result codes for a file locked by another connection.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
}  // namespace

DbError DbError::FromSql(const QString& path, const QSqlError& error) {
    const QString cause =
        error.databaseText().isEmpty() ? error.text().trimmed() : error.databaseText();
    // The driver reports the extended code; its low byte is the primary one.
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    if (isNumber && (code == kSqliteBusy || code == kSqliteLocked)) {
        return DbError(QStringLiteral("another program holds the file %1 (%2); close it and "
                                      "try again")
                           .arg(path, cause));
    }
    return DbError(QStringLiteral("%1: %2").arg(cause, path));
}

}  // namespace ostrel
