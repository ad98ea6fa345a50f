// ostrel_makedb texts|places SCHEMA SOURCES OUTPUT
//   texts:  builds the texts database OUTPUT from SCHEMA and SOURCES/<table>[.<part>].txt,
//           replacing it.
//   places: builds the places database OUTPUT from SCHEMA, SOURCES/Countries.tsv and
//           SOURCES/Places.tsv, only when OUTPUT does not exist yet.
#include <QCoreApplication>
#include <QTextStream>

#include "DatabaseBuild.h"
#include "TableFile.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (args.size() != 5 || (args[1] != "texts" && args[1] != "places")) {
        err << "usage: ostrel_makedb texts|places SCHEMA SOURCES OUTPUT\n";
        return 2;
    }
    try {
        const ostrel::BuildResult result =
            args[1] == "texts" ? ostrel::BuildTextsDatabase(args[2], args[3], args[4])
                               : ostrel::BuildPlacesDatabase(args[2], args[3], args[4]);
        if (result.Built) {
            out << "ostrel_makedb: built " << args[4] << " (" << result.Rows << " rows)\n";
        } else {
            out << "ostrel_makedb: kept the existing " << args[4] << "\n";
        }
    } catch (const ostrel::BuildError& e) {
        err << "ostrel_makedb: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    return 0;
}
