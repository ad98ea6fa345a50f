// Checks of a whole window as the user reads it: every mnemonic unique, every caption whole and
// clear of the other controls, and an offscreen picture of it for a look.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <string>
#include <vector>

namespace ostrel {

// The letter after a single "&", lower case; none: a null character.
inline QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

// The widget and every parent up to the window are shown.
inline bool Showing(const QWidget* w) {
    return w->isVisibleTo(w->window()) && w->isVisible();
}

// "key: first text / second text" for each mnemonic that two controls of the window share.
inline std::vector<std::string> SharedMnemonics(QWidget& window) {
    QMap<QChar, QString> owners;
    std::vector<std::string> shared;
    auto add = [&](const QString& text) {
        const QChar key = MnemonicOf(text);
        if (key.isNull()) return;
        if (owners.contains(key))
            shared.push_back(
                QStringLiteral("%1: %2 / %3").arg(key, owners[key], text).toStdString());
        else
            owners.insert(key, text);
    };
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        for (const QAction* a : main->menuBar()->actions())
            if (a->isVisible()) add(a->text());
    }
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (Showing(b)) add(b->text());
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (Showing(l) && l->buddy()) add(l->text());
    for (const QGroupBox* g : window.findChildren<QGroupBox*>())
        if (Showing(g)) add(g->title());
    for (const QTabBar* t : window.findChildren<QTabBar*>()) {
        if (!Showing(t)) continue;
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i)) add(t->tabText(i));
    }
    return shared;
}

// A control the user reads or works: not a container and not a toolkit's inner part of one.
inline bool IsControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           w->inherits("QLineEdit") || w->inherits("QComboBox") ||
           w->inherits("QAbstractSpinBox") || w->inherits("QAbstractScrollArea") ||
           qobject_cast<const QTabBar*>(w) || w->inherits("QAbstractSlider");
}

inline bool InsideControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (IsControl(p)) return true;
    return false;
}

// Each caption that is cut (its text wider or taller than its place) or that covers another
// control, named by object name and text.
inline std::vector<std::string> CutOrCoveringCaptions(QWidget& window) {
    std::vector<std::string> faults;
    auto name = [](const QWidget* w, const QString& text) {
        return (w->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"')).toStdString();
    };
    auto plain = [](QString text) {
        return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    };
    std::vector<const QWidget*> controls;
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (Showing(w) && IsControl(w) && !InsideControl(w, &window)) controls.push_back(w);
    auto onWindow = [&window](const QWidget* w) {
        return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
    };
    for (const QWidget* w : controls) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
            const QRect room = label->contentsRect();
            const bool cut =
                label->wordWrap()
                    ? label->heightForWidth(room.width()) > room.height() + 1
                    : label->fontMetrics().horizontalAdvance(plain(label->text())) > room.width() ||
                          label->fontMetrics().height() > room.height() + 2;
            if (cut) faults.push_back("cut: " + name(label, label->text()));
            for (const QWidget* other : controls) {
                if (other == label || other->isAncestorOf(label) || label->isAncestorOf(other))
                    continue;
                if (onWindow(label).intersects(onWindow(other)))
                    faults.push_back("covers " + other->objectName().toStdString() + ": " +
                                     name(label, label->text()));
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            const bool box =
                qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
            // A push button as tall as two lines may wrap its text.
            const QFontMetrics metrics = button->fontMetrics();
            const QRect room = button->rect().adjusted(2, 0, -2, 0);
            const bool wraps = room.height() >= 2 * metrics.lineSpacing();
            const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000),
                                                      wraps ? Qt::TextWordWrap : Qt::TextSingleLine,
                                                      plain(button->text()));
            const int neededWidth = box ? button->sizeHint().width() : needed.width();
            if (neededWidth > (box ? button->width() : room.width()) ||
                (!box && needed.height() > room.height()))
                faults.push_back("cut: " + name(button, button->text()) +
                                 QStringLiteral(" needs %1 of %2")
                                     .arg(neededWidth)
                                     .arg(button->width())
                                     .toStdString());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->fontMetrics().horizontalAdvance(plain(tabs->tabText(i))) >
                    tabs->tabRect(i).width())
                    faults.push_back("cut: " + name(tabs, tabs->tabText(i)));
            }
        }
    }
    for (const QGroupBox* g : window.findChildren<QGroupBox*>()) {
        if (!Showing(g) || g->title().isEmpty()) continue;
        if (g->fontMetrics().horizontalAdvance(plain(g->title())) + 16 > g->width())
            faults.push_back("cut: " + name(g, g->title()));
    }
    return faults;
}

// The window's picture, saved to OSTREL_SCREENSHOT_DIR when that is set.
inline bool GrabWindow(QWidget& window, const QString& fileName) {
    const QPixmap picture = window.grab();
    if (picture.isNull()) return false;
    const QString dir = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
    return dir.isEmpty() || picture.save(QDir(dir).filePath(fileName));
}

}  // namespace ostrel
