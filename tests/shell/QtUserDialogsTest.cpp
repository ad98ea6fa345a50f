// The Qt dialogs behind the UserDialogs interface, as the user meets them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "shell/QtUserDialogs.h"

namespace ostrel {
namespace {

// The names the dialog lists in its folder.
QStringList Listed(QFileDialog& dialog) {
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!view) return {};
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    names.sort();
    return names;
}

TEST(QtUserDialogsTest, TheOpenDialogListsTheSuffixInAnyLetterCase) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"a.ORV", "b.orv", "c.Orv", "d.txt", "e"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileDialog dialog(nullptr, QStringLiteral("Open"), folder.path(),
                       QStringLiteral("Ostrel Files (*.ORV)"));
    SetUpFileDialog(dialog, QFileDialog::AcceptOpen);
    dialog.show();
    const QStringList expected{"a.ORV", "b.orv", "c.Orv"};
    QTRY_COMPARE_WITH_TIMEOUT(Listed(dialog), expected, 5000);
}

}  // namespace
}  // namespace ostrel
