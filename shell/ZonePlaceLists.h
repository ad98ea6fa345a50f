// The chained zone and place lists of each person in the main window: the zone list shows every
// row of "Countries", the place list the places of the chosen zone; choosing a place shows its
// coordinates. A list's bound value is the id of the row whose text the box shows.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QComboBox;
class QStandardItemModel;

namespace ostrel {

class Database;
class TableRecordset;
class UserDialogs;
class MainWindow;

class ZonePlaceLists : public QObject {
  public:
    // placesDb: the places database the list queries run on; placesRs and countriesRs: its
    // shared "Places" and "Countries" recordsets. All must outlive the lists.
    ZonePlaceLists(MainWindow& window, Database& placesDb, TableRecordset& placesRs,
                   TableRecordset& countriesRs, UserDialogs& dialogs);

    // Fills both zone lists from the zone query; no zone is chosen by it.
    void LoadZones();

    // "Country ID" or "Place ID" of the row the box shows, as text; empty when its text names
    // no row of its list.
    QString BoundZone(int person) const;
    QString BoundPlace(int person) const;

    // Shows the row of that text (the first, when several have it); a text that names no row
    // stays in the box with nothing chosen. Choosing a zone reloads its places.
    void SetZoneText(int person, const QString& text);
    void SetPlaceText(int person, const QString& text);

    // Chooses the zone or place whose id is given, as text. A zone chosen so reloads its places
    // even when it was chosen already; an id of no row leaves the box empty with nothing chosen
    // (for a zone, the place list empty too). The coordinates are left as they are.
    void SetBoundZone(int person, const QString& id);
    void SetBoundPlace(int person, const QString& id);

    // Reloads the places of the person's chosen zone and shows the first of them.
    void ZoneChanged(int person);
    // The places of a zone by its id as text; an id that is not a whole number selects none
    // and leaves both the list and the box empty.
    void LoadPlaces(int person, const QString& zoneId);
    // Shows the chosen place's latitude and longitude; a place that is no longer in the table
    // leaves the text as it was.
    void PlaceChosen(int person);

    // After an editor changed the tables: chooses the zone of that id again (its text as stored
    // now), reloads its places and chooses the place of that id while it still exists, else the
    // zone's first place, and shows the coordinates of the place chosen (none: empty).
    void Rechoose(int person, const QString& zoneId, const QString& placeId);

    // The "*" button: positions the shared "Countries" recordset on the chosen zone, opens the
    // places editor and then chooses the same zone and place again (Rechoose). Without an editor
    // it does nothing more.
    void EditPlaces(int person);
    std::function<void(int person)> ShowPlacesEditor;

  private:
    void Wire(int person);
    static QString BoundValue(const QComboBox* box);
    static int RowOfText(const QComboBox* box, const QString& text);
    static int RowOfId(const QComboBox* box, const QString& id);
    static void ShowText(QComboBox* box, const QString& text);

    MainWindow& window_;
    Database& placesDb_;
    TableRecordset& placesRs_;
    TableRecordset& countriesRs_;
    UserDialogs& dialogs_;
    QStandardItemModel* zones_ = nullptr;  // shared by both zone lists
    std::array<QStandardItemModel*, 2> places_{};
};

}  // namespace ostrel
