// The owner-details box: the owner lines it shows, saves and prints at the foot of the pages.
#include <QLineEdit>
#include <QPushButton>

#include "SmallBoxesTestSupport.h"
#include "report/PageFrame.h"
#include "report/RecordingSurface.h"
#include "shell/OwnerDetailsDialog.h"

namespace ostrel {
namespace {

// Follows the owner's name, address and phones through three places: the stored settings, the
// footer lines in the application state, and the texts drawn on a page. A test that wants its own
// owner calls StoreOwner before Launch, because the start is when the settings reach the state.
class OwnerDetailsTest : public SmallBoxesTest {
  protected:
    void StoreOwner(const QString& name, const QString& address, const QString& phones) {
        StoreSetting(QStringLiteral("Owner Name"), name);
        StoreSetting(QStringLiteral("Owner Address"), address);
        StoreSetting(QStringLiteral("Owner Phones"), phones);
    }

    // Opens the box from the File menu and hands it to act.
    void OpenOwnerDetails(const std::function<void(OwnerDetailsDialog&)>& act) {
        // The callback runs while trigger() below is still on the stack, so holding act by
        // reference is enough. It is cleared afterwards so that no reference to act outlives this
        // call.
        onBox = [&act](QDialog& box) {
            auto* settings = qobject_cast<OwnerDetailsDialog*>(&box);
            // A failed assertion here leaves only the callback, and act is then not run.
            ASSERT_NE(settings, nullptr) << box.objectName().toStdString();
            act(*settings);
        };
        Window().ownerDetailsAct->trigger();
        onBox = nullptr;
    }

    // Types through key events as a user would, instead of setting the text directly. An empty
    // text just clears the field.
    static void Retype(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // The owner lines of the next page drawn: the frame's texts after the header.
    std::vector<QString> FooterOfNextPage() {
        // Draws only the page frame, with the application's current context, onto a surface that
        // records its texts. The first text is the header and is dropped, so index 0 is the
        // owner's name, 1 the address and 2 the phones.
        RecordingSurface page;
        PrintPageFrame(page, false, app->Context());
        std::vector<QString> lines;
        for (const RecordedText& t : page.Texts()) lines.push_back(t.Text);
        // Erasing from an empty vector is undefined, hence the test. Callers check the size before
        // they index the result.
        if (!lines.empty()) lines.erase(lines.begin());
        return lines;
    }

    // The owner takes entries 1 to 3 of FooterLines, in the order name, address, phones; entry 0
    // is not part of it.
    std::array<std::string, 3> OwnerLines() {
        const FrameSettings& f = State().Frame;
        return {f.FooterLines[1], f.FooterLines[2], f.FooterLines[3]};
    }
};

TEST_F(OwnerDetailsTest, ShowsTheOwnerLinesAndOkSavesAndPrintsTheTypedOnes) {
    StoreOwner(QStringLiteral("A. Sharma"), QStringLiteral("12 Mall Road, Shimla"),
               QStringLiteral("0177 265 0000"));
    Launch();
    ASSERT_TRUE(started);

    OpenOwnerDetails([this](OwnerDetailsDialog& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Registered to.."));
        EXPECT_EQ(box.nameEdit->text(), QStringLiteral("A. Sharma"));
        EXPECT_EQ(box.addressEdit->text(), QStringLiteral("12 Mall Road, Shimla"));
        EXPECT_EQ(box.phonesEdit->text(), QStringLiteral("0177 265 0000"));
        EXPECT_TRUE(box.okButton->isDefault());
        EXPECT_EQ(box.parentWidget(), &Window());

        // The box is shown for input before any key is sent, since the typing relies on focus.
        ShowForInput(box);
        Retype(box.nameEdit, QStringLiteral("R. D'Souza"));
        Retype(box.addressEdit, QStringLiteral("4 Church Street, Panaji"));
        Retype(box.phonesEdit, QStringLiteral("0832 222 1111"));
        QTest::keyClick(box.phonesEdit, Qt::Key_Return);  // Enter presses the default button
        EXPECT_EQ(box.result(), QDialog::Accepted);
        EXPECT_FALSE(box.isVisible());
    });
    // Without this count a box that never opened would go unnoticed, because the checks in the
    // callback would simply not run.
    EXPECT_EQ(boxesShown, 1);

    const std::array<std::string, 3> typed = {"R. D'Souza", "4 Church Street, Panaji",
                                              "0832 222 1111"};
    // OK has to reach all three places: the state, the settings file and the next page drawn.
    EXPECT_EQ(OwnerLines(), typed);
    EXPECT_EQ(StoredSetting(QStringLiteral("Owner Name")), QStringLiteral("R. D'Souza"));
    EXPECT_EQ(StoredSetting(QStringLiteral("Owner Address")),
              QStringLiteral("4 Church Street, Panaji"));
    EXPECT_EQ(StoredSetting(QStringLiteral("Owner Phones")), QStringLiteral("0832 222 1111"));
    const std::vector<QString> footer = FooterOfNextPage();
    ASSERT_GE(footer.size(), 3u);
    EXPECT_EQ(footer[0], QStringLiteral("R. D'Souza"));
    EXPECT_EQ(footer[1], QStringLiteral("4 Church Street, Panaji"));
    EXPECT_EQ(footer[2], QStringLiteral("0832 222 1111"));
    EXPECT_TRUE(dialogs.shown.empty());
}

// Ways of leaving the box that must change nothing, even after typing.
struct LeaveCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(OwnerDetailsDialog&)> leave;
};

// Lets googletest print a case by its name instead of the raw bytes of the struct. It is found
// through the namespace of LeaveCase and must stay beside it.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class OwnerDetailsLeave : public OwnerDetailsTest,
                          public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(OwnerDetailsLeave, KeepsTheFooterLinesAndTheSettings) {
    StoreOwner(QStringLiteral("A. Sharma"), QStringLiteral("Shimla"), QStringLiteral("0177"));
    Launch();
    ASSERT_TRUE(started);
    // Taken after Launch, so it holds the stored owner as the application loaded it.
    const std::array<std::string, 3> before = OwnerLines();

    OpenOwnerDetails([](OwnerDetailsDialog& box) {
        ShowForInput(box);
        // One field is replaced and another emptied, so both kinds of edit must be dropped on
        // leaving.
        Retype(box.nameEdit, QStringLiteral("Someone Else"));
        Retype(box.phonesEdit, QString());
        GetParam().leave(box);
        EXPECT_EQ(box.result(), QDialog::Rejected);
        EXPECT_FALSE(box.isVisible());
    });

    EXPECT_EQ(OwnerLines(), before);
    EXPECT_EQ(StoredSetting(QStringLiteral("Owner Name")), QStringLiteral("A. Sharma"));
    EXPECT_EQ(StoredSetting(QStringLiteral("Owner Phones")), QStringLiteral("0177"));
    const std::vector<QString> footer = FooterOfNextPage();
    ASSERT_GE(footer.size(), 3u);
    EXPECT_EQ(footer[0], QStringLiteral("A. Sharma"));
}

// Every way out other than OK: the button, the key and closing the window. Each must end with the
// result Rejected, which the test checks right after leave returns.
INSTANTIATE_TEST_SUITE_P(
    Ways, OwnerDetailsLeave,
    ::testing::Values(
        LeaveCase{"CancelButton",
                  [](OwnerDetailsDialog& box) { QTest::mouseClick(box.cancelButton, Qt::LeftButton); }},
        LeaveCase{"EscapeKey",
                  [](OwnerDetailsDialog& box) { QTest::keyClick(box.nameEdit, Qt::Key_Escape); }},
        LeaveCase{"CloseBox", [](OwnerDetailsDialog& box) { box.close(); }}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

TEST_F(OwnerDetailsTest, OkWithEmptyBoxesPrintsEmptyLinesAndAStartKeepsThemEmpty) {
    Launch();
    ASSERT_TRUE(started);
    // Nothing was stored, so the default stands here; the empty lines below can then only come
    // from the box.
    ASSERT_EQ(State().Frame.FooterLines[1], "Ostrel User");  // the default owner

    OpenOwnerDetails([](OwnerDetailsDialog& box) {
        ShowForInput(box);
        for (QLineEdit* line : {box.nameEdit, box.addressEdit, box.phonesEdit}) Retype(line, QString());
        QTest::mouseClick(box.okButton, Qt::LeftButton);
        EXPECT_EQ(box.result(), QDialog::Accepted);
    });
    const std::array<std::string, 3> empty = {"", "", ""};
    EXPECT_EQ(OwnerLines(), empty);
    const std::vector<QString> footer = FooterOfNextPage();
    ASSERT_GE(footer.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(footer[i], QString()) << i;

    // Stored empty, not missing: the next start does not bring the defaults back.
    QSettings store(settingsFile, QSettings::IniFormat);
    // Reading the value could not tell an empty entry from a missing one; contains() can.
    EXPECT_TRUE(store.contains(QStringLiteral("Settings/Owner Name")));
    // The running application is destroyed first, so the second Launch has to load the owner from
    // the settings file.
    app.reset();
    Launch();
    ASSERT_TRUE(started);
    EXPECT_EQ(OwnerLines(), empty);
}

}  // namespace
}  // namespace ostrel
