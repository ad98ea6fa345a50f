#include "DatabaseBuild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "TableFile.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/PlacesDatabase.h"
#include "db/TextKeys.h"
#include "db/TextsDatabase.h"

namespace ostrel {

namespace {

QString Where(const TableFile& file, const TableFileRow& row) {
    return QStringLiteral("%1:%2").arg(file.Path).arg(row.Line);
}

const StoredKeyForm* KeyFormOf(const QString& table) {
    for (const StoredKeyForm& form : TextsKeyForms()) {
        if (form.Table == table) return &form;
    }
    return nullptr;
}

// Inserts the rows of a source file into its table; the header must name columns of it.
int LoadRows(Database& db, const TableDef& table, const TableFile& file) {
    for (const QString& column : file.Columns) {
        if (table.ColumnIndex(column) < 0) {
            throw BuildError(
                QStringLiteral("%1: table %2 has no column %3").arg(file.Path, table.Name, column));
        }
        if (file.Columns.count(column) > 1) {
            throw BuildError(QStringLiteral("%1: column %2 twice").arg(file.Path, column));
        }
    }
    const StoredKeyForm* form = KeyFormOf(table.Name);
    const qsizetype keyField = form ? file.Columns.indexOf(form->KeyColumn) : -1;
    if (form && keyField < 0) {
        throw BuildError(QStringLiteral("%1: no key column %2").arg(file.Path, form->KeyColumn));
    }

    TableRecordset rs = db.OpenRecordset(table.Name);
    for (const TableFileRow& row : file.Rows) {
        try {
            rs.AddNew();
            for (qsizetype i = 0; i < file.Columns.size(); ++i) {
                QString value = row.Fields[i];
                if (i == keyField) {
                    if (value.trimmed().isEmpty()) throw BuildError(QStringLiteral("empty key"));
                    value = PaddedKey(value, form->PadWidth);
                }
                rs.SetValue(file.Columns[i], value);
            }
            rs.Update();
        } catch (const std::runtime_error& e) {
            throw BuildError(Where(file, row) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
    }
    return static_cast<int>(file.Rows.size());
}

// Runs fill on a fresh database at a temporary name beside output inside one transaction,
// then puts it in output's place.
template <typename Fill>
int BuildFile(const QString& schemaFile, const DatabaseSchema& schema, const QString& output,
              Fill fill) {
    const QString script = ReadUtf8File(schemaFile);
    const QString temp = output + QStringLiteral(".building");
    QFile::remove(temp);
    QDir().mkpath(QFileInfo(output).absolutePath());
    int rows = 0;
    try {
        Database::CreateFile(temp, script);
        {
            Database db(temp, schema);
            db.BeginTransaction();
            rows = fill(db);
            db.Commit();
        }
        if (QFileInfo::exists(output) && !QFile::remove(output)) {
            throw BuildError(QStringLiteral("%1: cannot replace").arg(output));
        }
        if (!QFile::rename(temp, output)) {
            throw BuildError(QStringLiteral("%1: cannot write").arg(output));
        }
    } catch (const DbError& e) {
        QFile::remove(temp);
        throw BuildError(QString::fromUtf8(e.what()));
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    return rows;
}

void RequireColumns(const TableFile& file, const QStringList& expected) {
    if (file.Columns != expected) {
        throw BuildError(QStringLiteral("%1: header must be: %2")
                             .arg(file.Path, expected.join(QStringLiteral(" <tab> "))));
    }
}

}  // namespace

BuildResult BuildTextsDatabase(const QString& schemaFile, const QString& sourcesDir,
                               const QString& output) {
    const DatabaseSchema& schema = TextsSchema();
    const QFileInfoList sources =
        QDir(sourcesDir).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    std::vector<std::pair<const TableDef*, TableFile>> files;
    for (const QFileInfo& info : sources) {
        const TableDef* table = schema.FindTable(info.baseName());
        if (!table) {
            throw BuildError(QStringLiteral("%1: no table %2 in the texts database")
                                 .arg(info.filePath(), info.baseName()));
        }
        files.emplace_back(table, ReadTableFile(info.filePath(), Escapes::Text));
    }
    const int rows = BuildFile(schemaFile, schema, output, [&](Database& db) {
        int n = 0;
        for (const auto& [table, file] : files) n += LoadRows(db, *table, file);
        return n;
    });
    return {true, rows};
}

BuildResult BuildPlacesDatabase(const QString& schemaFile, const QString& sourcesDir,
                                const QString& output) {
    if (QFileInfo::exists(output)) return {false, 0};
    const QDir dir(sourcesDir);
    const TableFile countries =
        ReadTableFile(dir.filePath(QStringLiteral("Countries.tsv")), Escapes::None);
    const TableFile places =
        ReadTableFile(dir.filePath(QStringLiteral("Places.tsv")), Escapes::None);
    RequireColumns(countries, {"Country ID", "Country", "Zone"});
    RequireColumns(places, {"Place ID", "Country ID", "PlaceName", "Latitude", "Longitude"});

    // Every place belongs to a zone of the file.
    QSet<QString> zoneIds;
    for (const TableFileRow& row : countries.Rows) zoneIds.insert(row.Fields[0].trimmed());
    for (const TableFileRow& row : places.Rows) {
        if (!zoneIds.contains(row.Fields[1].trimmed())) {
            throw BuildError(Where(places, row) +
                             QStringLiteral(": no zone with Country ID %1").arg(row.Fields[1]));
        }
    }

    const DatabaseSchema& schema = PlacesSchema();
    const int rows = BuildFile(schemaFile, schema, output, [&](Database& db) {
        return LoadRows(db, *schema.FindTable(kCountriesTable), countries) +
               LoadRows(db, *schema.FindTable(kPlacesTable), places);
    });
    return {true, rows};
}

}  // namespace ostrel
