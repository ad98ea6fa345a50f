// The preview window: one report page at a time at design size, a page list, a year list for
// the annual-chart pages, and a button that prints the page on view.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "report/DrawingSurface.h"
#include "report/PageList.h"
#include "report/PageRenderers.h"
#include "report/PreviewSurface.h"
#include "report/ReportContext.h"
#include "shell/RunPrinter.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace ostrel {

class UserDialogs;

// Layout values are twips (1440 per inch), shown at the window's logical dpi.
class PreviewWindow : public QDialog, public PageList {
    Q_OBJECT
  public:
    static constexpr int kDesignWidth = 8535;  // client area at opening, twips
    static constexpr int kDesignHeight = 6390;

    // Draws with the context and renderers, reads the codes of the page list from pageCodes;
    // all four must outlive the window. Messages go through dialogs.
    PreviewWindow(ReportContext& context, const PageRenderers& renderers,
                  const PageCodes& pageCodes, UserDialogs& dialogs, QWidget* parent = nullptr,
                  RunPrinterOpener openPrinter = nullptr);
    ~PreviewWindow() override;

    // The page list. Making a row current draws its page.
    void Clear() override;
    void AddRow(const QString& title) override;
    int RowCount() const override;
    void MarkRowSelected(int) override {}
    void MakeRowCurrent(int row) override;

    // The year list. Making a year current sets VarshphalYear and redraws.
    void ClearYears();
    void AddYear(const QString& year);
    int YearCount() const;
    void MakeYearCurrent(int index);

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // Modal over the owner given at construction; returns when the window closes.
    int ShowModal() { return exec(); }

    // The picture drawn so far.
    const QImage& PageImage() const { return surface_.Image(); }

  public slots:
    // The slots of the controls, run by the widgets and callable directly.
    void showPage();  // draws the page of the chosen row
    void showYear();  // sets VarshphalYear from the chosen year and redraws
    void printPage();
    void scrollHorizontally();
    void scrollVertically();
    // Places the controls and the page view in the window and sets the bars' ranges.
    void layoutWindow();

  public:
    QWidget* pageViewport = nullptr;  // the viewport that clips the page picture
    QWidget* pagePicture = nullptr;   // the page picture inside the viewport
    QScrollBar* verticalScroll = nullptr;
    QScrollBar* horizontalScroll = nullptr;
    QGroupBox* optionsFrame = nullptr;
    QLabel* pageLabel = nullptr;  // "Page"
    QComboBox* pageCombo = nullptr;
    QLabel* yearLabel = nullptr;  // "Varshphal year"
    QComboBox* yearCombo = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* closeButton = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Labels and combos inside the frame, fitted to their texts.
    void PlaceOptions();
    int Px(double twips) const;
    double Tw(int pixels) const;
    // Places the widget by its edges in twips, none of its sizes below 0.
    void Place(QWidget* widget, double left, double top, double width, double height) const;
    // The page code of the chosen row; empty when no row is chosen.
    QString ChosenCode() const;
    // Runs a drawing, showing what a renderer throws instead of letting it end the program.
    void Guarded(const std::function<void()>& draw);

    ReportContext& context_;
    const PageRenderers& renderers_;
    const PageCodes& pageCodes_;
    UserDialogs& dialogs_;
    RunPrinterOpener openPrinter_;
    double dpi_;      // logical dots per inch of the layout
    int pictureDpi_;  // pixels per inch of the page picture (the screen's own pixels)
    PreviewSurface surface_;
    // Where the picture's top-left corner sits in the viewport, twips (0 or negative).
    double picLeft_ = 0;
    double picTop_ = 0;
    double buttonWidth_ = 0;  // twips, the design width or what the caption needs
};

}  // namespace ostrel
