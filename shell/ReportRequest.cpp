/*
 * Carries out one preview or print request in two passes over the persons. The first pass parses
 * the typed texts and checks the chosen zone and place rows, keeping its results in locals; the
 * second fills the shared ProgramState and computes the charts. Both passes use the same two
 * recordsets, whose current rows are moved to a person's zone and place before their columns are
 * read. The windows are built between the passes and shown last, once the state is complete. A
 * refused check or an exception is told in a message and ends Run with false.
 */
#include "shell/ReportRequest.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTabBar>
#include <QTime>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <tuple>

#include "db/TableRecordset.h"
#include "engine/ChartEngine.h"
#include "engine/Panchang.h"
#include "engine/TextHelpers.h"
#include "report/LeadingNumber.h"
#include "report/PageLists.h"
#include "report/ReportState.h"
#include "report/UserDialogs.h"
#include "shell/AngleText.h"
#include "shell/Clock.h"
#include "shell/DateTimeText.h"
#include "shell/EntryLineEdit.h"
#include "shell/MainWindow.h"
#include "shell/PreviewWindow.h"
#include "shell/PrintDialog.h"
#include "shell/ProgramSettings.h"
#include "shell/ProgramState.h"
#include "shell/ZonePlaceLists.h"

namespace ostrel {

namespace {

// The word that names a person in the request's messages, whatever the mode or the sex chosen.
QString PersonWord(int person) {
    return person == 0 ? QStringLiteral("Male") : QStringLiteral("Female");
}

// Rounds before narrowing, since the bare cast would cut the fraction off. There is no range check
// here, so the caller must pass a value that fits 16 bits.
int16_t Int16(double value) {
    return static_cast<int16_t>(RoundHalfEven(value));
}

// A field's whole number within the 16-bit range.
std::optional<int16_t> WholeNumber16(const QString& text) {
    const std::optional<double> rounded = WholeNumber(text);
    // The range is tested while the number is still a double, before it is narrowed: 32767 passes,
    // 40000 gives nullopt.
    if (!rounded || *rounded < std::numeric_limits<int16_t>::min() ||
        *rounded > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(*rounded);
}

bool SeekById(TableRecordset& table, const QString& id) {
    // The seek works on the current index, so the index is set first. On success the table stays
    // on the found row, which the callers then read.
    table.SetIndex(QStringLiteral("PrimaryKey"));
    table.Seek(QStringLiteral("="), {id});
    return !table.NoMatch() && table.HasCurrent();
}

// ParseDegMinDir delivers doubles while the latitude and longitude fields of BirthData are 16-bit,
// hence the detour through d and m.
void SplitAngle(const QString& text, int16_t& degrees, int16_t& minutes, std::string& dir) {
    double d = 0;
    double m = 0;
    ParseDegMinDir(text.toStdString(), d, m, dir);
    degrees = Int16(d);
    minutes = Int16(m);
}

// The particulars a request has read and checked before it writes any shared state.
struct PersonTexts {
    // Person 0's date also serves as the Yogini start when that box cannot be parsed.
    QDate BirthDate;
    QTime BirthTime;
};

}  // namespace

bool ReportRequest::Run(int index) {
    MainWindow& w = s_.Window;
    ProgramState& st = s_.State;
    const QString title = QString::fromLatin1(kProgramTitle);
    auto tell = [&](const QString& text) { s_.Dialogs.Message(title, text, MessageButtons::Ok); };
    // Positions the shared recordsets on a person's zone and place; a record removed since it
    // was chosen is told as an unchosen one.
    auto seekRecords = [&](int p) {
        if (!SeekById(s_.CountriesRs, s_.Lists.BoundZone(p))) {
            tell(QStringLiteral("Please select the Time Zone again for ") + PersonWord(p));
            return false;
        }
        if (!SeekById(s_.PlacesRs, s_.Lists.BoundPlace(p))) {
            tell(QStringLiteral("Please select the Place again for ") + PersonWord(p));
            return false;
        }
        return true;
    };

    const bool match = w.modeTabs->currentIndex() == 1;
    // Both persons are computed into the same st.Birth and st.Chart, so the order matters: person
    // 1 goes first and is copied to the Second fields, then person 0 overwrites the shared ones
    // and stays there as the main native.
    const std::vector<int> persons = match ? std::vector<int>{1, 0} : std::vector<int>{0};

    for (int p : persons) {
        const QString zone = s_.Lists.BoundZone(p);
        // An empty id and an id whose leading number is 0 both count as nothing chosen. This runs
        // for all persons before the first database seek.
        if (zone.isEmpty() || LeadingNumber(zone) == 0) {
            tell(QStringLiteral("Please select the Time Zone again for ") + PersonWord(p));
            return false;
        }
        const QString place = s_.Lists.BoundPlace(p);
        if (place.isEmpty() || LeadingNumber(place) == 0) {
            tell(QStringLiteral("Please select the Place again for ") + PersonWord(p));
            return false;
        }
    }

    // The angles of the person's zone and place; a damaged one is named with its record.
    auto checkAngles = [&] {
        // Reads whatever rows are current, so seekRecords must have succeeded for the same person
        // just before.
        const QString zone = s_.CountriesRs.Text(QStringLiteral("Zone"));
        if (!IsSoundAngle(zone, kMaxZoneMeridian, kLongitudeLetters)) {
            tell(QStringLiteral("The Zone \"%1\" of the Time Zone %2 is damaged in the places "
                                "database.")
                     .arg(zone, s_.CountriesRs.Text(QStringLiteral("Country"))));
            return false;
        }
        const QString place = s_.PlacesRs.Text(QStringLiteral("PlaceName"));
        for (const auto& [column, maxDegrees, letters] :
             {std::tuple{"Latitude", kMaxLatitude, kLatitudeLetters},
              std::tuple{"Longitude", kMaxLongitude, kLongitudeLetters}}) {
            const QString angle = s_.PlacesRs.Text(QLatin1String(column));
            if (!IsSoundAngle(angle, maxDegrees, letters)) {
                tell(QStringLiteral("The %1 \"%2\" of the Place %3 is damaged in the places "
                                    "database.")
                         .arg(QLatin1String(column), angle, place));
                return false;
            }
        }
        return true;
    };

    try {
        // Texts typed and not yet checked, records removed meanwhile and damaged angles end the
        // request here, before anything is written or computed.
        std::array<PersonTexts, 2> texts;
        // Every person passes this loop before the first write, so a bad date for person 0 in
        // match mode is found before anything of person 1 has been stored.
        for (int p : persons) {
            const std::optional<QDate> date = ParseDateText(w.birthDateEdit[p]->text(), w.locale());
            if (!date) {
                tell(QStringLiteral("Please enter the Birth Date again for ") + PersonWord(p));
                return false;
            }
            const std::optional<QTime> time = ParseTimeText(w.birthTimeEdit[p]->text(), w.locale());
            if (!time) {
                tell(QStringLiteral("Please enter the Birth Time again for ") + PersonWord(p));
                return false;
            }
            texts[p] = {*date, *time};
            // The short circuit keeps checkAngles from reading rows that the seek did not find.
            if (!seekRecords(p) || !checkAngles()) return false;
        }
        // Checked in match mode too, because the year list of the preview is filled in both modes.
        const std::optional<int16_t> firstYear = WholeNumber16(w.varshphalFirstYearEdit->text());
        if (!firstYear) {
            tell(QStringLiteral("Please enter the Varshphal year again"));
            return false;
        }
        const std::optional<int16_t> yearCount = WholeNumber16(w.varshphalYearsEdit->text());
        if (!yearCount) {
            tell(QStringLiteral("Please enter the number of Varshphal years again"));
            return false;
        }
        const bool toPrinter = index == 1;
        std::optional<double> printerHeight;
        if (toPrinter) {
            if (s_.PrinterPageHeightTwips) printerHeight = s_.PrinterPageHeightTwips();
            // The negated comparison also refuses NaN. The scale below dereferences the height
            // without a further test and relies on this one.
            if (!printerHeight || !(*printerHeight > 0)) {
                tell(QStringLiteral("No printer is installed, so the report cannot be printed."));
                return false;
            }
        }

        // The writes to the shared state begin here.
        st.Birth.TrueRahu = w.rahuKetuCombo->currentIndex() == 0;

        // Output road.
        st.Run.ToPrinter = toPrinter ? 1 : 0;
        // The page height alone sets the scale, and the width follows it: a printer page half as
        // high as kDesignPageHeight gives 0.5 and half of kDesignPageWidth.
        st.Geometry.OutputScale = toPrinter ? *printerHeight / kDesignPageHeight : 1.0;
        st.Geometry.PageWidth = Int16(st.Geometry.OutputScale * kDesignPageWidth);
        s_.Context.MatchMode = st.MatchMode;
        // The preview is filled on both roads; only the preview road shows it. The print
        // dialog loads before its list is filled.
        PreviewWindow preview(s_.Context, s_.Renderers, st.PageCodes, s_.Dialogs, &w,
                              s_.OpenPagePrinter);
        std::optional<PrintDialog> options;
        if (toPrinter) {
            // Copied, and captured by value below, so the settings functions keep their own
            // location and do not refer back to st.
            const SettingsLocation store = st.SettingsStore;
            PrintSettingsStore settings{[store](const QString& key, const QString& fallback) {
                                            return ReadSetting(store, key, fallback);
                                        },
                                        [store](const QString& key, const QString& value) {
                                            SaveSetting(store, key, value);
                                        }};
            // The two Varshphal functions look into st only when called, so the dialog gets the
            // box readers assigned further down, although it is built before them.
            options.emplace(
                PrintDialogScope{s_.Context, s_.Renderers, st.PageCodes, s_.Dialogs,
                                 std::move(settings), [&st] { return st.Varshphal.FromText(); },
                                 [&st] { return st.Varshphal.YearsText(); }, s_.OpenPrinter,
                                 s_.ProgramDir},
                &w);
        }
        // The cast gives both arms one type, so the same code fills either list. The optional
        // holds a dialog exactly when toPrinter is true.
        PageList& pageList = toPrinter ? static_cast<PageList&>(*options) : preview;

        // Varshphal fields, Yogini start and the year list.
        st.Varshphal.FromText = [&w] { return w.varshphalFirstYearEdit->text(); };
        st.Varshphal.YearsText = [&w] { return w.varshphalYearsEdit->text(); };
        st.Run.VarshphalYear = *firstYear;
        const QDate yogini =
            ParseDateText(w.yoginiStartEdit->text(), w.locale()).value_or(texts[0].BirthDate);
        // The date as a fractional year, with the month counted in twelfths and the day in 360ths:
        // 15 June 1990 gives 1990 + 0.5 + 0.0417, about 1990.5417. The floating divisors prevent
        // integer division.
        st.YoginiStart = yogini.year() + yogini.month() / 12.0 + yogini.day() / 360.0;
        s_.Context.YoginiStart = st.YoginiStart;
        preview.ClearYears();
        // A first year of 2020 and a count of 3 list 2020, 2021 and 2022; a count of zero or less
        // lists nothing.
        for (int i = 1; i <= *yearCount; ++i)
            preview.AddYear(QString::number(st.Run.VarshphalYear + i - 1));

        // Page list and caption.
        pageList.Clear();
        for (const PageRow& row : PageListRows(match, toPrinter))
            AddPageRow(pageList, st.PageCodes, row.Title, row.Code);
        preview.SetCaption(
            match ? w.nameEdit[0]->text() + QStringLiteral(" vs ") + w.nameEdit[1]->text()
                  : QStringList{w.nameEdit[0]->text(), w.birthDateEdit[0]->text(),
                                w.birthTimeEdit[0]->text(), w.placeCombo[0]->currentText(),
                                w.zoneCombo[0]->currentText()}
                        .join(QLatin1Char(' ')));

        for (int p : persons) {
            BirthData& b = st.Birth;
            b.NativeName = w.nameEdit[p]->text().toStdString();
            // The seek is repeated because the checking loop left the recordsets on its last
            // person, which in match mode is person 0 while this loop starts with person 1.
            if (!seekRecords(p)) return false;
            b.BirthPlaceName = s_.PlacesRs.Text(QStringLiteral("PlaceName")).toStdString();
            SplitAngle(s_.PlacesRs.Text(QStringLiteral("Latitude")), b.LatitudeDeg, b.LatitudeMin,
                       b.LatitudeDir);
            SplitAngle(s_.PlacesRs.Text(QStringLiteral("Longitude")), b.LongitudeDeg,
                       b.LongitudeMin, b.LongitudeDir);
            b.BirthCountryName = s_.CountriesRs.Text(QStringLiteral("Country")).toStdString();
            ParseDegMinDir(s_.CountriesRs.Text(QStringLiteral("Zone")).toStdString(), b.ZoneDeg,
                           b.ZoneMin, b.ZoneDir);
            // East counts positive and west negative. A zone of 82 degrees 30 minutes E gives
            // 82.5, and at 15 degrees to the hour 5.5 hours; 75 degrees W gives -5.
            b.ZoneMeridian = (b.ZoneDir == "E" ? 1 : -1) * (b.ZoneDeg + b.ZoneMin / 60);
            b.ZoneHours = b.ZoneMeridian / 15;

            const QDate date = texts[p].BirthDate;
            b.BirthDay = static_cast<int16_t>(date.day());
            b.BirthMonth = static_cast<int16_t>(date.month());
            b.BirthYear = date.year();

            // Only the calendar years are subtracted: for a birth in 2010 the question comes in
            // 2027 (17) but not in 2028 (18), whatever the month. In match mode each person is
            // tested separately.
            const int age = s_.Today.Today().year() - b.BirthYear;
            if (age < 18) {
                const QString question =
                    QStringLiteral(
                        "Age of the native looks like to be around %1 years.\n"
                        "Since predictions are general depending upon the planetary "
                        "position, they might not suit this native.\nContinue?")
                        .arg(age);
                if (s_.Dialogs.Message(title, question, MessageButtons::YesNo,
                                       MessageIcon::Question) != MessageAnswer::Yes)
                    return false;
            }

            const QTime time = texts[p].BirthTime;
            b.BirthHour = static_cast<int16_t>(time.hour());
            b.BirthMinute = static_cast<int16_t>(time.minute());
            b.BirthSecond = static_cast<int16_t>(time.second());
            b.AyanamsaChoice = static_cast<int16_t>(w.ayanamsaCombo->currentIndex());
            b.SexText = w.sexCombo[p]->currentIndex() == 0 ? "Male" : "Female";

            // Each person has three combos in a row, sign, hours and minutes, so person 1 uses 3,
            // 4 and 5. A sign text other than "+" counts as minus.
            const double sign =
                w.warTimeCombos[3 * p]->currentText() == QLatin1String("+") ? 1 : -1;
            const double hours = LeadingNumber(w.warTimeCombos[3 * p + 1]->currentText());
            const double minutes = LeadingNumber(w.warTimeCombos[3 * p + 2]->currentText());
            // Adding 0 turns the -0 of "-", "0" into 0.
            b.WarTimeParts = {sign * hours + 0.0, minutes, 0};
            // Here the sign covers the minutes as well: "-", 1 and 30 give -1.5 hours, while the
            // parts above hold -1 and 30.
            b.WarTimeCorrection = sign * (hours + minutes / 60) + 0.0;

            // Must follow all the assignments to b, which is its input.
            ComputeBirthChart(b, st.Chart);

            if (match && p == 1) {
                // Copied now, because the next turn of the loop overwrites Birth and Chart with
                // person 0. The sun times and the panchang are likewise computed while the chart
                // is still person 1's.
                st.SecondChart = st.Chart;
                st.SecondSunTimes = ComputeSunriseSunset(b, st.Chart);
                st.SecondPanchang = ComputePanchang(st.Chart);
                st.SecondBirth = b;
            } else if (match) {
                st.SaptavargaSignsFirst = st.Chart.SaptavargaSigns;
            }
        }
        // After the loop Birth holds person 0 in both modes.
        s_.Context.NativeName = QString::fromStdString(st.Birth.NativeName);
        if (match) s_.Context.SecondName = QString::fromStdString(st.SecondBirth.NativeName);

        // Style.
        st.ChartStyle = static_cast<int16_t>(w.chartingCombo->currentIndex());
        s_.Context.ChartStyle = st.ChartStyle;
        // Needs the OutputScale set above for the chosen road.
        st.Style = MakeLanguageStyle(w.languageCombo->currentIndex() == 0, st.Geometry.OutputScale);

        // Opening.
        if (toPrinter) {
            // The print dialog opens with every page selected.
            for (int row = 0; row < options->RowCount(); ++row) options->MarkRowSelected(row);
            options->MakeRowCurrent(0);
            // The dialog and the preview are locals of Run, so these callbacks must not return
            // before the window has closed. An unset callback shows nothing, and the request still
            // counts as done.
            if (s_.ShowPrintDialog) s_.ShowPrintDialog(*options);
            return true;
        }
        preview.MakeRowCurrent(0);
        if (!match) preview.MakeYearCurrent(0);
        if (s_.ShowPreview) s_.ShowPreview(preview);
        return true;
    } catch (const std::exception& error) {
        // Catches failures of the checks, the computing and the shown window alike.
        s_.Dialogs.Message(title, QString::fromUtf8(error.what()), MessageButtons::Ok,
                           MessageIcon::Critical);
        return false;
    }
}

}  // namespace ostrel
