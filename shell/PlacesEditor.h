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

    // Puts the recordset on the zone's first place, or starts adding when it has none.
    void Form_Load();
    void updateform() override;
    void cmdMove_Click(int index) override;
    void cmdDelete_Click() override;
    // The letter box (2) keeps "N" or "S", "E" or "W".
    void txtLatitude_Change(int index);
    void txtLongitude_Change(int index);

    // The change test asked before Add, Find and every move.
    bool PlaceNeedsSave();
    // Stores the boxes as a new place of the zone (adding) or into the current one.
    bool SavePlace() { return Save(); }

    QLabel* Label2 = nullptr;                      // "Latitude"
    QLabel* Label3 = nullptr;                      // "Logitude"
    std::array<EntryLineEdit*, 3> txtLatitude{};   // degrees, minutes, letter
    std::array<EntryLineEdit*, 3> txtLongitude{};  // degrees, minutes, letter

  private:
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
