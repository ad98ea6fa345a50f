// The chained zone and place lists: what they show, the ids they bind, typing that narrows
// them, and the coordinates of a chosen place.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

#include "AppTestSupport.h"

namespace ostrel {
namespace {

const QString kNoPlaces = QStringLiteral(
    "Places not available in the database for the chosen time zone at the moment.\n Kindly add "
    "a new place for this time zone manually.");

class ListsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        BuildFixtureDatabases();
        AddZone(7, QStringLiteral("Nowhere Land"), QStringLiteral("15W00"));
        Launch();
        ASSERT_TRUE(started);
    }

    // Gives the box the focus, replaces its text by typing and leaves the completer open.
    void Type(QComboBox* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        box->lineEdit()->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
};

TEST_F(ListsTest, TheZoneListShowsCountryAndMeridianAndBindsTheId) {
    QComboBox* zones = Window().zoneCombo[0];
    ASSERT_EQ(zones->count(), 4);
    EXPECT_EQ(zones->itemText(1), QStringLiteral("Nepal [86E15]"));
    PickFromList(zones, 1);
    EXPECT_EQ(zones->currentText(), QStringLiteral("Nepal [86E15]"));
    EXPECT_EQ(Lists().BoundZone(0), QStringLiteral("2"));
}

TEST_F(ListsTest, ChoosingAZoneRefillsItsPlacesAndShowsTheFirst) {
    PickFromList(Window().zoneCombo[0], 1);
    QComboBox* places = Window().placeCombo[0];
    ASSERT_EQ(places->count(), 2);
    EXPECT_EQ(places->itemText(0), QStringLiteral("Kathmandu"));
    EXPECT_EQ(places->itemText(1), QStringLiteral("Pokhara"));
    EXPECT_EQ(places->currentText(), QStringLiteral("Kathmandu"));
    EXPECT_EQ(Lists().BoundPlace(0), QStringLiteral("3"));
    // The girl's lists are her own.
    EXPECT_EQ(Window().placeCombo[1]->count(), 6);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ListsTest, TypingAZoneInFullChoosesIt) {
    Type(Window().zoneCombo[0], QStringLiteral("england [0E00]"));
    EXPECT_EQ(Lists().BoundZone(0), QStringLiteral("4"));
    EXPECT_EQ(Window().placeCombo[0]->currentText(), QStringLiteral("London"));
}

TEST_F(ListsTest, TypingNarrowsThePlacesToThoseThatContainTheText) {
    QComboBox* places = Window().placeCombo[0];
    Type(places, QStringLiteral("aur"));
    QCompleter* completer = places->completer();
    ASSERT_NE(completer, nullptr);
    EXPECT_EQ(completer->completionCount(), 2);
    EXPECT_TRUE(completer->popup()->isVisible());
    // Not a whole name yet: nothing is bound, so a request would ask for the place again.
    EXPECT_EQ(Lists().BoundPlace(0), QString());

    Type(places, QStringLiteral("ang"));
    EXPECT_EQ(completer->completionCount(), 3);  // Bangalore and both Aurangabads
    Type(places, QStringLiteral("bang"));
    EXPECT_EQ(completer->completionCount(), 1);
}

TEST_F(ListsTest, PickingANarrowedRowChoosesThatPlaceAndShowsItsCoordinates) {
    QComboBox* places = Window().placeCombo[0];
    Type(places, QStringLiteral("aur"));
    QAbstractItemView* popup = places->completer()->popup();
    ASSERT_TRUE(popup->isVisible());
    // The second Aurangabad: two places of one name keep their own ids.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(places->currentText(), QStringLiteral("Aurangabad"));
    EXPECT_EQ(Lists().BoundPlace(0), QStringLiteral("8"));
    EXPECT_EQ(Window().latLongEdit[0]->text(), QStringLiteral("24N45 84E22"));
}

TEST_F(ListsTest, ChoosingAPlaceFromTheListShowsLatitudeAndLongitude) {
    QComboBox* places = Window().placeCombo[0];
    const int mumbai = places->findText(QStringLiteral("Mumbai"));
    PickFromList(places, mumbai);
    EXPECT_EQ(Lists().BoundPlace(0), QStringLiteral("4"));
    EXPECT_EQ(Window().latLongEdit[0]->text(), QStringLiteral("18N58 72E50"));
    EXPECT_EQ(app->PlacesRs().Index(), QStringLiteral("PrimaryKey"));

    // Another zone leaves the coordinates until a place of it is chosen.
    PickFromList(Window().zoneCombo[0], 1);
    EXPECT_EQ(Window().latLongEdit[0]->text(), QStringLiteral("18N58 72E50"));
}

TEST_F(ListsTest, AZoneWithoutPlacesSaysSoAndKeepsTheTextsShown) {
    QComboBox* places = Window().placeCombo[0];
    PickFromList(places, places->findText(QStringLiteral("Agra")));
    PickFromList(Window().zoneCombo[0], 3);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{kNoPlaces});
    EXPECT_EQ(places->count(), 0);
    EXPECT_EQ(places->currentText(), QStringLiteral("Agra"));
    EXPECT_EQ(Window().latLongEdit[0]->text(), QStringLiteral("27N11 78E01"));
    // Agra is not a place of the chosen zone.
    EXPECT_EQ(Lists().BoundPlace(0), QString());
}

TEST_F(ListsTest, AZoneIdThatIsNoWholeNumberSelectsNoPlaces) {
    for (const QString& id : {QStringLiteral("1.5"), QStringLiteral("abc"), QString(),
                              QStringLiteral("99999999999999999999")}) {
        SCOPED_TRACE(id.toStdString());
        Lists().LoadPlaces(0, id);
        EXPECT_EQ(Window().placeCombo[0]->count(), 0);
        EXPECT_EQ(Window().placeCombo[0]->currentText(), QString());
        EXPECT_EQ(Lists().BoundPlace(0), QString());
    }
    EXPECT_TRUE(dialogs.shown.empty());
    // A whole number with blanks around it still selects.
    Lists().LoadPlaces(0, QStringLiteral(" 2 "));
    EXPECT_EQ(Window().placeCombo[0]->count(), 2);
}

TEST_F(ListsTest, AZoneTextThatNamesNoZoneBindsNothingAndEmptiesThePlaces) {
    Lists().SetZoneText(0, QStringLiteral("Atlantis [0E00]"));
    EXPECT_EQ(Window().zoneCombo[0]->currentText(), QStringLiteral("Atlantis [0E00]"));
    EXPECT_EQ(Lists().BoundZone(0), QString());
    EXPECT_EQ(Window().placeCombo[0]->count(), 0);
}

TEST_F(ListsTest, APlaceDeletedMeanwhileLeavesTheCoordinatesSilently) {
    QComboBox* places = Window().placeCombo[0];
    PickFromList(places, places->findText(QStringLiteral("Agra")));
    TableRecordset& rs = app->PlacesRs();
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), {4});
    ASSERT_FALSE(rs.NoMatch());
    rs.Delete();
    PickFromList(places, places->findText(QStringLiteral("Mumbai")));
    EXPECT_EQ(Window().latLongEdit[0]->text(), QStringLiteral("27N11 78E01"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ListsTest, TheStarButtonPositionsTheZoneAndReloadsAfterTheEditor) {
    PickFromList(Window().zoneCombo[0], 1);
    Lists().SetPlaceText(0, QStringLiteral("Pokhara"));
    int opened = 0;
    Lists().ShowPlacesEditor = [&](int person) {
        ++opened;
        EXPECT_EQ(person, 0);
        EXPECT_EQ(app->CountriesRs().Text(QStringLiteral("Country")), QStringLiteral("Nepal"));
    };
    QTest::mouseClick(Window().newPlaceButton[0], Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(app->CountriesRs().Index(), QStringLiteral("PrimaryKey"));
    // The place chosen before, still there.
    EXPECT_EQ(Window().placeCombo[0]->currentText(), QStringLiteral("Pokhara"));
}

TEST_F(ListsTest, EnterInTheListsMovesOnAsTabWould) {
    Window().zoneCombo[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Window().placeCombo[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Window().warTimeCombos[0]);
}

// The lists open as wide as their longest row, though the boxes are narrow.
TEST_F(AppTest, TheZoneAndPlaceListsOpenAsWideAsTheirLongestRow) {
    BuildFixtureDatabases();
    AddZone(8, QStringLiteral("Indonesia (UTC+7:00) Western Indonesia Time"),
            QStringLiteral("105E00"));
    AddPlace(20, 1, QStringLiteral("Thiruvananthapuram Cantonment North"), QStringLiteral("8N29"),
             QStringLiteral("76E57"));
    Launch();
    ASSERT_TRUE(started);
    for (QComboBox* box : {Window().zoneCombo[0], Window().placeCombo[0]}) {
        int widest = 0;
        for (int row = 0; row < box->count(); ++row)
            widest = qMax(widest, box->view()->fontMetrics().horizontalAdvance(box->itemText(row)));
        ASSERT_GT(widest, box->width());
        box->showPopup();
        EXPECT_GT(box->view()->viewport()->width(), widest) << box->objectName().toStdString();
        box->hidePopup();
    }
}

}  // namespace
}  // namespace ostrel
