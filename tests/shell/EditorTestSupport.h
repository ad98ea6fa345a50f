// The places and time-zone editors on a places database built for one test: the shared
// recordsets as start-up opens them, scripted dialogs, and helpers that drive the editors'
// widgets with key and mouse events.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <optional>
#include <vector>

#include "db/DbFixture.h"
#include "ScriptedDialogs.h"
#include "shell/RecordEditor.h"
#include "db/Database.h"
#include "db/PlacesDatabase.h"
#include "db/TableRecordset.h"

namespace ostrel {

// Zone ids of the places fixture (fixtures/places) and the zone without places added to it.
inline constexpr int kIndia = 1;
inline constexpr int kNepal = 2;
inline constexpr int kEngland = 4;
inline constexpr int kNowhere = 7;

class EditorTest : public DbFixture {
  protected:
    void SetUp() override {
        DbFixture::SetUp();
        db.emplace(BuildPlaces(), PlacesSchema());
        countries.emplace(db->OpenRecordset(QString::fromLatin1(kCountriesTable)));
        places.emplace(db->OpenRecordset(QString::fromLatin1(kPlacesTable)));
        countries->AddNew();
        countries->SetValue(QStringLiteral("Country ID"), kNowhere);
        countries->SetValue(QStringLiteral("Country"), QStringLiteral("Nowhere Land"));
        countries->SetValue(QStringLiteral("Zone"), QStringLiteral("15W00"));
        countries->Update();
    }

    // Shows the editor and waits until it can take the focus.
    static void ShowAndActivate(QWidget& editor) {
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    }

    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Gives the box the focus (which selects its text) and types over it.
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(box, text);
        }
    }

    static std::vector<QString> Texts(std::initializer_list<QLineEdit*> boxes) {
        std::vector<QString> texts;
        for (const QLineEdit* box : boxes) texts.push_back(box->text());
        return texts;
    }

    // One column of the rows a query returns, read on the editor's own connection.
    std::vector<QString> Column(const QString& sql, const QVariantMap& params = {}) {
        QueryRecordset rows = db->OpenRecordset(sql, params);
        std::vector<QString> values;
        for (; !rows.Eof(); rows.MoveNext()) values.push_back(rows.Text(rows.ColumnNames()[0]));
        return values;
    }

    // "PlaceName Latitude Longitude" of every place of a zone, by name.
    std::vector<QString> StoredPlaces(int zone) {
        return Column(QStringLiteral("SELECT \"PlaceName\" || ' ' || \"Latitude\" || ' ' || "
                                     "\"Longitude\" FROM \"Places\" WHERE \"Country ID\" = :zone "
                                     "ORDER BY \"PlaceName\", \"Place ID\""),
                      {{QStringLiteral(":zone"), zone}});
    }

    // "Country Zone" of every zone, by name.
    std::vector<QString> StoredZones() {
        return Column(QStringLiteral(
            "SELECT \"Country\" || ' ' || \"Zone\" FROM \"Countries\" ORDER BY \"Country\""));
    }

    ScriptedDialogs dialogs;
    std::optional<Database> db;
    std::optional<TableRecordset> countries;
    std::optional<TableRecordset> places;
};

inline const QString kSaveChanges = QStringLiteral("Save Changes?");

}  // namespace ostrel
