#include "PageDispatcher.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "engine/TextHelpers.h"
#include "report/PageFrame.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

// The hourglass while a page is drawn, restored however the drawing ends. Without a GUI
// application (tools, non-GUI tests) there is no pointer to change.
class BusyCursor {
  public:
    BusyCursor() : active_(qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (active_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyCursor() {
        if (active_) QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    bool active_;
};

// What the dispatcher draws before the renderer.
enum class Frame { Own, Drawn, DrawnWithTitle };

bool Is(const QString& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes) {
        if (code == QLatin1String(c)) return true;
    }
    return false;
}

// The value of the code's last character as a digit; 0 when it is none.
int16_t LastDigit(const QString& code) {
    if (code.isEmpty()) return 0;
    const QChar last = code.back();
    return last >= QLatin1Char('0') && last <= QLatin1Char('9')
               ? static_cast<int16_t>(last.unicode() - '0')
               : int16_t{0};
}

const SunTimes kNoSunTimes{};
const PanchangValues kNoPanchang{};

class Dispatch {
  public:
    Dispatch(DrawingSurface& target, bool isPrinter, ReportContext& context,
             const PageRenderers& renderers)
        : t_(target), isPrinter_(isPrinter), c_(context), r_(renderers) {}

    void Horoscope(QString code);
    void Match(const QString& code);

  private:
    // Draws a page whose renderer exists: the new sheet and the frame first, then the body.
    template <typename Slot, typename Draw>
    void Run(const Slot& slot, Frame frame, Draw draw) {
        if (!slot) return;
        Start(frame);
        draw();
    }

    void Start(Frame frame);
    const BirthData& Birth() const;
    double Day() const { return Birth().BirthDay; }
    double Month() const { return Birth().BirthMonth; }
    double Year() const { return Birth().BirthYear; }

    DrawingSurface& t_;
    bool isPrinter_;
    ReportContext& c_;
    const PageRenderers& r_;
};

void Dispatch::Start(Frame frame) {
    if (c_.Run.ToPrinter != 0 && c_.Run.PageStarted) t_.NewPage();
    if (frame == Frame::Own) return;
    PrintPageFrame(t_, isPrinter_, c_);
    if (frame == Frame::DrawnWithTitle) {
        if (!c_.Lookup) throw std::logic_error("page title without a text lookup");
        auto y = static_cast<int16_t>(RoundHalfEven(t_.CurrentY()));
        PrintPageTitle(c_.Lookup->LookupText(QStringLiteral("General Predictions")), t_, y,
                       c_.Geometry, c_.Style);
    }
}

const BirthData& Dispatch::Birth() const {
    if (!c_.Birth) throw std::logic_error("page drawn without birth data");
    return *c_.Birth;
}

void Dispatch::Horoscope(QString code) {
    const PageRenderers& r = r_;
    DrawingSurface& t = t_;
    ReportContext& c = c_;

    if (Is(code, {"Basic", "a"})) {
        return Run(r.BasicDetailsPage, Frame::Drawn,
                   [&] { r.BasicDetailsPage(t, false, nullptr, nullptr, c); });
    }
    if (Is(code, {"Nirayana", "b"})) {
        return Run(r.PlanetSpashtPage, Frame::Own, [&] {
            r.PlanetSpashtPage(t, 1, isPrinter_, c);
            if (r.NirayanaChartBlock) r.NirayanaChartBlock(t, c);
        });
    }
    if (Is(code, {"Sayana", "c"})) {
        return Run(r.PlanetSpashtPage, Frame::Own, [&] {
            r.PlanetSpashtPage(t, 2, isPrinter_, c);
            if (r.DrishtiPage) r.DrishtiPage(t, c);
        });
    }
    if (Is(code, {"Bhav", "d"})) {
        // Either half of the page is worth a sheet while the other is not drawn yet.
        const bool any =
            static_cast<bool>(r.BhavSpashtPage) || static_cast<bool>(r.BhavChalitChartBlock);
        return Run(any, Frame::Drawn, [&] {
            if (r.BhavSpashtPage) r.BhavSpashtPage(t, c);
            if (r.BhavChalitChartBlock) r.BhavChalitChartBlock(t, c);
        });
    }
    if (Is(code, {"Sudarshan", "e"})) {
        return Run(r.SudarshanChakra, Frame::Drawn, [&] { r.SudarshanChakra(t, c); });
    }
    if (Is(code, {"Shodash1", "Shodash2", "Shodash3", "Shodash4", "g", "h", "i", "j"})) {
        return Run(r.ShodashvargaChartPage, Frame::Drawn,
                   [&] { r.ShodashvargaChartPage(t, code, c); });
    }
    if (Is(code, {"Shodashvarga", "k"})) {
        return Run(r.ShodashvargaPage, Frame::Drawn, [&] { r.ShodashvargaPage(t, c); });
    }
    if (Is(code, {"Ashtakvarga", "l"})) {
        return Run(r.AshtakvargaPage, Frame::Drawn, [&] { r.AshtakvargaPage(t, c); });
    }
    if (Is(code, {"VimsMaha", "m", "VimsPratya", "n"})) {
        const int16_t mahaPage = Is(code, {"VimsMaha", "m"}) ? -1 : 0;
        return Run(r.VimshottariDasha, Frame::Drawn, [&] {
            bool balanceOnly = false;
            r.VimshottariDasha(t, Day(), Month(), Year(), mahaPage, balanceOnly, c);
        });
    }
    if (Is(code, {"GenPage1", "t", "GenPage2", "u", "GenPage3", "v"})) {
        const int16_t part = Is(code, {"GenPage1", "t"}) ? 1 : Is(code, {"GenPage2", "u"}) ? 2 : 3;
        return Run(r.GeneralPredictionsPage, Frame::DrawnWithTitle,
                   [&] { r.GeneralPredictionsPage(t, part, c); });
    }
    if (Is(code, {"p1", "p2", "p3"})) {
        return Run(r.PlanetwisePredictionsPage, Frame::DrawnWithTitle,
                   [&] { r.PlanetwisePredictionsPage(t, LastDigit(code), c); });
    }
    if (Is(code, {"r1", "r2"})) {
        return Run(r.RashiwisePredictionsPage, Frame::DrawnWithTitle,
                   [&] { r.RashiwisePredictionsPage(t, LastDigit(code), c); });
    }
    if (Is(code, {"AspPage1", "w", "AspPage2", "x", "AspPage3", "y", "AspPage4", "z"})) {
        const int16_t part = Is(code, {"AspPage1", "w"})   ? 1
                             : Is(code, {"AspPage2", "x"}) ? 2
                             : Is(code, {"AspPage3", "y"}) ? 3
                                                           : 4;
        return Run(r.AspectPredictionsPage, Frame::Own,
                   [&] { r.AspectPredictionsPage(t, part, c); });
    }
    if (code == QLatin1String("0")) {
        return Run(r.SadeSatiPage, Frame::Drawn, [&] {
            if (!c.Chart) throw std::logic_error("sade sati page without a chart");
            const auto moonSign =
                static_cast<int32_t>(std::floor(c.Chart->PlanetLongitudes[kMoon] / 30 + 1));
            const BirthData& b = Birth();
            r.SadeSatiPage(b.BirthDay, b.BirthMonth, b.BirthYear, moonSign, t, c);
        });
    }
    if (code == QLatin1String("9")) {
        return Run(r.ManglikPage, Frame::Drawn, [&] { r.ManglikPage(t, c); });
    }
    if (Is(code, {"Maitri", "f"})) {
        return Run(r.MaitriPage, Frame::Drawn, [&] { r.MaitriPage(t, c); });
    }
    if (Is(code, {"Yogini Maha 1", "o", "Yogini Maha 2", "p"})) {
        // The letters become "o1" and "o2", so that every maha code ends in its page number.
        if (code == QLatin1String("o")) code = QStringLiteral("o1");
        if (code == QLatin1String("p")) code = QStringLiteral("o2");
        const auto mode = static_cast<int16_t>(-LastDigit(code));
        return Run(r.YoginiDasha, Frame::Drawn,
                   [&] { r.YoginiDasha(t, Day(), Month(), Year(), mode, c); });
    }
    if (Is(code, {"Yogini Antar", "q"})) {
        return Run(r.YoginiDasha, Frame::Drawn,
                   [&] { r.YoginiDasha(t, Day(), Month(), Year(), 0, c); });
    }
    if (Is(code, {"Chara", "r", "Chara 1", "s"})) {
        const int16_t cycle = Is(code, {"Chara", "r"}) ? 0 : 1;
        return Run(r.CharaDashaPage, Frame::Drawn, [&] { r.CharaDashaPage(cycle, t, c); });
    }
    if (Is(code, {"VP1", "VP2", "VP3", "VP4", "1", "2", "3", "4"})) {
        return Run(r.VarshphalPage, Frame::Own,
                   [&] { r.VarshphalPage(t, isPrinter_, LastDigit(code), c); });
    }
}

void Dispatch::Match(const QString& code) {
    const PageRenderers& r = r_;
    DrawingSurface& t = t_;
    ReportContext& c = c_;
    const SunTimes& sunTimes = c.SecondSunTimes ? *c.SecondSunTimes : kNoSunTimes;
    const PanchangValues& panchang = c.SecondPanchang ? *c.SecondPanchang : kNoPanchang;

    if (Is(code, {"Basic", "a"})) {
        return Run(r.BasicDetailsPage, Frame::Drawn,
                   [&] { r.BasicDetailsPage(t, true, &sunTimes, &panchang, c); });
    }
    if (Is(code, {"Nirayana", "b"})) {
        // Drawn as on the preview even when printing.
        return Run(r.MatchPlanetPage, Frame::Own, [&] { r.MatchPlanetPage(t, false, c); });
    }
    if (Is(code, {"Navamsa", "c"})) {
        return Run(r.MatchChartPage, Frame::Drawn, [&] { r.MatchChartPage(t, c); });
    }
    if (Is(code, {"Interpret", "d", "Result", "e"})) {
        const bool interpret = Is(code, {"Interpret", "d"});
        return Run(r.MatchMakingReport, Frame::Own,
                   [&] { r.MatchMakingReport(sunTimes, panchang, t, interpret, c); });
    }
}

}  // namespace

void PrintReportPage(DrawingSurface& target, const QString& pageCode, bool isPrinter,
                     ReportContext& context, const PageRenderers& renderers) {
    BusyCursor busy;
    target.SetFontTransparent(true);
    Dispatch dispatch(target, isPrinter, context, renderers);
    if (context.MatchMode) {
        dispatch.Match(pageCode);
    } else {
        dispatch.Horoscope(pageCode);
    }
}

}  // namespace ostrel
