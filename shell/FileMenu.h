// The birth-data entries of the main window's File menu: New resets the entry, Open reads a
// birth-data file into the fields, Save and Save As write the fields to one. The window's
// caption shows the current file's full path.
#pragma once

#include <QString>

namespace ostrel {

class UserDialogs;
class ZonePlaceLists;
class MainWindow;
struct Clock;

// What the handlers read and change; everything outlives them.
struct FileMenuScope {
    MainWindow& Window;
    ZonePlaceLists& Lists;
    UserDialogs& Dialogs;
    const Clock& Today;
    // Full path of the file last opened or saved; empty when there is none.
    QString& CurrentFile;
    // Where the file dialogs start; the folder of each file opened or saved.
    QString& FileFolder;
};

// Forgets the current file and puts the default particulars into both persons' fields; zones,
// places, the mode, the report options and the Yogini start stay.
void newBirthFile(const FileMenuScope& scope);

// Asks for a file and reads it into the fields line by line. Reading ends silently at the first
// failure, keeping what was filled so far; only a file read whole becomes the current file.
void openBirthFile(const FileMenuScope& scope);

// Writes the current file, asking for a name first when there is none; a name typed without a
// suffix gets ".ORV", so that Open lists it. The file is replaced only once it has been written
// whole; a failed write is reported and changes nothing.
void saveBirthFile(const FileMenuScope& scope);

// Save under a name asked for every time; when none is written the current file stays.
void saveBirthFileAs(const FileMenuScope& scope);

}  // namespace ostrel
