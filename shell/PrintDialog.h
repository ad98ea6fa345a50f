// The print dialog: the pages of the report as a check list, the paper settings, and the print
// run that sends the ticked pages to the printer.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "report/PageList.h"
#include "report/PageRenderers.h"
#include "report/ReportContext.h"
#include "shell/RunPrinter.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace ostrel {

class UserDialogs;

// The program's settings section, by key, as the dialog reads it when it opens and writes it
// when it prints.
struct PrintSettingsStore {
    std::function<QString(const QString& key, const QString& fallback)> Read;
    std::function<void(const QString& key, const QString& value)> Save;
};

// What the dialog works on; the references must outlive it.
struct PrintDialogScope {
    ReportContext& Context;  // geometry, frame and run state; Birth gives the node choice
    const PageRenderers& Renderers;
    const PageCodes& Codes;  // cell i: the code of row i of the list
    UserDialogs& Dialogs;
    PrintSettingsStore Settings;
    // The main window's first annual-chart year and number of years, read as the run reaches
    // the annual-chart row.
    std::function<QString()> FirstYearText;
    std::function<QString()> YearsText;
    RunPrinterOpener OpenPrinter;  // unset: OpenDefaultRunPrinter
    // The program folder, which holds the page module files and the border list; empty: none,
    // so both lists stay empty and nothing can be saved.
    QString ProgramDir;
};

// Layout values are twips (1440 per inch), shown at the window's logical dpi. The page modules
// of the current mode and the border list are read from the program folder when it loads; a
// change to either is written at once.
class PrintDialog : public QDialog, public PageList {
    Q_OBJECT
  public:
    static constexpr int kDesignWidth = 7935;  // client area, twips
    static constexpr int kDesignHeight = 6780;

    // Loads the dialog: margins, footer top, border flag and paper type from the program state
    // and the settings.
    explicit PrintDialog(PrintDialogScope scope, QWidget* parent = nullptr);
    ~PrintDialog() override;

    // The page list: a ticked row is selected for printing.
    void Clear() override;
    void AddRow(const QString& title) override;
    int RowCount() const override;
    void MarkRowSelected(int row) override;
    void MakeRowCurrent(int row) override;

    bool RowSelected(int row) const;
    void SetRowSelected(int row, bool selected);
    int CurrentRow() const;

    // Modal over the owner given at construction; returns when the dialog closes.
    int ShowModal() { return exec(); }

    // What the rows of the page list's menu do.
    enum class PageSelection { All, None, Invert };

  public slots:
    // The slots of the controls, run by the widgets and callable directly.
    void showTab();
    void showSelectedPages();
    void selectPages(PageSelection how);
    void checkFooterTop();
    void checkLeftMargin();
    void checkTopMargin();
    void printPages();
    void saveModule();   // saves the ticked rows as a new module
    void applyModule();  // applies the chosen module
    void renameModule();
    void deleteChosen();  // a border on the paper tab, else a module
    void showBorder();
    void importBorder();  // imports a border picture

  public:
    // A press on a list: the right button opens the list's menu.
    void openPageMenu(Qt::MouseButton button, const QPoint& globalPos);
    void openModuleMenu(Qt::MouseButton button, const QPoint& globalPos);
    void openBorderMenu(Qt::MouseButton button, const QPoint& globalPos);
    // Rewrites the border list file from the rows of borderList; false, after a message, when
    // the file could not be written.
    bool rewriteBorderList();

    // The row the user chose in a list (current and selected); -1 none.
    static int ChosenRow(const QListWidget* list);

    QTabBar* tabs = nullptr;
    QGroupBox* pagesGroup = nullptr;
    QListWidget* pageList = nullptr;
    QLabel* selectedPagesLabel = nullptr;  // "Pages Selected"
    QPlainTextEdit* selectedPages = nullptr;
    QPushButton* saveModuleButton = nullptr;
    std::array<QFrame*, 2> separatorLines{};  // the dark and the white line of a sunken separator
    QGroupBox* modulesGroup = nullptr;
    QListWidget* moduleList = nullptr;
    QGroupBox* paperGroup = nullptr;
    QGroupBox* borderGroup = nullptr;
    QListWidget* borderList = nullptr;
    QLabel* borderPreview = nullptr;
    QCheckBox* printBorderCheck = nullptr;
    QPushButton* importBorderButton = nullptr;  // "&Import"
    QGroupBox* marginsGroup = nullptr;
    QLabel* leftMarginLabel = nullptr;  // "Left"
    QLineEdit* leftMarginEdit = nullptr;
    QLabel* topMarginLabel = nullptr;  // "Top"
    QLineEdit* topMarginEdit = nullptr;
    QLabel* footerTopLabel = nullptr;  // "Footer Top"
    QLineEdit* footerTopEdit = nullptr;
    QGroupBox* paperTypeGroup = nullptr;
    std::array<QRadioButton*, 3> paperTypeButtons{};  // Pre-Printed, A4, Printer Default
    QPushButton* printButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QMenu* itemMenu = nullptr;
    QAction* renameAction = nullptr;
    QAction* deleteAction = nullptr;
    QMenu* pageSelectionMenu = nullptr;
    std::array<QAction*, 3> selectionActions{};

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildPageTab();
    void BuildPaperTab();
    void BuildButtons();
    void load();
    void LoadModules();
    void LoadBorders();
    QString ModuleFile() const;
    QString BorderFilePath() const;
    // Rewrites the module file with record row renamed, or left out when newName is unset.
    bool RewriteModule(int row, const std::optional<QString>& newName);
    void TellFileError(const QString& path, const QString& why, bool reading);
    void ShowMessage(const QString& text);
    QRect Twips(int left, int top, int width, int height) const;
    QString ReadSetting(const QString& key, const QString& fallback) const;
    void SaveSetting(const QString& key, const QString& value) const;
    // Prints the pages of one row of the list.
    void PrintRow(DrawingSurface& printer, const QString& code);

    PrintDialogScope s_;
    double dpi_;
    bool moduleApplied_ = false;  // the press of the click under way chose and applied a module
};

}  // namespace ostrel
