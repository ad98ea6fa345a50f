// The border list: full paths of the border and background pictures the user imported, one a
// line in a text file of the program folder.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace ostrel {

inline constexpr char kBorderListFile[] = "BORDERS.DAT";

// The list file in the program folder; empty when there is no program folder.
QString BorderListFilePath(const QString& programDir);

// The file's lines as a dialog lists them when it loads.
struct BorderListLoad {
    QStringList Listed;     // the lines that name an existing file, in file order
    int Chosen = -1;        // the listed row that names the chosen border; -1 none
    int MissingChosen = 0;  // lines naming the chosen border that is no longer on the disk
    QString Error;          // the file exists but could not be read
};

// borderFile: the chosen border, compared without regard to letter case. fileExists: whether a
// line names a file on the disk.
BorderListLoad LoadBorderList(const QString& path, const QString& borderFile,
                              const std::function<bool(const QString&)>& fileExists);

// Whether a path names an existing regular file (not a folder, a pipe or a device).
bool BorderPictureExists(const QString& path);

// Rewrites the whole file, one path a line. Returns why it failed, empty on success; on failure
// the file stays as it was.
QString WriteBorderList(const QString& path, const QStringList& paths);

// The row of the list that names the path, letter case aside; -1 none.
int BorderRow(const QStringList& listed, const QString& path);

}  // namespace ostrel
