#include "PageModules.h"

#include <QDir>
#include <QStringList>
#include <algorithm>

#include "report/TextLinesFile.h"

namespace ostrel {

QString PageModuleFilePath(const QString& programDir, bool matchMode) {
    if (programDir.isEmpty()) return QString();
    return QDir(programDir)
        .filePath(QString::fromLatin1(matchMode ? kMatchModuleFile : kHoroscopeModuleFile));
}

PageModulesRead ReadPageModules(const QString& path) {
    PageModulesRead read;
    if (path.isEmpty()) return read;
    const TextLines file = ReadTextLines(path);
    read.Error = file.Error;
    read.Encoding = file.Encoding;
    for (qsizetype i = 0; i + 1 < file.Lines.size(); i += 2) {
        read.Modules.push_back({file.Lines[i], file.Lines[i + 1]});
    }
    return read;
}

QString WritePageModules(const QString& path, const std::vector<PageModule>& modules,
                         TextEncoding encoding) {
    QStringList lines;
    for (const PageModule& m : modules) {
        // A line break in a name would shift every later record by a line.
        lines << OneLine(m.Name) << OneLine(m.Selection);
    }
    return WriteTextLines(path, lines, encoding);
}

QString PageSelectionString(const PageCodes& codes, int rowCount,
                            const std::function<bool(int row)>& selected) {
    QString s;
    const int rows = std::min(rowCount, kPageCodeCells);
    for (int row = 0; row < rows; ++row) {
        s += codes[static_cast<size_t>(row)];
        s += selected(row) ? QLatin1Char('1') : QLatin1Char('0');
    }
    return s;
}

void ApplyPageSelection(const QString& selection, const PageCodes& codes, int rowCount,
                        const std::function<void(int row, bool selected)>& setSelected) {
    const int rows = std::min(rowCount, kPageCodeCells);
    for (qsizetype i = 0; i + 1 < selection.size(); i += 2) {
        const QString code = selection.mid(i, 1);
        // The flag is read as a number: only "1" selects.
        const bool flag = selection[i + 1] == QLatin1Char('1');
        for (int row = 0; row < rows; ++row) {
            if (codes[static_cast<size_t>(row)] == code) {
                setSelected(row, flag);
                break;
            }
        }
    }
}

}  // namespace ostrel
