#include "TableFile.h"

#include <QFile>

namespace ostrel {

QString Unescape(const QString& field, const QString& where) {
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != QLatin1Char('\\')) {
            out += field[i];
            continue;
        }
        const QChar next = i + 1 < field.size() ? field[i + 1] : QChar();
        if (next == QLatin1Char('n')) {
            out += QStringLiteral("\r\n");
        } else if (next == QLatin1Char('t')) {
            out += QLatin1Char('\t');
        } else if (next == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
        } else {
            throw BuildError(QStringLiteral("%1: unknown escape \\%2").arg(where, QString(next)));
        }
        ++i;
    }
    return out;
}

QString ReadUtf8File(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw BuildError(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    }
    return QString::fromUtf8(file.readAll());
}

TableFile ReadTableFile(const QString& path, Escapes escapes) {
    QString text = ReadUtf8File(path);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

    TableFile table;
    table.Path = path;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const int lineNo = static_cast<int>(n) + 1;
        const QString where = QStringLiteral("%1:%2").arg(path).arg(lineNo);
        QStringList fields = line.split(QLatin1Char('\t'));
        if (table.Columns.isEmpty()) {
            table.Columns = fields;
            continue;
        }
        if (fields.size() != table.Columns.size()) {
            throw BuildError(QStringLiteral("%1: %2 fields where the header names %3")
                                 .arg(where)
                                 .arg(fields.size())
                                 .arg(table.Columns.size()));
        }
        if (escapes == Escapes::Text) {
            for (QString& field : fields) field = Unescape(field, where);
        }
        table.Rows.push_back({lineNo, fields});
    }
    if (table.Columns.isEmpty()) throw BuildError(QStringLiteral("%1: no header line").arg(path));
    return table;
}

}  // namespace ostrel
