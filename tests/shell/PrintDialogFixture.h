// A print dialog on a temporary program folder, with a settings section in memory, scripted
// dialogs and a recording printer: for the tests of the page modules and the border list.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "RecordingRunPrinter.h"
#include "ScriptedDialogs.h"
#include "report/PageRenderers.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"
#include "shell/PrintDialog.h"

namespace ostrel {

class PrintDialogFixture : public testing::Test {
  protected:
    struct Row {
        const char* title;
        const char* code;
    };
    // Horoscope rows of both kinds: single pages and print groups.
    static constexpr Row kRows[] = {
        {"Basic Details", "a"},       {"Nirayana", "b"},  {"Sayana", "c"}, {"Maitri", "f"},
        {"General Predictions", "A"}, {"Varshphal", "C"},
    };
    static constexpr int kRowCount = static_cast<int>(std::size(kRows));

    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        programDir = root.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(programDir));
        f.context.Birth = &birth;
        f.geometry.PaperTypeIndex = 1;
        f.run.ToPrinter = 1;
        // The frame is drawn before these bodies, so every printed page shows the border.
        renderers.BasicDetailsPage = [](DrawingSurface&, bool, const SunTimes*,
                                        const PanchangValues*, ReportContext&) {};
        renderers.MaitriPage = [](DrawingSurface&, ReportContext&) {};
    }

    // Loads the dialog and fills it as the print request does: every row ticked, row 0 current.
    void Open(bool matchMode = false) {
        f.context.MatchMode = matchMode;
        PrintSettingsStore settings{[this](const QString& key, const QString& fallback) {
                                        const auto it = stored.find(key);
                                        return it == stored.end() ? fallback : it->second;
                                    },
                                    [this](const QString& key, const QString& value) {
                                        saved[key] = value;
                                        stored[key] = value;
                                    }};
        saved.clear();
        dialog.reset();
        dialog = std::make_unique<PrintDialog>(PrintDialogScope{
            f.context, renderers, codes, dialogs, std::move(settings),
            [] { return QStringLiteral("2024"); }, [] { return QStringLiteral("1"); },
            [this](const QString&) -> std::unique_ptr<RunPrinter> {
                recorder = std::make_unique<RecordingSurface>();
                return std::make_unique<RecordingRunPrinter>(*recorder);
            },
            programDir});
        for (const Row& row : kRows) AddPageRow(*dialog, codes, row.title, row.code);
        for (int row = 0; row < dialog->RowCount(); ++row) dialog->MarkRowSelected(row);
        dialog->MakeRowCurrent(0);
    }

    // Prints the first row only; the pictures the frame painted are in recorder.
    void PrintFirstRow() {
        for (int row = 1; row < dialog->RowCount(); ++row) dialog->SetRowSelected(row, false);
        dialog->printPages();
    }

    QString ProgramFile(const char* name) const {
        return QDir(programDir).filePath(QLatin1String(name));
    }

    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A picture of the given pixel size at 96 dots per inch, saved as PNG.
    static QString SavePicture(const QString& path, QSize pixels, QColor colour) {
        QImage picture(pixels, QImage::Format_RGB32);
        picture.fill(colour);
        picture.setDotsPerMeterX(3780);  // 96.01 dpi
        picture.setDotsPerMeterY(3780);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

    // The ticked states of the rows, as "1" and "0".
    QString Ticks() const {
        QString ticks;
        for (int row = 0; row < dialog->RowCount(); ++row)
            ticks += dialog->RowSelected(row) ? QLatin1Char('1') : QLatin1Char('0');
        return ticks;
    }

    void SetTicks(const QString& ticks) {
        for (int row = 0; row < dialog->RowCount(); ++row)
            dialog->SetRowSelected(row, ticks[row] == QLatin1Char('1'));
    }

    // Also keeps the text each input box offered.
    class Dialogs : public ScriptedDialogs {
      public:
        std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                        const QString& offered) override {
            inputDefaults.push_back(offered);
            return ScriptedDialogs::InputBox(caption, prompt, offered);
        }
        std::vector<QString> inputDefaults;
    };

    QTemporaryDir root;
    QString programDir;  // root/program
    ReportFixture f;
    BirthData birth;
    Dialogs dialogs;
    PageRenderers renderers;
    PageCodes codes;
    std::map<QString, QString> stored;  // the settings section; printing writes to it too
    std::map<QString, QString> saved;   // what the last opened dialog wrote
    std::unique_ptr<RecordingSurface> recorder;
    std::unique_ptr<PrintDialog> dialog;
};

}  // namespace ostrel
