#include "shell/ProgramVersion.h"

#include "report/UserDialogs.h"

namespace ostrel {

QString VersionLine() {
    return QStringLiteral("%1 (Version %2.%3.%4)")
        .arg(QString::fromLatin1(kProgramTitle))
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

}  // namespace ostrel
