#include "shell/ZonePlaceLists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "db/Database.h"
#include "db/DbError.h"
#include "db/PlacesDatabase.h"
#include "report/UserDialogs.h"
#include "shell/MainWindow.h"

namespace ostrel {

namespace {

constexpr int kIdRole = Qt::UserRole;

// An editable box whose typed text narrows a pop-up of the rows that contain it.
void MakeSearchable(QComboBox* box, QStandardItemModel* model) {
    box->setModel(model);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The box has a fixed size; measuring thousands of names for a size hint would be wasted.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* list = qobject_cast<QListView*>(box->view())) list->setUniformItemSizes(true);
    auto* completer = new QCompleter(model, box);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(12);
    if (auto* list = qobject_cast<QListView*>(completer->popup())) list->setUniformItemSizes(true);
    box->setCompleter(completer);
}

// Replaces every row of the model at once, so that views see one insertion.
void ReplaceRows(QStandardItemModel* model, QList<QStandardItem*> rows) {
    model->removeRows(0, model->rowCount());
    if (!rows.isEmpty()) model->invisibleRootItem()->appendRows(rows);
}

// The width the box's drop-down list needs to open as wide as its longest row, even where the
// box is narrower.
int ListWidth(const QComboBox* box) {
    const QAbstractItemView* view = box->view();
    std::vector<QString> names;
    names.reserve(static_cast<std::size_t>(box->count()));
    for (int row = 0; row < box->count(); ++row) names.push_back(box->itemText(row));
    // Measuring each of thousands of names would slow every reload: the widest is looked for
    // among the names longest in characters.
    constexpr std::ptrdiff_t kMeasured = 48;
    auto longer = [](const QString& a, const QString& b) { return a.size() > b.size(); };
    if (std::ssize(names) > kMeasured)
        std::nth_element(names.begin(), names.begin() + kMeasured, names.end(), longer);
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (std::ptrdiff_t i = 0; i < std::min(kMeasured, std::ssize(names)); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(names[static_cast<std::size_t>(i)]));
    // The list's frame, its scroll bar and the margins of an item.
    const int extra = 2 * view->frameWidth() +
                      view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) +
                      4 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) +
                      8;
    return widest + extra;
}

QStandardItem* ListRow(const QString& text, const QString& id) {
    auto* item = new QStandardItem(text);
    item->setData(id, kIdRole);
    item->setEditable(false);
    return item;
}

}  // namespace

ZonePlaceLists::ZonePlaceLists(MainWindow& window, Database& placesDb, TableRecordset& placesRs,
                               TableRecordset& countriesRs, UserDialogs& dialogs)
    : QObject(&window),
      window_(window),
      placesDb_(placesDb),
      placesRs_(placesRs),
      countriesRs_(countriesRs),
      dialogs_(dialogs) {
    zones_ = new QStandardItemModel(this);
    for (int p = 0; p < 2; ++p) {
        places_[p] = new QStandardItemModel(this);
        Wire(p);
    }
    connect(&window_, &MainWindow::placesEditorRequested, this,
            [this](int person) { EditPlaces(person); });
}

void ZonePlaceLists::Wire(int person) {
    QComboBox* zone = window_.zoneCombo[person];
    QComboBox* place = window_.placeCombo[person];
    MakeSearchable(zone, zones_);
    MakeSearchable(place, places_[person]);

    connect(zone, &QComboBox::currentIndexChanged, this, [this, person] { ZoneChanged(person); });
    connect(place, &QComboBox::activated, this, [this, person] { PlaceChosen(person); });

    // Typing a row's whole text chooses that row, as picking it from the list would.
    connect(zone->lineEdit(), &QLineEdit::textEdited, this, [zone](const QString& text) {
        const int row = RowOfText(zone, text);
        if (row >= 0 && row != zone->currentIndex()) zone->setCurrentIndex(row);
    });
    connect(place->lineEdit(), &QLineEdit::textEdited, this,
            [this, place, person](const QString& text) {
                const int row = RowOfText(place, text);
                if (row < 0 || row == place->currentIndex()) return;
                place->setCurrentIndex(row);
                PlaceChosen(person);
            });
}

void ZonePlaceLists::LoadZones() {
    QList<QStandardItem*> rows;
    QueryRecordset zones = placesDb_.OpenRecordset(QString::fromLatin1(kZoneListSql), {});
    for (; !zones.Eof(); zones.MoveNext()) {
        rows << ListRow(zones.Text(QStringLiteral("CountryDesc")),
                        zones.Text(QStringLiteral("Country ID")));
    }
    const QSignalBlocker block0(window_.zoneCombo[0]);
    const QSignalBlocker block1(window_.zoneCombo[1]);
    ReplaceRows(zones_, rows);
    // Both boxes show the same model in the same font: measured once.
    const int width = ListWidth(window_.zoneCombo[0]);
    for (QComboBox* box : window_.zoneCombo) {
        box->view()->setMinimumWidth(width);
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

QString ZonePlaceLists::BoundValue(const QComboBox* box) {
    const QString text = box->currentText();
    int row = box->currentIndex();
    if (row < 0 || box->itemText(row) != text) row = RowOfText(box, text);
    return row >= 0 ? box->itemData(row, kIdRole).toString() : QString();
}

int ZonePlaceLists::RowOfText(const QComboBox* box, const QString& text) {
    if (text.isEmpty()) return -1;
    return box->findText(text, Qt::MatchFixedString);
}

int ZonePlaceLists::RowOfId(const QComboBox* box, const QString& id) {
    if (id.isEmpty()) return -1;
    return box->findData(id, kIdRole);
}

QString ZonePlaceLists::BoundZone(int person) const {
    return BoundValue(window_.zoneCombo[person]);
}

QString ZonePlaceLists::BoundPlace(int person) const {
    return BoundValue(window_.placeCombo[person]);
}

void ZonePlaceLists::ShowText(QComboBox* box, const QString& text) {
    const int row = RowOfText(box, text);
    box->setCurrentIndex(row);
    if (row < 0) box->setEditText(text);
}

void ZonePlaceLists::SetZoneText(int person, const QString& text) {
    ShowText(window_.zoneCombo[person], text);
}

void ZonePlaceLists::SetPlaceText(int person, const QString& text) {
    ShowText(window_.placeCombo[person], text);
}

void ZonePlaceLists::SetBoundZone(int person, const QString& id) {
    QComboBox* box = window_.zoneCombo[person];
    const int row = RowOfId(box, id);
    {
        const QSignalBlocker block(box);
        box->setCurrentIndex(row);
        if (row < 0) box->setEditText(QString());
    }
    // Reloaded here rather than by the change signal, which does not come when the zone stays.
    LoadPlaces(person, row < 0 ? QString() : id);
}

void ZonePlaceLists::SetBoundPlace(int person, const QString& id) {
    QComboBox* box = window_.placeCombo[person];
    const int row = RowOfId(box, id);
    box->setCurrentIndex(row);
    if (row < 0) box->setEditText(QString());
}

void ZonePlaceLists::ZoneChanged(int person) {
    LoadPlaces(person, BoundZone(person));
}

void ZonePlaceLists::LoadPlaces(int person, const QString& zoneId) {
    QComboBox* box = window_.placeCombo[person];
    const QString previousText = box->currentText();
    bool whole = false;
    const qlonglong id = zoneId.trimmed().toLongLong(&whole);

    QList<QStandardItem*> rows;
    if (whole) {
        try {
            QueryRecordset places = placesDb_.OpenRecordset(QString::fromLatin1(kPlacesOfZoneSql),
                                                            {{QStringLiteral(":zone"), id}});
            for (; !places.Eof(); places.MoveNext()) {
                rows << ListRow(places.Text(QStringLiteral("PlaceName")),
                                places.Text(QStringLiteral("Place ID")));
            }
        } catch (const DbError& error) {
            qDeleteAll(rows);
            rows.clear();
            dialogs_.Message(QString::fromLatin1(kProgramTitle),
                             QString::fromStdString(error.what()));
        }
    }
    {
        const QSignalBlocker block(box);
        ReplaceRows(places_[person], rows);
        box->view()->setMinimumWidth(ListWidth(box));
        box->setCurrentIndex(rows.isEmpty() ? -1 : 0);
    }
    if (!whole) {
        box->setEditText(QString());
        return;
    }
    if (rows.isEmpty()) {
        box->setEditText(previousText);
        dialogs_.Message(
            QString::fromLatin1(kProgramTitle),
            QStringLiteral("Places not available in the database for the chosen time zone at the "
                           "moment.\n Kindly add a new place for this time zone manually."));
    }
}

void ZonePlaceLists::PlaceChosen(int person) {
    try {
        placesRs_.SetIndex(QStringLiteral("PrimaryKey"));
        placesRs_.Seek(QStringLiteral("="), {BoundPlace(person)});
        if (placesRs_.NoMatch() || !placesRs_.HasCurrent()) return;
        window_.latLongEdit[person]->setText(placesRs_.Text(QStringLiteral("Latitude")) +
                                             QLatin1Char(' ') +
                                             placesRs_.Text(QStringLiteral("Longitude")));
    } catch (const DbError&) {
        // The place went away or cannot be read: the coordinates stay as they were.
    }
}

void ZonePlaceLists::EditPlaces(int person) {
    const QString zone = BoundZone(person);
    try {
        countriesRs_.SetIndex(QStringLiteral("PrimaryKey"));
        countriesRs_.Seek(QStringLiteral("="), {zone});
    } catch (const DbError& error) {
        // A locked or damaged file: the editor could not show or store anything.
        dialogs_.Message(QString::fromLatin1(kProgramTitle), QString::fromStdString(error.what()));
        return;
    }
    if (!ShowPlacesEditor) return;
    const QString place = BoundPlace(person);
    ShowPlacesEditor(person);
    Rechoose(person, zone, place);
}

void ZonePlaceLists::Rechoose(int person, const QString& zoneId, const QString& placeId) {
    SetBoundZone(person, zoneId);
    QComboBox* box = window_.placeCombo[person];
    if (RowOfId(box, placeId) >= 0) SetBoundPlace(person, placeId);
    // The boxes must show the place a request computes for: a name or coordinates of a place
    // no longer chosen would mislead.
    if (BoundPlace(person).isEmpty()) box->setEditText(QString());
    window_.latLongEdit[person]->clear();
    PlaceChosen(person);
}

}  // namespace ostrel
