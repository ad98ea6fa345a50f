// The places editor: shows, adds, changes, finds and deletes the places of one time zone on the
// shared "Places" recordset, whose current record and index it shares with the main window.
// The zone is the current record of the shared "Countries" recordset when the editor opens.
#pragma once

#include <array>
#include <optional>

#include "shell/RecordEditor.h"

namespace ostrel {

class PlacesEditor : public RecordEditor {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 5175;  // twips
    static constexpr int kClientHeight = 2505;

    // Both recordsets must outlive the editor; messages go through dialogs.
    PlacesEditor(TableRecordset& placesRs, TableRecordset& countriesRs, UserDialogs& dialogs,
                 QWidget* parent = nullptr);

    void showRecord() override;
    void moveRecord(RecordMove move) override;
    void deleteRecord() override;

  public slots:
    // The letter boxes keep "N" or "S", "E" or "W".
    void keepLatitudeLetter();
    void keepLongitudeLetter();

  public:
    // The change test asked before Add, Find and every move.
    bool PlaceNeedsSave();
    // Stores the boxes as a new place of the zone (adding) or into the current one.
    bool SavePlace() { return Save(); }

    QLabel* latitudeLabel = nullptr;                 // "Latitude"
    QLabel* longitudeLabel = nullptr;                // "Logitude"
    std::array<EntryLineEdit*, 3> latitudeEdits{};   // degrees, minutes, letter
    std::array<EntryLineEdit*, 3> longitudeEdits{};  // degrees, minutes, letter

  private:
    // Puts the recordset on the zone's first place, or starts adding when it has none.
    void load();
    bool OnRecord() const override;
    bool NeedsSave() override { return PlaceNeedsSave(); }
    QString SaveProblem() const override;
    void StoreRecord() override;
    bool SeekSearchText(const QString& text) override;
    void ClearFields() override;
    bool NothingTyped() const override;

    QString LatitudeText() const;
    QString LongitudeText() const;
    void SeekFirstOfZone();
    void SeekLastOfZone();

    TableRecordset& countries_;
    std::optional<qlonglong> zoneId_;  // "Country ID" of the zone; none when no zone was chosen
};

}  // namespace ostrel
