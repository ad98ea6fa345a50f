// The time-zone editor: shows, adds, changes, finds and deletes the rows of "Countries" (a zone
// or country name and the standard meridian of its zone time) on the shared recordset, browsing
// the whole table in name order.
#pragma once

#include <QString>
#include <array>

#include "shell/RecordEditor.h"

namespace ostrel {

struct ZoneEditorScope {
    TableRecordset& CountriesRs;
    UserDialogs& Dialogs;
    QString StartZone;  // the zone start-up seeks: never deleted or renamed
};

class TimeZonesEditor : public RecordEditor {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 5175;  // twips
    static constexpr int kClientHeight = 2190;

    // Everything in the scope must outlive the editor.
    explicit TimeZonesEditor(ZoneEditorScope scope, QWidget* parent = nullptr);

    void showRecord() override;
    void moveRecord(RecordMove move) override;
    void deleteRecord() override;

  public slots:
    // The letter box keeps "E" or "W".
    void keepLongitudeLetter();

  public:
    // The change test asked before Add, Find and every move; while adding, a name that is
    // already a zone shows that zone and answers no change.
    bool ZoneNeedsSave();
    bool SaveZone() { return Save(); }

    QLabel* longitudeLabel = nullptr;                // "Longitude"
    std::array<EntryLineEdit*, 3> longitudeEdits{};  // meridian degrees, minutes, letter

  private:
    // Puts the recordset on its index "Country" and shows the first row.
    void load();
    bool OnRecord() const override;
    bool NeedsSave() override { return ZoneNeedsSave(); }
    QString SaveProblem() const override;
    void StoreRecord() override;
    bool SeekSearchText(const QString& text) override;
    void ClearFields() override;
    bool NothingTyped() const override;

    QString ZoneText() const;
    bool IsStartZone() const;

    ZoneEditorScope s_;
};

}  // namespace ostrel
