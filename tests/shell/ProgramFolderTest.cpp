// The files that lie beside the program are read from the program folder the application was
// given, by the pages as much as by start-up.
#include <QFile>

#include "AppTestSupport.h"
#include "pages/SaturnIngressFile.h"
#include "report/PageDispatcher.h"
#include "report/RecordingSurface.h"

namespace ostrel {
namespace {

class ProgramFolderTest : public AppTest {};

TEST_F(ProgramFolderTest, TheSadeSatiPageReadsTheIngressTableOfTheProgramFolder) {
    BuildFixtureDatabases();
    const QString ingressFile = TempPath(QString::fromLatin1(kSaturnIngressFile));
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(OSTREL_PROGRAM_DIR "/") + QString::fromLatin1(kSaturnIngressFile),
        ingressFile));
    Launch();
    ASSERT_TRUE(started);
    ClickPreview();
    ASSERT_EQ(previewsShown, 1);
    dialogs.shown.clear();

    RecordingSurface surface;
    PrintReportPage(surface, QStringLiteral("0"), false, app->Context(), app->Renderers());
    QStringList texts;
    for (const RecordedText& t : surface.Texts()) texts << t.Text;
    for (const QString& message : dialogs.MessageTexts()) texts << message;
    EXPECT_FALSE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("SHANIDAT")))
        << texts.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace ostrel
