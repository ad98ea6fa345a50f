#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <optional>
#include <stdexcept>

#include "ReportTestSupport.h"
#include "TextsFixture.h"
#include "report/PageDispatcher.h"
#include "report/RecordingSurface.h"

namespace ostrel {
namespace {

// Every slot filled; each call is logged as a line naming the renderer and its arguments.
PageRenderers LoggingRenderers(QStringList& log) {
    PageRenderers r;
    const auto add = [&log](const QString& line) { log << line; };
    r.BasicDetailsPage = [add](DrawingSurface&, bool match, const SunTimes* sun,
                               const PanchangValues* panchang, ReportContext&) {
        add(QStringLiteral("Basic match=%1 girl=%2")
                .arg(match)
                .arg(sun && panchang ? (*sun)[1] : -1));
    };
    r.PlanetSpashtPage = [add](DrawingSurface&, int16_t kind, bool printer, ReportContext&) {
        add(QStringLiteral("Spasht %1 printer=%2").arg(kind).arg(printer));
    };
    r.NirayanaChartBlock = [add](DrawingSurface&, ReportContext&) { add("NirayanaCharts"); };
    r.DrishtiPage = [add](DrawingSurface&, ReportContext&) { add("Drishti"); };
    r.BhavSpashtPage = [add](DrawingSurface&, ReportContext&) { add("Bhav"); };
    r.BhavChalitChartBlock = [add](DrawingSurface&, ReportContext&) { add("ChalitCharts"); };
    r.SudarshanChakra = [add](DrawingSurface&, ReportContext&) { add("Sudarshan"); };
    r.ShodashvargaChartPage = [add](DrawingSurface&, const QString& code, ReportContext&) {
        add("VargaCharts " + code);
    };
    r.ShodashvargaPage = [add](DrawingSurface&, ReportContext&) { add("Shodashvarga"); };
    r.AshtakvargaPage = [add](DrawingSurface&, ReportContext&) { add("Ashtakvarga"); };
    r.VimshottariDasha = [add](DrawingSurface&, double d, double m, double y, int16_t maha,
                               bool& balanceOnly, ReportContext&) {
        add(QStringLiteral("Vimshottari %1-%2-%3 %4 balance=%5")
                .arg(d)
                .arg(m)
                .arg(y)
                .arg(maha)
                .arg(balanceOnly));
        return QStringLiteral("balance text");
    };
    r.GeneralPredictionsPage = [add](DrawingSurface&, int16_t part, ReportContext&) {
        add(QStringLiteral("General %1").arg(part));
    };
    r.PlanetwisePredictionsPage = [add](DrawingSurface&, int16_t part, ReportContext&) {
        add(QStringLiteral("Planetwise %1").arg(part));
    };
    r.RashiwisePredictionsPage = [add](DrawingSurface&, int16_t part, ReportContext&) {
        add(QStringLiteral("Rashiwise %1").arg(part));
    };
    r.AspectPredictionsPage = [add](DrawingSurface&, int16_t part, ReportContext&) {
        add(QStringLiteral("Aspects %1").arg(part));
    };
    r.SadeSatiPage = [add](int32_t d, int32_t m, int32_t y, int32_t moonSign, DrawingSurface&,
                           ReportContext&) {
        add(QStringLiteral("SadeSati %1-%2-%3 moon=%4").arg(d).arg(m).arg(y).arg(moonSign));
    };
    r.ManglikPage = [add](DrawingSurface&, ReportContext&) { add("Manglik"); };
    r.MaitriPage = [add](DrawingSurface&, ReportContext&) { add("Maitri"); };
    r.YoginiDasha = [add](DrawingSurface&, double d, double m, double y, int16_t mode,
                          ReportContext&) {
        add(QStringLiteral("Yogini %1-%2-%3 mode=%4").arg(d).arg(m).arg(y).arg(mode));
    };
    r.CharaDashaPage = [add](int16_t cycle, DrawingSurface&, ReportContext&) {
        add(QStringLiteral("Chara %1").arg(cycle));
    };
    r.VarshphalPage = [add](DrawingSurface&, bool printer, int16_t part, ReportContext&) {
        add(QStringLiteral("Varshphal %1 printer=%2").arg(part).arg(printer));
    };
    r.MatchPlanetPage = [add](DrawingSurface&, bool printer, ReportContext&) {
        add(QStringLiteral("MatchPlanets printer=%1").arg(printer));
    };
    r.MatchChartPage = [add](DrawingSurface&, ReportContext&) { add("MatchCharts"); };
    r.MatchMakingReport = [add](const SunTimes& sun, const PanchangValues& panchang,
                                DrawingSurface&, bool interpret, ReportContext&) {
        add(QStringLiteral("MatchReport interpret=%1 girl=%2 nakshatra=%3")
                .arg(interpret)
                .arg(sun[1])
                .arg(panchang[3]));
    };
    return r;
}

// A report with a native born 15-08-1975, the Moon at 95 degrees, and the title's text in a
// fresh texts database.
class PageDispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        texts_.emplace(TextsFixture::Source::EmptySchema, f_.style);
        texts_->AddDictionaryText("General Predictions", QString::fromUtf8("सामान्य फलादेश"),
                                  "General Predictions");
        birth_.BirthDay = 15;
        birth_.BirthMonth = 8;
        birth_.BirthYear = 1975;
        chart_.PlanetLongitudes[kMoon] = 95;
        girlSun_[1] = 6.25;
        girlPanchang_[3] = 17;
        f_.context.Lookup = &texts_->Lookup();
        f_.context.Birth = &birth_;
        f_.context.Chart = &chart_;
        f_.context.SecondSunTimes = &girlSun_;
        f_.context.SecondPanchang = &girlPanchang_;
        renderers_ = LoggingRenderers(log_);
    }

    bool FrameDrawn(const RecordingSurface& s) const {
        for (const RecordedText& t : s.Texts()) {
            if (t.Text.startsWith(f_.context.NativeName)) return true;  // the header
        }
        return false;
    }

    const RecordedText* Title(const RecordingSurface& s) const {
        for (const RecordedText& t : s.Texts()) {
            if (t.Text == "General Predictions") return &t;
        }
        return nullptr;
    }

    ReportFixture f_;
    std::optional<TextsFixture> texts_;
    BirthData birth_;
    ChartState chart_;
    SunTimes girlSun_{};
    PanchangValues girlPanchang_{};
    QStringList log_;
    PageRenderers renderers_;
};

enum class Before { Nothing, Frame, FrameAndTitle };

struct DispatchCase {
    const char* name;
    bool matchMode;
    const char* code;
    bool isPrinter;
    QStringList calls;  // expected log; empty: nothing drawn
    Before before;
};

TEST_F(PageDispatcherTest, CodesSelectTheirRendererArgumentsAndFrame) {
    const DispatchCase cases[] = {
        {"basic details, single native",
         false,
         "a",
         false,
         {"Basic match=0 girl=-1"},
         Before::Frame},
        {"nirayana table then its charts",
         false,
         "Nirayana",
         true,
         {"Spasht 1 printer=1", "NirayanaCharts"},
         Before::Nothing},
        {"sayana table then the aspect grid",
         false,
         "c",
         false,
         {"Spasht 2 printer=0", "Drishti"},
         Before::Nothing},
        {"bhav table then chalit charts",
         false,
         "d",
         false,
         {"Bhav", "ChalitCharts"},
         Before::Frame},
        {"shodashvarga letter passes its code",
         false,
         "h",
         false,
         {"VargaCharts h"},
         Before::Frame},
        {"shodashvarga alias passes its code",
         false,
         "Shodash3",
         false,
         {"VargaCharts Shodash3"},
         Before::Frame},
        {"vimshottari maha",
         false,
         "m",
         false,
         {"Vimshottari 15-8-1975 -1 balance=0"},
         Before::Frame},
        {"vimshottari pratyantar",
         false,
         "VimsPratya",
         false,
         {"Vimshottari 15-8-1975 0 balance=0"},
         Before::Frame},
        {"general predictions part 2", false, "u", false, {"General 2"}, Before::FrameAndTitle},
        {"p1 is the first planet-wise page",
         false,
         "p1",
         false,
         {"Planetwise 1"},
         Before::FrameAndTitle},
        {"rashi-wise part 2", false, "r2", false, {"Rashiwise 2"}, Before::FrameAndTitle},
        {"aspects part 3 draw their own frame",
         false,
         "AspPage3",
         false,
         {"Aspects 3"},
         Before::Nothing},
        {"sade sati gets the moon's sign",
         false,
         "0",
         false,
         {"SadeSati 15-8-1975 moon=4"},
         Before::Frame},
        {"manglik", false, "9", false, {"Manglik"}, Before::Frame},
        {"yogini o is the first maha page",
         false,
         "o",
         false,
         {"Yogini 15-8-1975 mode=-1"},
         Before::Frame},
        {"yogini p is the second maha page",
         false,
         "p",
         false,
         {"Yogini 15-8-1975 mode=-2"},
         Before::Frame},
        {"yogini alias of page 1",
         false,
         "Yogini Maha 1",
         false,
         {"Yogini 15-8-1975 mode=-1"},
         Before::Frame},
        {"yogini alias of page 2",
         false,
         "Yogini Maha 2",
         false,
         {"Yogini 15-8-1975 mode=-2"},
         Before::Frame},
        {"yogini pratyantar", false, "q", false, {"Yogini 15-8-1975 mode=0"}, Before::Frame},
        {"chara cycle 2", false, "Chara 1", false, {"Chara 1"}, Before::Frame},
        {"VP4 is accepted", false, "VP4", true, {"Varshphal 4 printer=1"}, Before::Nothing},
        {"4 is accepted", false, "4", false, {"Varshphal 4 printer=0"}, Before::Nothing},
        {"print group code is no page", false, "A", false, {}, Before::Nothing},
        {"comparison is case-sensitive", false, "basic", false, {}, Before::Nothing},
        {"no trailing blanks", false, "a ", false, {}, Before::Nothing},
        {"match-mode code in horoscope mode", false, "Interpret", false, {}, Before::Nothing},
        {"couple's basic details", true, "a", false, {"Basic match=1 girl=6.25"}, Before::Frame},
        {"match planet page never printer",
         true,
         "b",
         true,
         {"MatchPlanets printer=0"},
         Before::Nothing},
        {"match charts", true, "Navamsa", false, {"MatchCharts"}, Before::Frame},
        {"interpretation",
         true,
         "d",
         false,
         {"MatchReport interpret=1 girl=6.25 nakshatra=17"},
         Before::Nothing},
        {"result",
         true,
         "Result",
         false,
         {"MatchReport interpret=0 girl=6.25 nakshatra=17"},
         Before::Nothing},
        {"horoscope code in match mode", true, "f", false, {}, Before::Nothing},
        {"yogini letter in match mode", true, "p", false, {}, Before::Nothing},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        f_.context.MatchMode = c.matchMode;
        RecordingSurface s;
        PrintReportPage(s, QString::fromLatin1(c.code), c.isPrinter, f_.context, renderers_);
        EXPECT_EQ(log_, c.calls);
        EXPECT_EQ(FrameDrawn(s), c.before != Before::Nothing);
        const RecordedText* title = Title(s);
        ASSERT_EQ(title != nullptr, c.before == Before::FrameAndTitle);
        if (title) {
            EXPECT_TRUE(title->Bold && title->Underline);
            EXPECT_EQ(title->Y, f_.geometry.TopMarginTw);
        }
        if (c.calls.isEmpty()) {
            EXPECT_TRUE(s.Texts().empty());
        }
    }
    EXPECT_TRUE(texts_->Dialogs().shown.empty());
}

// Every code and alias of both tables, each row from the dispatcher's code tables: the
// letter and its long alias draw the same page with the same arguments.
TEST_F(PageDispatcherTest, EveryCodeAndAliasDrawsItsPage) {
    struct CodeRow {
        bool matchMode;
        QStringList codes;
        QStringList calls;
        Before before;
    };
    const CodeRow rows[] = {
        {false, {"Basic", "a"}, {"Basic match=0 girl=-1"}, Before::Frame},
        {false, {"Nirayana", "b"}, {"Spasht 1 printer=0", "NirayanaCharts"}, Before::Nothing},
        {false, {"Sayana", "c"}, {"Spasht 2 printer=0", "Drishti"}, Before::Nothing},
        {false, {"Bhav", "d"}, {"Bhav", "ChalitCharts"}, Before::Frame},
        {false, {"Sudarshan", "e"}, {"Sudarshan"}, Before::Frame},
        {false, {"Shodashvarga", "k"}, {"Shodashvarga"}, Before::Frame},
        {false, {"Ashtakvarga", "l"}, {"Ashtakvarga"}, Before::Frame},
        {false, {"VimsMaha", "m"}, {"Vimshottari 15-8-1975 -1 balance=0"}, Before::Frame},
        {false, {"VimsPratya", "n"}, {"Vimshottari 15-8-1975 0 balance=0"}, Before::Frame},
        {false, {"GenPage1", "t"}, {"General 1"}, Before::FrameAndTitle},
        {false, {"GenPage2", "u"}, {"General 2"}, Before::FrameAndTitle},
        {false, {"GenPage3", "v"}, {"General 3"}, Before::FrameAndTitle},
        {false, {"p1"}, {"Planetwise 1"}, Before::FrameAndTitle},
        {false, {"p2"}, {"Planetwise 2"}, Before::FrameAndTitle},
        {false, {"p3"}, {"Planetwise 3"}, Before::FrameAndTitle},
        {false, {"r1"}, {"Rashiwise 1"}, Before::FrameAndTitle},
        {false, {"r2"}, {"Rashiwise 2"}, Before::FrameAndTitle},
        {false, {"AspPage1", "w"}, {"Aspects 1"}, Before::Nothing},
        {false, {"AspPage2", "x"}, {"Aspects 2"}, Before::Nothing},
        {false, {"AspPage3", "y"}, {"Aspects 3"}, Before::Nothing},
        {false, {"AspPage4", "z"}, {"Aspects 4"}, Before::Nothing},
        {false, {"0"}, {"SadeSati 15-8-1975 moon=4"}, Before::Frame},
        {false, {"9"}, {"Manglik"}, Before::Frame},
        {false, {"Maitri", "f"}, {"Maitri"}, Before::Frame},
        {false, {"Yogini Maha 1", "o"}, {"Yogini 15-8-1975 mode=-1"}, Before::Frame},
        {false, {"Yogini Maha 2", "p"}, {"Yogini 15-8-1975 mode=-2"}, Before::Frame},
        {false, {"Yogini Antar", "q"}, {"Yogini 15-8-1975 mode=0"}, Before::Frame},
        {false, {"Chara", "r"}, {"Chara 0"}, Before::Frame},
        {false, {"Chara 1", "s"}, {"Chara 1"}, Before::Frame},
        {false, {"VP1", "1"}, {"Varshphal 1 printer=0"}, Before::Nothing},
        {false, {"VP2", "2"}, {"Varshphal 2 printer=0"}, Before::Nothing},
        {false, {"VP3", "3"}, {"Varshphal 3 printer=0"}, Before::Nothing},
        {false, {"VP4", "4"}, {"Varshphal 4 printer=0"}, Before::Nothing},
        {true, {"Basic", "a"}, {"Basic match=1 girl=6.25"}, Before::Frame},
        {true, {"Nirayana", "b"}, {"MatchPlanets printer=0"}, Before::Nothing},
        {true, {"Navamsa", "c"}, {"MatchCharts"}, Before::Frame},
        {true,
         {"Interpret", "d"},
         {"MatchReport interpret=1 girl=6.25 nakshatra=17"},
         Before::Nothing},
        {true,
         {"Result", "e"},
         {"MatchReport interpret=0 girl=6.25 nakshatra=17"},
         Before::Nothing},
    };
    for (const CodeRow& row : rows) {
        for (const QString& code : row.codes) {
            SCOPED_TRACE(code.toStdString() + (row.matchMode ? " (match)" : " (horoscope)"));
            log_.clear();
            f_.context.MatchMode = row.matchMode;
            RecordingSurface s;
            PrintReportPage(s, code, false, f_.context, renderers_);
            EXPECT_EQ(log_, row.calls);
            EXPECT_EQ(FrameDrawn(s), row.before != Before::Nothing);
            EXPECT_EQ(Title(s) != nullptr, row.before == Before::FrameAndTitle);
        }
    }
    // The four shodashvarga chart pages hand their own code on.
    for (const char* code : {"Shodash1", "Shodash2", "Shodash3", "Shodash4", "g", "h", "i", "j"}) {
        log_.clear();
        f_.context.MatchMode = false;
        RecordingSurface s;
        PrintReportPage(s, code, false, f_.context, renderers_);
        EXPECT_EQ(log_, QStringList{QStringLiteral("VargaCharts %1").arg(code)}) << code;
        EXPECT_TRUE(FrameDrawn(s)) << code;
    }
}

TEST_F(PageDispatcherTest, SadeSatiMoonSignIsTheFloorOfTheMoonsSign) {
    struct Case {
        const char* name;
        double moon;  // degrees
        int sign;     // hand reckoning: floor(moon / 30) + 1
    };
    const Case cases[] = {
        {"first point of Mesh", 0, 1}, {"just before Vrisha", 29.999, 1},
        {"exactly Vrisha", 30, 2},     {"Kark", 95, 4},
        {"end of Meen", 359.9, 12},
    };
    for (const Case& c : cases) {
        log_.clear();
        chart_.PlanetLongitudes[kMoon] = c.moon;
        RecordingSurface s;
        PrintReportPage(s, "0", false, f_.context, renderers_);
        EXPECT_EQ(log_, QStringList{QStringLiteral("SadeSati 15-8-1975 moon=%1").arg(c.sign)})
            << c.name;
    }
}

TEST_F(PageDispatcherTest, EveryPrintedPageAfterTheFirstStartsANewSheet) {
    f_.run.ToPrinter = 1;
    f_.run.PageStarted = false;  // as the print run leaves it before its first page
    RecordingSurface s;
    const char* run[] = {"a", "f", "k", "e"};
    for (int i = 0; i < 4; ++i) {
        PrintReportPage(s, run[i], true, f_.context, renderers_);
        EXPECT_EQ(s.NewPages(), i) << run[i];  // the first frame marks the run started
    }
    EXPECT_TRUE(f_.run.PageStarted);
}

TEST_F(PageDispatcherTest, PreviewAndPrintThisPageNeverStartASheet) {
    for (const bool isPrinter : {false, true}) {
        f_.run.ToPrinter = 0;
        f_.run.PageStarted = true;
        RecordingSurface s;
        for (const char* code : {"a", "f", "t"}) {
            PrintReportPage(s, code, isPrinter, f_.context, renderers_);
        }
        EXPECT_EQ(s.NewPages(), 0);
        for (const RecordedText& t : s.Texts()) EXPECT_FALSE(t.Text.startsWith("(Page:"));
    }
}

TEST_F(PageDispatcherTest, PagesWithoutARendererOrCodeDrawNothingAndStartNoSheet) {
    f_.run.ToPrinter = 1;
    f_.run.PageStarted = true;
    const PageRenderers none;
    RecordingSurface s;
    for (const char* code : {"a", "b", "0", "VP1", "p"}) {
        PrintReportPage(s, code, true, f_.context, none);
    }
    PrintReportPage(s, "A", true, f_.context, renderers_);
    PrintReportPage(s, "", true, f_.context, renderers_);
    EXPECT_TRUE(s.Texts().empty());
    EXPECT_EQ(s.NewPages(), 0);
    EXPECT_TRUE(log_.isEmpty());
}

TEST_F(PageDispatcherTest, HourglassWhileDrawingAndRestoredAfterAnError) {
    ASSERT_TRUE(qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
    std::optional<Qt::CursorShape> during;
    renderers_.MaitriPage = [&during](DrawingSurface&, ReportContext&) {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        if (cursor) during = cursor->shape();
        throw std::runtime_error("database gone");
    };
    RecordingSurface s;
    EXPECT_THROW(PrintReportPage(s, "f", false, f_.context, renderers_), std::runtime_error);
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Records the last transparent-text setting.
class TransparencyProbe : public RecordingSurface {
  public:
    void SetFontTransparent(bool on) override {
        RecordingSurface::SetFontTransparent(on);
        transparent = on;
    }
    std::optional<bool> transparent;
};

TEST_F(PageDispatcherTest, TextIsTransparentBeforeTheRendererRuns) {
    std::optional<bool> seen;
    TransparencyProbe s;
    s.SetFontTransparent(false);
    renderers_.SudarshanChakra = [&seen, &s](DrawingSurface&, ReportContext&) {
        seen = s.transparent;
    };
    PrintReportPage(s, "e", false, f_.context, renderers_);
    EXPECT_EQ(seen, true);
}

}  // namespace
}  // namespace ostrel
