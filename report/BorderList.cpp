#include "BorderList.h"

#include <QDir>
#include <QFileInfo>

#include "report/TextLinesFile.h"

namespace ostrel {

QString BorderListFilePath(const QString& programDir) {
    if (programDir.isEmpty()) return QString();
    return QDir(programDir).filePath(QString::fromLatin1(kBorderListFile));
}

BorderListLoad LoadBorderList(const QString& path, const QString& borderFile,
                              const std::function<bool(const QString&)>& fileExists) {
    BorderListLoad load;
    if (path.isEmpty()) return load;
    const TextLines file = ReadTextLines(path);
    load.Error = file.Error;
    for (const QString& line : file.Lines) {
        // An empty "Border File" means none was chosen; a blank line does not name it.
        const bool chosen = !line.isEmpty() && line.compare(borderFile, Qt::CaseInsensitive) == 0;
        if (fileExists(line)) {
            load.Listed << line;
            if (chosen) load.Chosen = static_cast<int>(load.Listed.size()) - 1;
        } else if (chosen) {
            ++load.MissingChosen;
        }
    }
    return load;
}

bool BorderPictureExists(const QString& path) {
    if (path.isEmpty()) return false;
    return QFileInfo(path).isFile();
}

QString WriteBorderList(const QString& path, const QStringList& paths) {
    return WriteTextLines(path, paths);
}

int BorderRow(const QStringList& listed, const QString& path) {
    for (qsizetype row = 0; row < listed.size(); ++row) {
        if (listed[row].compare(path, Qt::CaseInsensitive) == 0) return static_cast<int>(row);
    }
    return -1;
}

}  // namespace ostrel
