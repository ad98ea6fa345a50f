#include "shell/RecordEditor.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "db/DbError.h"
#include "report/Twips.h"
#include "shell/DesignFont.h"
#include "shell/EntryLineEdit.h"

namespace ostrel {

namespace {

constexpr int kButtonLefts[6] = {105, 945, 1785, 2625, 3465, 4305};
constexpr int kButtonWidth = 750;
constexpr int kButtonHeight = 375;

}  // namespace

RecordEditor::RecordEditor(TableRecordset& records, UserDialogs& dialogs, const QString& objectName,
                           QWidget* parent)
    : QDialog(parent), records_(records), dialogs_(dialogs) {
    setObjectName(objectName);
    // A small fixed tool window: no task-bar entry, no resizing.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dpi_ = UseDesignFont(*this);
}

QRect RecordEditor::Twips(int left, int top, int width, int height) const {
    return TwipRect(left, top, width, height, dpi_);
}

QLabel* RecordEditor::Caption(const char* text, const QRect& geometry) {
    auto* label = new QLabel(QString::fromLatin1(text), this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(geometry);
    return label;
}

EntryLineEdit* RecordEditor::Box(const QString& name, int maxLength, const QRect& geometry) {
    auto* box = new EntryLineEdit(true, this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setGeometry(geometry);
    box->installEventFilter(this);
    return box;
}

AngleFields RecordEditor::Fields(const AngleBoxes& boxes) {
    return {boxes[0]->text(), boxes[1]->text(), boxes[2]->text()};
}

void RecordEditor::ShowFields(const AngleBoxes& boxes, const AngleFields& fields) {
    boxes[0]->setText(fields.Degrees);
    boxes[1]->setText(fields.Minutes);
    boxes[2]->setText(fields.Letter);
}

void RecordEditor::KeepLetter(EntryLineEdit* box, QChar defaultLetter, QChar otherLetter) {
    const QString letter = ForcedLetter(box->text(), defaultLetter, otherLetter);
    if (letter != box->text()) box->setText(letter);
}

void RecordEditor::BuildCommon(const char* label1, const Layout& layout) {
    nameLabel = Caption(label1, layout.nameLabel);
    nameLabel->setObjectName(QStringLiteral("Label1"));
    nameEdit = Box(QStringLiteral("txtCity"), 30, layout.City);

    auto button = [this, &layout](const char* name, const char* text, int slot) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(Twips(kButtonLefts[slot], layout.ButtonRowTop, kButtonWidth, kButtonHeight));
        return b;
    };
    findButton = new QPushButton(QStringLiteral("&Find"), this);
    findButton->setObjectName(QStringLiteral("cmdFind"));
    findButton->setGeometry(layout.Find);
    searchEdit = Box(QStringLiteral("txtSearch"), 15, layout.Search);

    addButton = button("cmdAdd", "&Add", 0);
    topButton = button("cmdMove_1", "&Top", 1);
    previousButton = button("cmdMove_3", "&Previous", 2);
    nextButton = button("cmdMove_2", "&Next", 3);
    bottomButton = button("cmdMove_4", "&Bottom", 4);
    deleteButton = button("cmdDelete", "&Delete", 5);

    connect(findButton, &QPushButton::clicked, this, &RecordEditor::find);
    connect(addButton, &QPushButton::clicked, this, &RecordEditor::addRecord);
    connect(topButton, &QPushButton::clicked, this, &RecordEditor::showTop);
    connect(nextButton, &QPushButton::clicked, this, &RecordEditor::showNext);
    connect(previousButton, &QPushButton::clicked, this, &RecordEditor::showPrevious);
    connect(bottomButton, &QPushButton::clicked, this, &RecordEditor::showBottom);
    connect(deleteButton, &QPushButton::clicked, this, &RecordEditor::deleteRecord);
}

QPushButton* RecordEditor::moveButton(RecordMove move) const {
    switch (move) {
        case RecordMove::Top:
            return topButton;
        case RecordMove::Next:
            return nextButton;
        case RecordMove::Previous:
            return previousButton;
        case RecordMove::Bottom:
            return bottomButton;
    }
    return nullptr;
}

void RecordEditor::FinishForm(int clientWidthTw, int clientHeightTw,
                              const QList<QWidget*>& enterOrder) {
    enterOrder_ = enterOrder;
    QList<QWidget*> tabOrder = enterOrder;
    tabOrder << searchEdit << findButton << addButton << topButton << previousButton << nextButton
             << bottomButton << deleteButton;
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i], tabOrder[i + 1]);
    }
    setFixedSize(TwipsToPixels(clientWidthTw, dpi_), TwipsToPixels(clientHeightTw, dpi_));
}

MessageAnswer RecordEditor::Tell(const QString& text, MessageButtons buttons, MessageIcon icon) {
    return dialogs_.Message(QString::fromLatin1(kProgramTitle), text, buttons, icon);
}

void RecordEditor::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const DbError& error) {
        Tell(QString::fromStdString(error.what()), MessageButtons::Ok, MessageIcon::Critical);
    }
}

std::optional<RecordBookmark> RecordEditor::Remember() const {
    if (!records_.HasCurrent()) return std::nullopt;
    return records_.Bookmark();
}

void RecordEditor::ReturnTo(const std::optional<RecordBookmark>& position) {
    if (position) records_.Move(0, *position);
}

void RecordEditor::ShowCurrent() {
    if (!OnRecord()) return;
    showRecord();
    adding_ = false;
}

void RecordEditor::StartAdding() {
    ClearFields();
    nameEdit->setFocus(Qt::OtherFocusReason);
    adding_ = true;
}

bool RecordEditor::Save() {
    const QString problem = SaveProblem();
    if (!problem.isEmpty()) {
        Tell(problem, MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    try {
        StoreRecord();
    } catch (const DbError& error) {
        records_.CancelUpdate();
        Tell(QStringLiteral("The changes could not be saved: ") +
                 QString::fromStdString(error.what()),
             MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    // The stored record becomes the current one, so that what the boxes show is what a later
    // change test compares with and a later save edits.
    records_.Move(0, records_.LastModified());
    adding_ = false;
    saved_ = true;
    return true;
}

RecordEditor::SaveStep RecordEditor::AskToSave() {
    if (!NeedsSave()) return SaveStep::GoOn;
    switch (Tell(QStringLiteral("Save Changes?"), MessageButtons::YesNoCancel)) {
        case MessageAnswer::Yes:
            return Save() ? SaveStep::Saved : SaveStep::Stop;
        case MessageAnswer::No:
            return SaveStep::GoOn;
        default:
            return SaveStep::Stop;
    }
}

void RecordEditor::addRecord() {
    Guarded([this] {
        if (AskToSave() == SaveStep::Stop) return;
        StartAdding();
    });
}

void RecordEditor::find() {
    Guarded([this] {
        if (AskToSave() == SaveStep::Stop) return;
        const QString text = searchEdit->text();
        if (text.isEmpty()) {
            Tell(QStringLiteral("Error:Nothing to search for!"), MessageButtons::Ok,
                 MessageIcon::Exclamation);
            return;
        }
        const std::optional<RecordBookmark> position = Remember();
        if (!SeekSearchText(text)) {
            // The boxes keep what they hold: an answer of No leaves the typing on view.
            ReturnTo(position);
            Tell(QStringLiteral("Search failed!"), MessageButtons::Ok, MessageIcon::Exclamation);
            return;
        }
        ShowCurrent();
    });
}

bool RecordEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (watched == searchEdit) {
                find();
                nameEdit->setFocus(Qt::TabFocusReason);
                return true;
            }
            const qsizetype i = enterOrder_.indexOf(static_cast<QWidget*>(watched));
            if (i >= 0) {
                QWidget* next = i + 1 < enterOrder_.size() ? enterOrder_[i + 1] : searchEdit;
                next->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RecordEditor::keyPressEvent(QKeyEvent* event) {
    // Escape would close the window past the question; only the close box closes it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RecordEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_) return;
    centred_ = true;
    if (const QWidget* owner = parentWidget()) {
        const QWidget* window = owner->window();
        move(window->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    }
}

void RecordEditor::closeEvent(QCloseEvent* event) {
    bool close = true;
    // A change is asked about before it is dropped; a new record with nothing typed is not.
    if (!(adding_ && NothingTyped())) {
        Guarded([this, &close] { close = AskToSave() != SaveStep::Stop; });
    }
    if (!close) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace ostrel
