#include "SadeSatiPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <array>
#include <stdexcept>

#include "engine/TextHelpers.h"
#include "report/DateHelpers.h"
#include "report/JustifiedParagraph.h"
#include "report/TextLookup.h"
#include "report/UserDialogs.h"
#include "db/Database.h"
#include "db/TextKeys.h"
#include "db/TextsDatabase.h"

namespace ostrel {

namespace {

constexpr double kPeriodIndent = 500;     // twips from the left margin, before scaling
constexpr double kParagraphWidth = 7000;  // twips, before scaling
constexpr std::array<const char*, 5> kLaterTexts = {"SADESATI2", "SADESATI3", "SADESATI4",
                                                    "SADESATI5", "SADESATI6"};

// The texts of the "Predictions" table: "Hindi" or "English" by the report's language.
class SadeSatiTexts {
  public:
    explicit SadeSatiTexts(ReportContext& context)
        : table_(context.Texts->OpenRecordset(QString::fromLatin1(kPredictionsTable))),
          hindi_(context.Style.HindiText),
          dialogs_(context.Lookup->Dialogs()) {}

    // Empty when the code is missing, after the message "Not Found:" and the padded code.
    QString Lookup(const QString& code) {
        return LookupCodedText(table_, QStringLiteral("CODE"), code, hindi_, false, dialogs_);
    }

  private:
    TableRecordset table_;
    bool hindi_;
    UserDialogs& dialogs_;
};

QString IngressFilePath(const ReportContext& context) {
    const QString folder =
        context.ProgramDir.isEmpty() ? QCoreApplication::applicationDirPath() : context.ProgramDir;
    return QDir(folder).filePath(QString::fromLatin1(kSaturnIngressFile));
}

}  // namespace

std::vector<SadeSatiPeriod> FindSadeSatiPeriods(const std::vector<SaturnIngress>& ingresses,
                                                const CivilDate& birth, int32_t moonSign) {
    const int32_t twelfth = moonSign == 1 ? 12 : moonSign - 1;
    const int32_t second = moonSign == 12 ? 1 : moonSign + 1;
    std::vector<SadeSatiPeriod> periods;
    bool started = false;
    CivilDate start;
    int16_t previousSign = 0;
    for (size_t i = 0; i < ingresses.size(); ++i) {
        const SaturnIngress& in = ingresses[i];
        if (in.Date.Year > kLastIngressYear) break;
        if (in.Sign == twelfth) {
            // Back from the Moon sign, retrograde, Saturn is still in the period it began earlier.
            if (!started || previousSign != moonSign) {
                start = in.Date;
                started = true;
            }
        } else if (in.Sign == second) {
            if (i + 1 >= ingresses.size()) break;
            const SaturnIngress& after = ingresses[++i];
            if (started && !(after.Date < birth)) periods.push_back({start, after.Date});
            previousSign = after.Sign;
            continue;
        }
        previousSign = in.Sign;
    }
    return periods;
}

void PrintSadeSatiPage(int32_t day, int32_t month, int32_t year, int32_t moonSign,
                       DrawingSurface& target, ReportContext& context) {
    if (!context.Lookup || !context.Texts) {
        throw std::logic_error("sade sati page without the texts database");
    }
    TextLookup& lookup = *context.Lookup;
    SadeSatiTexts texts(context);
    const PageGeometry& geometry = context.Geometry;
    const LanguageStyle& style = context.Style;
    const double scale = geometry.OutputScale;
    const QString dash = QString::fromStdString(style.GlyphDash);

    target.SetFontName(QString::fromStdString(style.TextFontName));
    target.SetFontSize(style.TextFontSize * scale);
    target.SetCurrentX(geometry.LeftMarginTw * scale);
    target.SetCurrentY(geometry.TopMarginTw * scale);

    target.SetFontBold(true);
    target.Print(texts.Lookup(QStringLiteral("SADESATI0")));
    target.SetFontBold(false);
    target.Print(QString());

    const auto printIndented = [&](const QString& line) {
        target.SetCurrentX((geometry.LeftMarginTw + kPeriodIndent) * scale);
        target.Print(line);
    };
    const SaturnIngressTable table = ReadSaturnIngressFile(IngressFilePath(context));
    const CivilDate birth{year, static_cast<int16_t>(month), static_cast<int16_t>(day)};
    const QString from = style.HindiText ? QString() : lookup.LookupText(QStringLiteral("From"));
    for (const SadeSatiPeriod& p : FindSadeSatiPeriods(table.Ingresses, birth, moonSign)) {
        QString line = DmyDateQString(p.Start, dash) + QLatin1Char(' ') + dash + QLatin1Char(' ') +
                       DmyDateQString(p.End, dash);
        if (!style.HindiText) line = from + QLatin1Char(' ') + line;
        printIndented(line);
    }
    // A notice on the table is wrapped under the periods, as wide as the paragraphs below.
    const auto printNotice = [&](const QString& text) {
        PrintJustifiedParagraph(
            static_cast<int16_t>(RoundHalfEven((kParagraphWidth - kPeriodIndent) * scale)),
            static_cast<int16_t>(RoundHalfEven((geometry.LeftMarginTw + kPeriodIndent) * scale)),
            static_cast<int16_t>(RoundHalfEven(target.CurrentY())), text, target, style.LineHeight);
    };
    if (table.State == IngressFileState::Missing) {
        printNotice(lookup.LookupText(QStringLiteral("SHANIDAT MISSING")));
    } else if (table.State == IngressFileState::Damaged) {
        printNotice(lookup.LookupText(QStringLiteral("SHANIDAT DAMAGED")) + QLatin1Char(' ') +
                    QString::number(table.DamagedLine));
    } else if (table.State == IngressFileState::Short) {
        printNotice(lookup.LookupText(QStringLiteral("SHANIDAT SHORT")) + QLatin1Char(' ') +
                    DmyDateQString(table.Ingresses.back().Date, dash));
    }
    target.Print(QString());
    target.Print(QString());

    const auto width = static_cast<int16_t>(RoundHalfEven(kParagraphWidth * scale));
    const auto x = static_cast<int16_t>(RoundHalfEven(geometry.LeftMarginTw));
    const auto paragraph = [&](const char* code) {
        const QString text = texts.Lookup(QString::fromLatin1(code));
        if (text.isEmpty()) return;
        const auto y = static_cast<int16_t>(RoundHalfEven(target.CurrentY()));
        PrintJustifiedParagraph(width, x, y, text, target, style.LineHeight);
    };
    target.SetFontBold(true);
    paragraph("SADESATI1");
    target.SetFontBold(false);
    for (const char* code : kLaterTexts) paragraph(code);
}

}  // namespace ostrel
