// What the two places-database editors share: the name box, the search box, the button row,
// the "Save Changes?" question before a change is left, the search, Enter moving through the
// boxes, and the adding and showing states. Each editor supplies its own boxes, change test,
// save, search seek and moves. Layout values are twips (1440 per inch) at the window's dpi.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "db/TableRecordset.h"
#include "report/UserDialogs.h"
#include "shell/AngleText.h"

class QLabel;
class QPushButton;

namespace ostrel {

class EntryLineEdit;

class RecordEditor : public QDialog {
    Q_OBJECT
  public:
    // Modal over the owner; returns when the window closes.
    int ShowModal() { return exec(); }

    bool Loading() const { return loading_; }
    bool Adding() const { return adding_; }  // the boxes hold a record not yet stored
    bool Saved() const { return saved_; }    // a save ran since the window opened

    enum class RecordMove { Top = 1, Next, Previous, Bottom };
    QPushButton* moveButton(RecordMove move) const;

  public slots:
    // "Save Changes?" before Add, then the boxes cleared for a new record.
    void addRecord();
    // "Save Changes?" before the search, then a seek from the search text.
    void find();
    void showTop() { moveRecord(RecordMove::Top); }
    void showNext() { moveRecord(RecordMove::Next); }
    void showPrevious() { moveRecord(RecordMove::Previous); }
    void showBottom() { moveRecord(RecordMove::Bottom); }
    virtual void deleteRecord() = 0;

  public:
    // "Save Changes?" before the move, then the record the move reaches.
    virtual void moveRecord(RecordMove move) = 0;
    // Shows the current record in the boxes when it is one this editor works on.
    virtual void showRecord() = 0;

    QLabel* nameLabel = nullptr;
    EntryLineEdit* nameEdit = nullptr;
    QPushButton* findButton = nullptr;
    EntryLineEdit* searchEdit = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* topButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* bottomButton = nullptr;
    QPushButton* deleteButton = nullptr;

  protected:
    struct Layout {
        QRect nameLabel;
        QRect City;
        QRect Find;
        QRect Search;
        int ButtonRowTop = 0;
    };
    enum class SaveStep { GoOn, Saved, Stop };

    RecordEditor(TableRecordset& records, UserDialogs& dialogs, const QString& objectName,
                 QWidget* parent);

    // The boxes and buttons every editor has; the editor's own boxes come after.
    void BuildCommon(const char* label1, const Layout& layout);
    // Fixed client size; Enter moves through order and runs the search in searchEdit.
    void FinishForm(int clientWidthTw, int clientHeightTw, const QList<QWidget*>& enterOrder);
    QRect Twips(int left, int top, int width, int height) const;
    QLabel* Caption(const char* text, const QRect& geometry);
    EntryLineEdit* Box(const QString& name, int maxLength, const QRect& geometry);

    // An angle's three boxes: degrees, minutes, letter.
    using AngleBoxes = std::array<EntryLineEdit*, 3>;
    static AngleFields Fields(const AngleBoxes& boxes);
    static void ShowFields(const AngleBoxes& boxes, const AngleFields& fields);
    // Keeps the letter box on one of its two letters (ForcedLetter).
    static void KeepLetter(EntryLineEdit* box, QChar defaultLetter, QChar otherLetter);

    // Whether the current record is one this editor works on (and may change).
    virtual bool OnRecord() const = 0;
    virtual bool NeedsSave() = 0;
    // Why the boxes cannot be stored, or empty.
    virtual QString SaveProblem() const = 0;
    // Adds or changes the record from the boxes (throws DbError).
    virtual void StoreRecord() = 0;
    // Seeks from the search text; true when it found a record of this editor's.
    virtual bool SeekSearchText(const QString& text) = 0;
    // Empties the boxes as Add does.
    virtual void ClearFields() = 0;
    // Whether every name, degree and minute box is empty.
    virtual bool NothingTyped() const = 0;

    // The change test and, when changed, the question. Yes stores the boxes: a save that fails
    // says why and stops the button's action, so that the typing stays for correcting.
    SaveStep AskToSave();
    bool Save();
    // The record shown and the adding state left, when the current record is one of ours;
    // otherwise the boxes and the state stay.
    void ShowCurrent();
    void StartAdding();
    std::optional<RecordBookmark> Remember() const;
    void ReturnTo(const std::optional<RecordBookmark>& position);
    MessageAnswer Tell(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                       MessageIcon icon = MessageIcon::None);
    // Runs a handler; a database failure is told instead of ending the program.
    void Guarded(const std::function<void()>& handler);

    TableRecordset& records_;
    UserDialogs& dialogs_;
    bool loading_ = false;
    bool adding_ = false;
    bool saved_ = false;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    double dpi_ = 96;
    bool centred_ = false;
    QList<QWidget*> enterOrder_;
};

}  // namespace ostrel
