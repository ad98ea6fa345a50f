// The about box and the splash box: their version line, texts and the splash's part in start-up.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>

#include "SmallBoxesTestSupport.h"
#include "shell/ProgramVersion.h"
#include "shell/AboutBox.h"
#include "shell/OwnerDetailsDialog.h"

namespace ostrel {
namespace {

using AboutAndSplashTest = SmallBoxesTest;

constexpr char kAttribution[] =
    "Place data \u00A9 GeoNames (https://www.geonames.org), CC BY 4.0 "
    "(https://creativecommons.org/licenses/by/4.0/); filtered and converted.";

TEST_F(AboutAndSplashTest, VersionLineIsTheTitleAndThreeNumbers) {
    EXPECT_EQ(VersionLine(), QStringLiteral("Ostrel for Windows (Version 4.10.0)"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^Ostrel for Windows \(Version \d+\.\d+\.\d+\)$)"))
            .match(VersionLine())
            .hasMatch());
}

TEST_F(AboutAndSplashTest, AboutMenuShowsVersionAttributionAndClosesOnOk) {
    Launch();
    ASSERT_TRUE(started);
    onBox = [this](QDialog& box) {
        auto* about = qobject_cast<AboutBox*>(&box);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About Ostrel for Windows"));
        EXPECT_EQ(about->versionLabel->text(), QStringLiteral("Ostrel for Windows (Version 4.10.0)"));
        EXPECT_TRUE(about->creditsText->toPlainText().contains(QString::fromUtf8(kAttribution)));
        EXPECT_TRUE(about->creditsText->isReadOnly());
        EXPECT_EQ(about->okButton->text(), QStringLiteral("&Ok"));
        EXPECT_EQ(about->okButton->toolTip(), QStringLiteral("Return to main window"));
        EXPECT_TRUE(about->okButton->isDefault());
        EXPECT_EQ(about->parentWidget(), &Window());
        // The version line fits its label.
        EXPECT_LE(about->versionLabel->fontMetrics().horizontalAdvance(about->versionLabel->text()),
                  about->versionLabel->width());

        ShowForInput(box);
        QTest::keyClick(about, Qt::Key_Return);
        EXPECT_EQ(about->result(), QDialog::Accepted);
        EXPECT_FALSE(about->isVisible());
    };
    Window().aboutAct->trigger();
    EXPECT_EQ(boxesShown, 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AboutAndSplashTest, SplashShowsBeforeTheHelpFileIsSetAndIsGoneWhenStartUpEnds) {
    QPointer<SplashScreen> seen;
    QString versionOnSplash;
    QString lastStatus;
    bool helpFileSetWhenShown = true;
    onSplash = [&](SplashScreen& splash) {
        seen = &splash;
        versionOnSplash = splash.versionLabel->text();
        EXPECT_EQ(splash.continueButton->text(), QStringLiteral("&Continue"));
        EXPECT_FALSE(splash.continueButton->isEnabled());
        EXPECT_TRUE(splash.continueButton->isDefault());
        helpFileSetWhenShown = !State().HelpFile.isEmpty();
        QObject::connect(splash.statusText, &QPlainTextEdit::textChanged, splash.statusText,
                         [&lastStatus, &splash] { lastStatus = splash.statusText->toPlainText(); });
    };
    Launch();
    ASSERT_TRUE(started);
    EXPECT_EQ(splashesShown, 1);
    EXPECT_FALSE(helpFileSetWhenShown);
    EXPECT_TRUE(lastStatus.endsWith(QStringLiteral("\nLoading...")));
    EXPECT_TRUE(seen.isNull());  // closed and gone before the main window shows

    // Both boxes show the same version line.
    QString versionOnAbout;
    onBox = [&](QDialog& box) {
        versionOnAbout = qobject_cast<AboutBox*>(&box)->versionLabel->text();
    };
    Window().aboutAct->trigger();
    EXPECT_EQ(versionOnSplash, versionOnAbout);
    EXPECT_EQ(versionOnSplash, VersionLine());
}

TEST_F(AboutAndSplashTest, UncaughtSplashShowsWithoutWaitingAndIsHiddenAgain) {
    editEnvironment = [](AppEnvironment& env) { env.ShowSplash = nullptr; };
    Launch();
    ASSERT_TRUE(started);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<SplashScreen*>(w) && w->isVisible());
    EXPECT_TRUE(Window().isVisible());
}

// Pictures of the small boxes for a person to look at: OSTREL_SCREENSHOT_DIR=/tmp shell_tests.
TEST_F(AboutAndSplashTest, Screenshots) {
    const QString dir = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "OSTREL_SCREENSHOT_DIR not set";
    ASSERT_TRUE(QFile::copy(QStringLiteral(OSTREL_PROGRAM_DIR "/Ostrel.HLP"),
                            QDir(programDir).filePath(QStringLiteral("Ostrel.HLP"))));
    auto save = [&dir](QWidget& w, const char* name) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_TRUE(w.grab().save(QDir(dir).filePath(QLatin1String(name))));
    };
    onSplash = [&save](SplashScreen& splash) {
        splash.statusText->setPlainText(QStringLiteral("Opening the databases"));
        save(splash, "ostrel-splash.png");
    };
    Launch();
    ASSERT_TRUE(started);
    onBox = [&save](QDialog& box) {
        save(box, qobject_cast<AboutBox*>(&box) ? "ostrel-about.png" : "ostrel-owner.png");
    };
    Window().aboutAct->trigger();
    Window().ownerDetailsAct->trigger();
    onHelp = [&save](HelpViewer& viewer) { save(viewer, "ostrel-help.png"); };
    Window().helpAct->trigger();
    EXPECT_EQ(helpShown, 1);
}

}  // namespace
}  // namespace ostrel
