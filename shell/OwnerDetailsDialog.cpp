#include "shell/OwnerDetailsDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "report/Twips.h"
#include "shell/BoxCommon.h"

namespace ostrel {

namespace {

constexpr int kClientWidth = 5295;  // twips
constexpr int kClientHeight = 1650;

}  // namespace

OwnerDetailsDialog::OwnerDetailsDialog(FrameSettings& frame, const SettingsLocation& store, QWidget* parent)
    : QDialog(parent), frame_(frame), store_(store) {
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Registered to.."));
    // A tool window stays out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont uiFont = font();
    uiFont.setPointSizeF(8);
    setFont(uiFont);
    const double dpi = logicalDpiY();

    struct Row {
        QLabel*& label;
        const char* labelName;
        const char* caption;
        QLineEdit*& box;
        const char* boxName;
        const char* tip;
        int top;
    };
    const Row rows[] = {
        {Label3, "Label3", "Name", txtName, "txtName", "Name of the owner", 120},
        {Label4, "Label4", "Address", txtAddr, "txtAddr", "Address of the owner", 435},
        {Label5, "Label5", "Phones", txtPhones, "txtPhones", "Other details of the owner", 750},
    };
    for (const Row& r : rows) {
        r.label = new QLabel(QString::fromLatin1(r.caption), this);
        r.label->setObjectName(QLatin1String(r.labelName));
        // As tall as its box, so that the caption sits level with the box's text.
        r.label->setGeometry(TwipRect(120, r.top, 960 - 120 - 45, 330, dpi));
        r.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        r.box = new QLineEdit(this);
        r.box->setObjectName(QLatin1String(r.boxName));
        r.box->setToolTip(QString::fromLatin1(r.tip));
        r.box->setGeometry(TwipRect(960, r.top, 4215, 330, dpi));
        r.label->setBuddy(r.box);
    }

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setToolTip(QStringLiteral("Save the changes"));
    cmdOK->setGeometry(TwipRect(2760, 1200, 1095, 375, dpi));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Cancel the changes"));
    cmdCancel->setGeometry(TwipRect(4080, 1200, 1095, 375, dpi));
    cmdCancel->setAutoDefault(false);
    // Esc reaches QDialog::reject, which closes the box as Cancel does.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    setFixedSize(TwipsToPixels(kClientWidth, dpi), TwipsToPixels(kClientHeight, dpi));
    CentreOnScreen(*this);
    Form_Load();
}

void OwnerDetailsDialog::Form_Load() {
    txtName->setText(QString::fromStdString(frame_.FooterLines[1]));
    txtAddr->setText(QString::fromStdString(frame_.FooterLines[2]));
    txtPhones->setText(QString::fromStdString(frame_.FooterLines[3]));
}

void OwnerDetailsDialog::cmdOK_Click() {
    frame_.FooterLines[1] = txtName->text().toStdString();
    frame_.FooterLines[2] = txtAddr->text().toStdString();
    frame_.FooterLines[3] = txtPhones->text().toStdString();
    SaveSettings(store_, {{QStringLiteral("Owner Name"), txtName->text()},
                          {QStringLiteral("Owner Address"), txtAddr->text()},
                          {QStringLiteral("Owner Phones"), txtPhones->text()}});
    accept();
}

void OwnerDetailsDialog::cmdCancel_Click() {
    reject();
}

}  // namespace ostrel
