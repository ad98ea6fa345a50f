#include "shell/OwnerDetailsDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "report/Twips.h"
#include "shell/BoxCommon.h"
#include "shell/DesignFont.h"

namespace ostrel {

namespace {

constexpr int kClientWidth = 5295;  // twips
constexpr int kClientHeight = 1650;

}  // namespace

OwnerDetailsDialog::OwnerDetailsDialog(FrameSettings& frame, const SettingsLocation& store,
                                       QWidget* parent)
    : QDialog(parent), frame_(frame), store_(store) {
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Registered to.."));
    // A tool window stays out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    const double dpi = UseDesignFont(*this);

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
        {nameLabel, "Label3", "Name", nameEdit, "txtName", "Name of the owner", 120},
        {addressLabel, "Label4", "Address", addressEdit, "txtAddr", "Address of the owner", 435},
        {phonesLabel, "Label5", "Phones", phonesEdit, "txtPhones", "Other details of the owner",
         750},
    };
    for (const Row& r : rows) {
        r.label = new QLabel(QString::fromLatin1(r.caption), this);
        r.label->setObjectName(QLatin1String(r.labelName));
        // As tall as the row (its box overlaps the next one by a line), level with the box's text.
        r.label->setGeometry(TwipRect(120, r.top, 960 - 120 - 45, 315, dpi));
        r.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        r.box = new QLineEdit(this);
        r.box->setObjectName(QLatin1String(r.boxName));
        r.box->setToolTip(QString::fromLatin1(r.tip));
        r.box->setGeometry(TwipRect(960, r.top, 4215, 330, dpi));
        r.label->setBuddy(r.box);
    }

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setToolTip(QStringLiteral("Save the changes"));
    okButton->setGeometry(TwipRect(2760, 1200, 1095, 375, dpi));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    cancelButton->setToolTip(QStringLiteral("Cancel the changes"));
    cancelButton->setGeometry(TwipRect(4080, 1200, 1095, 375, dpi));
    cancelButton->setAutoDefault(false);
    // Esc reaches QDialog::reject, which closes the box as Cancel does.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(TwipsToPixels(kClientWidth, dpi), TwipsToPixels(kClientHeight, dpi));
    CentreOnScreen(*this);

    nameEdit->setText(QString::fromStdString(frame_.FooterLines[1]));
    addressEdit->setText(QString::fromStdString(frame_.FooterLines[2]));
    phonesEdit->setText(QString::fromStdString(frame_.FooterLines[3]));
}

void OwnerDetailsDialog::accept() {
    frame_.FooterLines[1] = nameEdit->text().toStdString();
    frame_.FooterLines[2] = addressEdit->text().toStdString();
    frame_.FooterLines[3] = phonesEdit->text().toStdString();
    SaveSettings(store_, {{QStringLiteral("Owner Name"), nameEdit->text()},
                          {QStringLiteral("Owner Address"), addressEdit->text()},
                          {QStringLiteral("Owner Phones"), phonesEdit->text()}});
    QDialog::accept();
}

}  // namespace ostrel
