// The two places-database editors as the main window opens them: the "*" button beside a
// person's places and the menu "&Time Zones", with what the window's lists show afterwards.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>

#include "AppTestSupport.h"
#include "shell/EntryLineEdit.h"
#include "shell/PlacesEditor.h"
#include "shell/TimeZonesEditor.h"

namespace ostrel {
namespace {

class EditorMenusTest : public AppTest {
  public:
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

    void AnswerYes() { dialogs.messageAnswers = {MessageAnswer::Yes}; }

    // An editor's box or button by its object name, as the user meets them.
    static void Fill(QWidget& editor, const char* box, const QString& text) {
        auto* field = editor.findChild<QLineEdit*>(QLatin1String(box));
        ASSERT_NE(field, nullptr) << box;
        field->setText(text);
    }
    static void Press(QWidget& editor, const char* button) {
        auto* b = editor.findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    void Find(QWidget& editor, const QString& text) {
        Fill(editor, "txtSearch", text);
        Press(editor, "cmdFind");
    }

    // A preview request; the place and coordinates it computed for, in the boxes' form.
    QString PreviewPlace() {
        dialogs.shown.clear();
        const int before = previewsShown;
        ClickPreview();
        if (previewsShown == before) {
            const std::vector<QString> told = dialogs.MessageTexts();
            return QStringLiteral("(no chart: %1)").arg(told.empty() ? QString() : told.front());
        }
        const BirthData& b = State().Birth;
        auto angle = [](int deg, const std::string& dir, int min) {
            return QStringLiteral("%1%2%3")
                .arg(deg)
                .arg(QString::fromStdString(dir))
                .arg(min, 2, 10, QLatin1Char('0'));
        };
        return QString::fromStdString(b.BirthPlaceName) + QLatin1Char(' ') +
               angle(b.LatitudeDeg, b.LatitudeDir, b.LatitudeMin) + QLatin1Char(' ') +
               angle(b.LongitudeDeg, b.LongitudeDir, b.LongitudeMin);
    }
    QString BoxesPlace(int person = 0) {
        return Window().placeCombo[person]->currentText() + QLatin1Char(' ') +
               Window().latLongEdit[person]->text();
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
    // The place chosen before, still there.
    EXPECT_EQ(w.placeCombo[0]->currentText(), QStringLiteral("Pokhara"));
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

// One way of closing the places editor and the place the boxes show afterwards.
struct PlacesEditorClose {
    const char* name;
    std::function<void(EditorMenusTest&, PlacesEditor&)> edit;
    const char* expected;  // place box and coordinates box
};

void PrintTo(const PlacesEditorClose& c, std::ostream* os) { *os << c.name; }

class PlacesEditorCloseTest : public EditorMenusTest,
                              public ::testing::WithParamInterface<PlacesEditorClose> {};

// Whatever the editor did, the place box, its coordinates and the chart computed afterwards name
// the same place: the one chosen before while it exists.
TEST_P(PlacesEditorCloseTest, TheBoxesShowThePlaceTheRequestComputesFor) {
    MainWindow& w = Window();
    PickFromList(w.placeCombo[0], w.placeCombo[0]->findText(QStringLiteral("Mumbai")));
    ASSERT_EQ(BoxesPlace(), QStringLiteral("Mumbai 18N58 72E50"));
    onPlacesEditor = [this](PlacesEditor& editor) { GetParam().edit(*this, editor); };
    QTest::mouseClick(w.newPlaceButton[0], Qt::LeftButton);
    ASSERT_EQ(placesEditors, 1);
    EXPECT_EQ(BoxesPlace(), QString::fromLatin1(GetParam().expected));
    EXPECT_EQ(PreviewPlace(), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    EditorMenusTest, PlacesEditorCloseTest,
    ::testing::Values(PlacesEditorClose{"ClosedUnchanged", [](EditorMenusTest&, PlacesEditor&) {},
                                        "Mumbai 18N58 72E50"},
                      PlacesEditorClose{"AnotherPlaceAdded",
                                        [](EditorMenusTest& t, PlacesEditor& e) {
                                            t.Press(e, "cmdAdd");
                                            t.Fill(e, "txtCity", QStringLiteral("Porbandar"));
                                            t.Fill(e, "txtLatitude_0", QStringLiteral("21"));
                                            t.Fill(e, "txtLatitude_1", QStringLiteral("38"));
                                            t.Fill(e, "txtLongitude_0", QStringLiteral("69"));
                                            t.Fill(e, "txtLongitude_1", QStringLiteral("36"));
                                            t.AnswerYes();
                                            t.Press(e, "cmdMove_1");
                                        },
                                        "Mumbai 18N58 72E50"},
                      PlacesEditorClose{"ChosenPlaceRenamedAndMoved",
                                        [](EditorMenusTest& t, PlacesEditor& e) {
                                            t.Find(e, QStringLiteral("Mumbai"));
                                            t.Fill(e, "txtCity", QStringLiteral("Bombay"));
                                            t.Fill(e, "txtLatitude_0", QStringLiteral("19"));
                                            t.AnswerYes();
                                            t.Press(e, "cmdMove_1");
                                        },
                                        "Bombay 19N58 72E50"},
                      PlacesEditorClose{"ChosenPlaceDeleted",
                                        [](EditorMenusTest& t, PlacesEditor& e) {
                                            t.Find(e, QStringLiteral("Mumbai"));
                                            t.AnswerYes();
                                            t.Press(e, "cmdDelete");
                                        },
                                        "Delhi 28N39 77E13"}),
    [](const ::testing::TestParamInfo<PlacesEditorClose>& info) {
        return std::string(info.param.name);
    });

TEST_F(EditorMenusTest, AfterTheTimeZonesEditorTheBoxesShowThePlaceTheRequestComputesFor) {
    MainWindow& w = Window();
    PickFromList(w.zoneCombo[0], w.zoneCombo[0]->findText(QStringLiteral("Nepal [86E15]")));
    PickFromList(w.placeCombo[0], w.placeCombo[0]->findText(QStringLiteral("Pokhara")));
    ASSERT_EQ(BoxesPlace(), QStringLiteral("Pokhara 28N13 83E59"));
    // Closed unchanged: the same place.
    w.timeZonesAct->trigger();
    EXPECT_EQ(BoxesPlace(), QStringLiteral("Pokhara 28N13 83E59"));
    EXPECT_EQ(PreviewPlace(), QStringLiteral("Pokhara 28N13 83E59"));
    // The chosen zone deleted: no place is shown and none is computed.
    onZoneEditor = [this](TimeZonesEditor& editor) {
        Find(editor, QStringLiteral("Nepal"));
        dialogs.messageAnswers = {MessageAnswer::Yes};
        Press(editor, "cmdDelete");
    };
    w.timeZonesAct->trigger();
    EXPECT_EQ(w.zoneCombo[0]->currentText(), QString());
    EXPECT_EQ(BoxesPlace(), QStringLiteral(" "));
    EXPECT_EQ(PreviewPlace(),
              QStringLiteral("(no chart: Please select the Time Zone again for Male)"));
}

// With the places file held by another program, the "*" button says so after a short wait
// and opens no editor.
TEST_F(EditorMenusTest, TheStarButtonTellsWhenAnotherProgramHoldsThePlacesFile) {
    const QString path = app->PlacesDb().Path();
    ExclusiveLock lock(path);
    ASSERT_TRUE(lock.Held());
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(Window().newPlaceButton[0], Qt::LeftButton);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(placesEditors, 0);
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    const QString message = dialogs.MessageTexts()[0];
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("another program holds"))) << message.toStdString();
}

}  // namespace
}  // namespace ostrel
