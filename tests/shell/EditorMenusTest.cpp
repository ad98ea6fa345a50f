// The two places-database editors as the main window opens them: the "*" button beside a
// person's places and the menu "&Time Zones", with what the window's lists show afterwards.
#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include "AppTestSupport.h"
#include "shell/EntryLineEdit.h"
#include "shell/PlacesEditor.h"
#include "shell/TimeZonesEditor.h"

namespace ostrel {
namespace {

class EditorMenusTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        BuildFixtureDatabases();
        editEnvironment = [this](AppEnvironment& env) {
            env.ShowPlacesEditor = [this](PlacesEditor& editor) {
                ++placesEditors;
                if (onPlacesEditor) onPlacesEditor(editor);
            };
            env.ShowTimeZones = [this](TimeZonesEditor& editor) {
                ++zoneEditors;
                if (onZoneEditor) onZoneEditor(editor);
            };
        };
        Launch();
        ASSERT_TRUE(started);
    }

    static QStringList Items(const QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }

    int placesEditors = 0;
    std::function<void(PlacesEditor&)> onPlacesEditor;
    int zoneEditors = 0;
    std::function<void(TimeZonesEditor&)> onZoneEditor;
};

TEST_F(EditorMenusTest, TheStarButtonEditsThePersonsZoneAndThePlacesAreReloadedAfterwards) {
    MainWindow& w = Window();
    Lists().SetZoneText(0, QStringLiteral("Nepal [86E15]"));
    Lists().SetPlaceText(0, QStringLiteral("Pokhara"));
    onPlacesEditor = [this](PlacesEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Nepal"));
        EXPECT_EQ(editor.nameEdit->text(), QStringLiteral("Kathmandu"));
        editor.addRecord();
        editor.nameEdit->setText(QStringLiteral("Biratnagar"));
        editor.latitudeEdits[0]->setText(QStringLiteral("26"));
        editor.latitudeEdits[1]->setText(QStringLiteral("27"));
        editor.longitudeEdits[0]->setText(QStringLiteral("87"));
        editor.longitudeEdits[1]->setText(QStringLiteral("17"));
        dialogs.messageAnswers = {MessageAnswer::Yes};
        editor.showTop();
    };
    QTest::mouseClick(w.newPlaceButton[0], Qt::LeftButton);
    ASSERT_EQ(placesEditors, 1);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{"Save Changes?"});
    // Table order: the new place last.
    EXPECT_EQ(Items(w.placeCombo[0]), (QStringList{"Kathmandu", "Pokhara", "Biratnagar"}));
    // The zone's first place, whatever was chosen before.
    EXPECT_EQ(w.placeCombo[0]->currentText(), QStringLiteral("Kathmandu"));
    // The girl's list is the girl's own.
    EXPECT_EQ(w.placeCombo[1]->currentText(), QStringLiteral("Delhi"));
}

TEST_F(EditorMenusTest, TheGirlsStarButtonEditsTheGirlsZone) {
    MainWindow& w = Window();
    w.selectModeTab(1);
    Lists().SetZoneText(1, QStringLiteral("England [0E00]"));
    onPlacesEditor = [](PlacesEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("England"));
        EXPECT_EQ(editor.nameEdit->text(), QStringLiteral("London"));
    };
    QTest::mouseClick(w.newPlaceButton[1], Qt::LeftButton);
    EXPECT_EQ(placesEditors, 1);
    EXPECT_EQ(w.placeCombo[1]->currentText(), QStringLiteral("London"));
    EXPECT_EQ(w.placeCombo[0]->currentText(), QStringLiteral("Delhi"));
}

TEST_F(EditorMenusTest, TheTimeZonesMenuOpensTheEditorAndKeepsEachPersonsChoice) {
    MainWindow& w = Window();
    Lists().SetZoneText(0, QStringLiteral("Nepal [86E15]"));
    Lists().SetPlaceText(0, QStringLiteral("Pokhara"));
    onZoneEditor = [this](TimeZonesEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Time Zones"));
        EXPECT_EQ(editor.nameEdit->text(), QStringLiteral("England"));
        editor.addRecord();
        editor.nameEdit->setText(QStringLiteral("Sri Lanka"));
        editor.longitudeEdits[0]->setText(QStringLiteral("80"));
        editor.longitudeEdits[1]->setText(QStringLiteral("0"));
        dialogs.messageAnswers = {MessageAnswer::Yes};
        editor.showTop();
    };
    w.timeZonesAct->trigger();
    ASSERT_EQ(zoneEditors, 1);
    EXPECT_TRUE(Items(w.zoneCombo[0]).contains(QStringLiteral("Sri Lanka [80E00]")));
    EXPECT_EQ(w.zoneCombo[0]->currentText(), QStringLiteral("Nepal [86E15]"));
    EXPECT_EQ(w.placeCombo[0]->currentText(), QStringLiteral("Pokhara"));
    EXPECT_EQ(w.zoneCombo[1]->currentText(), QStringLiteral("India [82E30]"));
    EXPECT_EQ(w.placeCombo[1]->currentText(), QStringLiteral("Delhi"));
    // The editor left "Countries" on its name index; the "*" button puts it back on the key.
    onPlacesEditor = [](PlacesEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Nepal"));
    };
    QTest::mouseClick(w.newPlaceButton[0], Qt::LeftButton);
    EXPECT_EQ(placesEditors, 1);
}

}  // namespace
}  // namespace ostrel
