// A table source file: UTF-8 text, one record a line, fields separated by tabs. Lines that are
// empty or start with "#" are skipped; the first other line names the columns. In text
// sources a field may hold the escapes "\n" (a paragraph break, stored as CR LF), "\t" (a tab)
// and "\\" (a backslash).
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace ostrel {

// A fault in a source file or in building a database; the message names the file and line.
class BuildError : public std::runtime_error {
  public:
    explicit BuildError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct TableFileRow {
    int Line = 0;  // 1-based line in the file
    QStringList Fields;
};

struct TableFile {
    QString Path;
    QStringList Columns;
    std::vector<TableFileRow> Rows;
};

enum class Escapes { None, Text };

// The whole of a UTF-8 file. Throws BuildError when it cannot be read.
QString ReadUtf8File(const QString& path);

// Reads a whole table file; every row has as many fields as there are columns. Throws
// BuildError on a missing file, a missing header, a wrong field count or a bad escape.
TableFile ReadTableFile(const QString& path, Escapes escapes);

// "\n" to CR LF, "\t" to a tab, "\\" to a backslash; throws BuildError on another escape.
QString Unescape(const QString& field, const QString& where);

}  // namespace ostrel
