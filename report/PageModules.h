// Page modules: named, saved selections of the print dialog's page list, two lines each in a
// text file of the program folder, one file per mode.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "report/PageList.h"
#include "report/TextEncoding.h"

namespace ostrel {

inline constexpr char kHoroscopeModuleFile[] = "HOROMOD.DAT";
inline constexpr char kMatchModuleFile[] = "MATCHMOD.DAT";

struct PageModule {
    QString Name;  // as typed
    // Two characters per row of the list, in list order: the row's page code, then "1" when
    // the row was selected or "0" when not ("a1b0c1").
    QString Selection;
};

// The module file of the mode in the program folder; empty when there is no program folder.
QString PageModuleFilePath(const QString& programDir, bool matchMode);

struct PageModulesRead {
    std::vector<PageModule> Modules;  // in file order: record k is row k of the module list
    QString Error;                    // the file exists but could not be read
    TextEncoding Encoding = TextEncoding::Ansi;  // what writing the file back should use
};

// Two lines per record; a last name without its selection line is left out.
PageModulesRead ReadPageModules(const QString& path);

// Rewrites the whole file with the records in the encoding (the one ReadPageModules found).
// Returns why it failed, empty on success; on failure the file stays as it was.
QString WritePageModules(const QString& path, const std::vector<PageModule>& modules,
                         TextEncoding encoding);

// The selection string of the first rowCount rows; codes[i] is the code of row i.
QString PageSelectionString(const PageCodes& codes, int rowCount,
                            const std::function<bool(int row)>& selected);

// What a module does to the list: for each code it names, in order, the first row of the list
// with exactly that code is set to the flag; codes without a row are skipped and the other rows
// keep their state. A lone character after the last complete pair is ignored.
void ApplyPageSelection(const QString& selection, const PageCodes& codes, int rowCount,
                        const std::function<void(int row, bool selected)>& setSelected);

}  // namespace ostrel
