// Building the two databases that lie beside the program.
#pragma once

#include <QString>

namespace ostrel {

struct BuildResult {
    bool Built = false;  // false: an existing file was kept
    int Rows = 0;        // rows inserted
};

// Builds the texts database at output from its schema script and the table sources in
// sourcesDir ("<table>.txt" and any "<table>.<name>.txt" all load into <table>; tables without
// a file stay empty), replacing an existing file only once the new one is complete. Throws
// BuildError.
BuildResult BuildTextsDatabase(const QString& schemaFile, const QString& sourcesDir,
                               const QString& output);

// Builds the places database at output from its schema script and "Countries.tsv" and
// "Places.tsv" in sourcesDir, rows in file order with their ids. Users edit this database, so
// an existing file is never touched. Throws BuildError.
BuildResult BuildPlacesDatabase(const QString& schemaFile, const QString& sourcesDir,
                                const QString& output);

}  // namespace ostrel
