// A real full disk for the tests of failed writes: a small tmpfs mounted on a temporary folder
// and filled to its last block. Mounting needs root (as CI runs); elsewhere Mounted() is false
// and the test skips.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#ifdef __linux__
#include <sys/mount.h>
#endif

namespace ostrel {

class FullDisk {
  public:
    FullDisk() {
#ifdef __linux__
        if (mountPoint_.isValid()) {
            const QByteArray where = QFile::encodeName(mountPoint_.path());
            mounted_ = ::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                               "size=16k,mode=0700") == 0;
        }
#endif
    }
    ~FullDisk() {
#ifdef __linux__
        if (mounted_) ::umount2(QFile::encodeName(mountPoint_.path()).constData(), MNT_DETACH);
#endif
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const {
        return mounted_;
    }
    QString Path() const {
        return mountPoint_.path();
    }
    QString FilePath(const QString& name) const {
        return mountPoint_.filePath(name);
    }

    // Takes every block left with one file; true when the disk then refuses a single byte more.
    bool Fill() const {
        QFile filler(FilePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        return filler.write("x", 1) != 1;
    }

    // The names in the folder, sorted.
    QStringList Entries() const {
        return QDir(Path()).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

  private:
    QTemporaryDir mountPoint_;
    bool mounted_ = false;
};

}  // namespace ostrel
