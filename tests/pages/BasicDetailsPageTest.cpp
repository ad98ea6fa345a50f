// The basic details page on the recording surface, with dictionary texts that name their keys
// (English: the stored key; Hindi: "ह" and the key) and a few Hindi months.
#include <gtest/gtest.h>

#include <QSet>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "PagesTestSupport.h"
#include "db/TextKeys.h"
#include "engine/ChartEngine.h"
#include "engine/Panchang.h"
#include "engine/ReferenceTables.h"
#include "pages/BasicDetailsPage.h"
#include "pages/VimshottariDasha.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

// Draws the basic details page for a fixed sample birth on a recording surface and compares the
// recorded texts and positions with values reckoned by hand or by the engine. DetailsRun owns the
// birth and chart data, the text database and the context that points at them. A test changes
// those members first, then calls Draw, which prints the page and hands the flat list of texts to
// ParseDetails to be cut into rows, headings and chakra entries by print order. Because the
// cutting goes by position, a text too many or too few yields an empty page rather than shifted
// rows. RowTops repeats the vertical steps independently, so the layout test can check positions
// without reading them back from the page.
const QString kHindiMark = QString::fromUtf8("ह");

// Words that the reference tables do not supply to AddKeyNamedTexts. The full moon, the new moon
// and the three _MAAS_ months stand here because the expected page shows them, while the tithi
// loop below stops at 14. A word the page looks up must be here or in one of those tables to have
// a text in this fixture.
const char* const kPageKeys[] = {"Name",
                                 "Sex",
                                 "DOB",
                                 "TOB",
                                 "Time Zone",
                                 "Place",
                                 "Latitude",
                                 "Longitude",
                                 "StdLongitude",
                                 "LTC",
                                 "WTC",
                                 "Local Time",
                                 "Siderial Time",
                                 "Sun Rise (Local)",
                                 "Sun Set (Local)",
                                 "Sun Rise (Standard)",
                                 "Sun Set (Standard)",
                                 "Tithi",
                                 "Paksh",
                                 "Shalivan Shak Samvat",
                                 "Vikram Samvat",
                                 "Yog",
                                 "Ayanamsa",
                                 "NCLAHIRI",
                                 "KP",
                                 "BVRAMAN",
                                 "Sun Sign",
                                 "Lagna-Lagna Lord",
                                 "Rashi-Rashi Lord",
                                 "Nakshatra-Charan",
                                 "Nakshatra",
                                 "Lord",
                                 "Bhogya",
                                 "vims",
                                 "Male",
                                 "Female",
                                 "North",
                                 "South",
                                 "East",
                                 "West",
                                 "ISHTAKALA",
                                 "Ghati",
                                 "_Amavasya",
                                 "_Purnima",
                                 "_Krishna",
                                 "_Shukla",
                                 "_SUN",
                                 "_MON",
                                 "_TUE",
                                 "_WED",
                                 "_THU",
                                 "_FRI",
                                 "_SAT",
                                 "GHAT CHAKRA",
                                 "AVKAHDA CHAKRA",
                                 "_NAKSHATRA",
                                 "_CHARAN",
                                 "_VARG",
                                 "_AKSHAR",
                                 "_YONI",
                                 "_GANA",
                                 "_YUNJA",
                                 "_NADI",
                                 "_AAYAN",
                                 "_GOOL",
                                 "_RITU",
                                 "_MAAS_MAGH",
                                 "_MAAS_JYESHTH",
                                 "_MAAS_ASHVIN",
                                 "Years",
                                 "_Month",
                                 "DAYS"};

// Fills the dictionary in three steps: collect the raw keys, reduce them to their stored form, add
// one text per stored form. Since a text names its own key, an expected value such as "_SIMHA"
// shows which key the page looked up, not merely that it found some text.
void AddKeyNamedTexts(TextsFixture& texts) {
    const ReferenceTables& t = GetReferenceTables();
    std::vector<QString> keys;
    for (const char* k : kPageKeys) keys.push_back(QString::fromUtf8(k));
    // Takes the table by const reference to auto, so one lambda serves arrays of different
    // lengths; both bounds are inclusive. Most tables here are read from index 1, the dasha lords
    // from 0, so the bounds have to be given at the call.
    const auto addAll = [&keys](const auto& table, int from, int to) {
        for (int i = from; i <= to; ++i) keys.push_back(QString::fromLatin1(table[i]));
    };
    addAll(t.RashiKeys, 1, 12);
    addAll(t.TithiKeys, 1, 14);
    addAll(t.NakshatraKeys, 1, 27);
    addAll(t.YogaKeys, 1, 27);
    addAll(t.PlanetKeys, 1, 13);
    addAll(t.DashaLordNames, 0, 8);
    addAll(t.GanaByNakshatra, 1, 27);
    addAll(t.YunjaByNakshatra, 1, 27);
    addAll(t.NadiByNakshatra, 1, 27);
    addAll(t.YoniByNakshatra, 1, 27);
    addAll(t.AyanaBySunSign, 1, 12);
    addAll(t.GolaBySunSign, 1, 12);
    addAll(t.RituBySunSign, 1, 12);
    addAll(t.GhatakColumnKeys, 1, 10);
    addAll(t.AvakahadaColumnKeys, 1, 3);
    for (int s = 1; s <= 12; ++s) {
        // Columns 3 and 8 to 10 are left out: the chakra rows of those numbers are expected to
        // show plain figures, such as "5 10 15" and "12", which need no dictionary text.
        for (int r : {1, 2, 4, 5, 6, 7}) keys.push_back(QString::fromLatin1(t.GhatakChakra[s][r]));
        addAll(t.RashiVarnaTatvaVashya[s], 1, 3);
    }
    for (int n = 1; n <= 27; ++n) {
        addAll(t.NameVargaByPada[n], 1, 4);
        // Name syllables get a made-up key of nakshatra and pada, so nakshatra 16 pada 1 is
        // "RL161" and 27 pada 4 is "RL274". The pada is a single digit from 1 to 4, so the last
        // digit is the pada and no two pairs share a key.
        for (int p = 1; p <= 4; ++p) keys.push_back(QStringLiteral("RL%1%2").arg(n).arg(p));
    }
    QSet<QString> added;
    for (const QString& key : keys) {
        // Duplicates are compared in the stored form, not as typed, because two spellings can end
        // in one stored key. The same word also comes from several sources: "_SHUKLA" is both a
        // paksh and a yoga, and is added once.
        const QString stored = DictionaryKey(key).trimmed();
        if (added.contains(stored)) continue;
        added.insert(stored);
        texts.AddDictionaryText(key, kHindiMark + stored, stored);
    }
}

// Adds one start date for a month. An id may have several starts, as month 1 has below; the date
// is ISO text, year first.
void AddMonthStart(Database& db, int id, const char* date) {
    TableRecordset starts = db.OpenRecordset(kMonthStartsTable);
    starts.AddNew();
    starts.SetValue("HindiMonthID", id);
    starts.SetValue("StartDate", date);
    starts.Update();
}

// Two months: the first starting 1940-12-15 and 2000-12-20, the second 1975-08-01.
void AddMonths(Database& db) {
    // Names and starts live in two tables joined by HindiMonthID, so month 1 is named once and
    // found through either of its starts.
    TableRecordset months = db.OpenRecordset(kMonthsTable);
    for (const auto& [id, hindi, english] :
         {std::tuple{1, "पौष", "Paush"}, std::tuple{2, "श्रावण", "Shravan"}}) {
        months.AddNew();
        months.SetValue("HindiMonthID", id);
        months.SetValue("Hindi", QString::fromUtf8(hindi));
        months.SetValue("English", english);
        months.Update();
    }
    for (const auto& [id, date] :
         {std::pair{1, "1940-12-15"}, std::pair{2, "1975-08-01"}, std::pair{1, "2000-12-20"}}) {
        AddMonthStart(db, id, date);
    }
}

// Friday 1975-08-15, 09:35:00, at 28N39 77E13 in the zone of 82E30, Lahiri ayanamsa.
BirthData SampleBirth() {
    // The zone is given in three forms that must agree: 82 degrees 30 minutes, the meridian 82.5
    // and 82.5 / 15 = 5.5 hours. The direction letters are left at their defaults, which the
    // sample page shows as north and east.
    BirthData b;
    b.NativeName = "Ravi Shankar";
    b.SexText = "Male";
    b.BirthDay = 15;
    b.BirthMonth = 8;
    b.BirthYear = 1975;
    b.BirthHour = 9;
    b.BirthMinute = 35;
    b.BirthSecond = 0;
    b.BirthPlaceName = "Delhi";
    b.BirthCountryName = "India";
    b.LatitudeDeg = 28;
    b.LatitudeMin = 39;
    b.LongitudeDeg = 77;
    b.LongitudeMin = 13;
    b.ZoneDeg = 82;
    b.ZoneMin = 30;
    b.ZoneHours = 5.5;
    b.ZoneMeridian = 82.5;
    return b;
}

// Sun and Moon are sidereal degrees; the tropical Sun is the Sun plus the ayanamsa in slot 1, so
// 118.5 + 23.5 = 142. The place longitude of 77.2 is not quite the typed 77 degrees 13 minutes:
// the longitude row shows the typed figures, the local time correction follows the chart.
ChartState SampleChart(double sun, double moon) {
    ChartState c;
    c.PlaceLatitude = 28.65;
    c.PlaceLongitude = 77.2;
    c.ZoneMeridianDeg = 82.5;
    c.PlanetLongitudes[1] = 23.5;  // ayanamsa
    c.PlanetLongitudes[kSun] = sun;
    c.PlanetLongitudes[kMoon] = moon;
    c.HouseCusps[1] = 130;
    c.LocalSiderealTime = 6.25;
    return c;
}

// The page cut into its parts. Column 0 is the label, 1 the native or the boy, 2 the girl, which
// stays default-constructed on a single page. The chakra array has 25 rows so that it can be
// indexed from 1; row 0 is unused.
struct DetailsPage {
    std::vector<std::array<RecordedText, 3>> rows;  // the particulars
    RecordedText ghatHeading, avakahadaHeading;
    std::array<std::array<RecordedText, 3>, 25> chakra;  // rows 1..24
};

// Splits the recorded texts by the page's print order.
DetailsPage ParseDetails(const RecordingSurface& s, bool match) {
    // A single page has one row more, the dasha balance at index 28, which the match page lacks.
    const int columns = match ? 3 : 2;
    const int rows = match ? 28 : 29;
    const std::vector<RecordedText>& texts = s.Texts();
    DetailsPage page;
    // Single: 29 * 2 + 2 + 24 * 2 = 108 texts. Match: 28 * 3 + 2 + 24 * 3 = 158.
    const size_t expected = size_t(rows * columns + 2 + 24 * columns);
    EXPECT_EQ(texts.size(), expected);
    // A wrong count returns a page with no rows, so callers check the row count before indexing.
    // The count is an EXPECT because a fatal ASSERT cannot be used in a function that returns a
    // value.
    if (texts.size() != expected) return page;
    size_t i = 0;
    page.rows.resize(rows);
    for (auto& row : page.rows) {
        // The texts are copied out, so the page stays valid after the surface that recorded them
        // is gone, as it is when Draw returns.
        for (int c = 0; c < columns; ++c) row[c] = texts[i++];
    }
    page.ghatHeading = texts[i++];
    page.avakahadaHeading = texts[i++];
    for (int r = 1; r <= 24; ++r) {
        for (int c = 0; c < columns; ++c) page.chakra[r][c] = texts[i++];
    }
    return page;
}

// One complete setup for drawing the page. The context holds raw pointers to the members of this
// object, so a copy would still point into the original; the tests build a run in place and change
// its members there. Declaration order matters too: texts is constructed from f.style, so f must
// come first.
struct DetailsRun {
    ReportFixture f;
    TextsFixture texts;
    BirthData birth = SampleBirth();
    ChartState chart = SampleChart(118.5, 200);
    BirthData girlBirth = SampleBirth();
    ChartState girlChart = SampleChart(300, 40);
    // Slot 1 is shown as the local sunrise (6.5 gives 06:30:00) and slot 4 as the standard sunset
    // (18.5 gives 18:30:00).
    SunTimes girlSun{0, 6.5, 18.25, 6.75, 18.5};
    // Chosen to differ from what her chart would give: Moon 40 and Sun 300 are 100 degrees apart,
    // the ninth tithi, while 30 is passed here. The match test can thus tell the argument from a
    // fresh reckoning.
    PanchangValues girlPanchang{0, 30, 3, 3, 26, 1, 0};

    // The margin, the dictionary, the database and both persons are set into the context before
    // any draw. Later changes to birth or chart need no second wiring, because the context points
    // at the members themselves.
    DetailsRun(double scale = 1.0, bool hindi = false)
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        AddKeyNamedTexts(texts);
        AddMonths(texts.Db());
        f.geometry.LeftMarginTw = 1008;
        f.context.Lookup = &texts.Lookup();
        f.context.Texts = &texts.Db();
        f.context.Birth = &birth;
        f.context.Chart = &chart;
        f.context.SecondBirth = &girlBirth;
        f.context.SecondChart = &girlChart;
        // The girl starts as a copy of the sample birth; the fields changed here are the ones by
        // which the match test recognises her column.
        girlBirth.NativeName = "Sita Devi";
        girlBirth.SexText = "Male";  // the page calls her "Female" whatever is stored
        girlBirth.BirthYear = 2003;
        girlBirth.BirthPlaceName = "Varanasi";
        girlBirth.AyanamsaChoice = 2;  // the label follows the boy's choice
    }

    // Draws on a fresh surface each time.
    DetailsPage Draw(bool match) {
        RecordingSurface surface;
        // The girl's sun times and panchang are passed for a match page and are null on a single
        // one, although the context holds her birth and chart in both modes.
        PrintBasicDetailsPage(surface, match, match ? &girlSun : nullptr,
                              match ? &girlPanchang : nullptr, f.context);
        // A dialog raised through the text fixture counts as a failure, and its message is put
        // into the test output.
        for (const auto& shown : texts.Dialogs().shown) ADD_FAILURE() << shown.text.toStdString();
        return ParseDetails(surface, match);
    }

    // Draws a page and returns one text of it. Column 2 asks for a match page, any other column
    // for a single one, so the default reads the native's value from a single page. When the text
    // count was wrong the result is an empty string, which fails the comparison instead of reading
    // past the rows.
    QString Value(int row, int column = 1) {
        const DetailsPage page = Draw(column == 2);
        return page.rows.empty() ? QString() : page.rows[row][column].Text;
    }
};

// Row tops from the top margin: 290 a row, 58 more under the place and the sunset rows; each
// step rounded to a whole twip.
std::vector<int32_t> RowTops(double scale, int rows) {
    // Holds one entry more than there are rows. At scale 1 with 29 rows: 1440 + 29 * 290 + 2 * 58
    // = 9966 is the last entry, from which the headings are measured.
    std::vector<int32_t> tops;
    auto y = static_cast<int32_t>(RoundHalfEven(1440 * scale));
    for (int r = 0; r < rows; ++r) {
        tops.push_back(y);
        // The rounded value is carried on, so rounding adds up. At scale 0.73 the tops run 1051,
        // 1263, 1475, 1687, while rounding 1440 * 0.73 + 3 * 290 * 0.73 = 1686.3 once would give
        // 1686 for the fourth row.
        y = static_cast<int32_t>(RoundHalfEven(y + 290 * scale));
        if (r == 5 || r == 16) y = static_cast<int32_t>(RoundHalfEven(y + 58 * scale));
    }
    tops.push_back(y);  // where the chakras start
    return tops;
}

// One combination of page mode, language and scale; the name becomes part of the test's name.
struct LayoutCase {
    const char* name;
    bool match;
    bool hindi;
    double scale;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class DetailsLayout : public ::testing::TestWithParam<LayoutCase> {};

// Checks the page from top to bottom: particulars, headings, then the two chakra boxes, each
// vertical position derived from the one before. Both page modes and both languages are run at
// full size and reduced.
TEST_P(DetailsLayout, RowsColumnsFontsAndChakraBoxesSitWhereTheScaleSays) {
    const LayoutCase& c = GetParam();
    DetailsRun run(c.scale, c.hindi);
    const DetailsPage page = run.Draw(c.match);
    ASSERT_EQ(page.rows.size(), c.match ? 28u : 29u);
    const LanguageStyle& style = run.f.style;
    const QString body = QString::fromStdString(style.TextFontName);
    const double left = 1008;
    const int columns = c.match ? 3 : 2;
    const std::array<double, 3> offsets =
        c.match ? std::array<double, 3>{0, 2500, 6000} : std::array<double, 3>{500, 4000, 0};

    const std::vector<int32_t> tops = RowTops(c.scale, int(page.rows.size()));
    for (size_t r = 0; r < page.rows.size(); ++r) {
        for (int col = 0; col < columns; ++col) {
            const RecordedText& t = page.rows[r][col];
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << col);
            // Row positions are rounded to whole twips, whereas the headings and chakra entries
            // below are compared unrounded. At scale 0.73 a single page's label sits at (1008 +
            // 500) * 0.73 = 1100.84, hence 1101, and the heading with the same offset stays at
            // 1100.84.
            EXPECT_EQ(t.X, RoundHalfEven((left + offsets[col]) * c.scale));
            EXPECT_EQ(t.Y, tops[r]);
            EXPECT_FALSE(t.Bold || t.Underline);
            // Typed names print small in the English font in either language.
            const bool small = col >= 1 && (r == 0 || r == 4 || r == 5);
            EXPECT_EQ(t.FontName, small ? QString::fromStdString(style.EnglishFontName) : body);
            EXPECT_DOUBLE_EQ(t.FontSize, (small ? 10 : style.TextFontSize) * c.scale);
        }
    }

    // Headings: bold and underlined, 58 (scaled) under the last row.
    const int32_t headingY = static_cast<int32_t>(RoundHalfEven(tops.back() + 58 * c.scale));
    EXPECT_EQ(page.ghatHeading.Text, (c.hindi ? kHindiMark : QString()) + "GHAT CHAKRA");
    EXPECT_DOUBLE_EQ(page.ghatHeading.X, (left + 500) * c.scale);
    EXPECT_DOUBLE_EQ(page.avakahadaHeading.X, (left + 5500) * c.scale);
    for (const RecordedText* h : {&page.ghatHeading, &page.avakahadaHeading}) {
        EXPECT_EQ(h->Y, headingY);
        EXPECT_TRUE(h->Bold && h->Underline);
        EXPECT_EQ(h->FontName, body);
    }
    // Both boxes start 290 (not scaled) + 29 (scaled) under the headings; rows 290 apart.
    const std::array<double, 3> chakraColumns =
        c.match ? std::array<double, 3>{0, 1200, 3000} : std::array<double, 3>{0, 1750, 0};
    auto y = static_cast<int32_t>(RoundHalfEven(headingY + 290 + 29 * c.scale));
    const int32_t boxTop = y;
    for (int r = 1; r <= 24; ++r) {
        // Rows 1 to 10 form the left box and 11 to 24 the right one, 5000 further on; the right
        // heading is at 5500, that is 500 into its box like the left one.
        const double box = r <= 10 ? 0 : 5000;
        for (int col = 0; col < columns; ++col) {
            const RecordedText& t = page.chakra[r][col];
            SCOPED_TRACE(testing::Message() << "chakra row " << r << " column " << col);
            EXPECT_DOUBLE_EQ(t.X, (left + box + chakraColumns[col]) * c.scale);
            EXPECT_EQ(t.Y, y);
            EXPECT_FALSE(t.Bold || t.Underline);
            EXPECT_EQ(t.FontName, body);
            EXPECT_DOUBLE_EQ(t.FontSize, style.TextFontSize * c.scale);
        }
        y = static_cast<int32_t>(RoundHalfEven(y + 290 * c.scale));
        // Row 11 starts the right box level with row 1, so the height goes back to the top once
        // the step after row 10 has been taken.
        if (r == 10) y = boxTop;
    }
}

// Four of the eight combinations are enough to pair each mode with both languages and both scales,
// and each language with both scales. The case names hold just letters and underscores, because
// GoogleTest rejects other punctuation in a parameter name.
INSTANTIATE_TEST_SUITE_P(ModesScalesAndLanguages, DetailsLayout,
                         ::testing::Values(LayoutCase{"single_english", false, false, 1.0},
                                           LayoutCase{"match_hindi", true, true, 1.0},
                                           LayoutCase{"single_hindi_scaled", false, true, 0.73},
                                           LayoutCase{"match_english_scaled", true, false, 0.73}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BasicDetailsPage, LabelsAndValuesOfTheSampleBirth) {
    DetailsRun run;
    const DetailsPage page = run.Draw(false);
    ASSERT_EQ(page.rows.size(), 29u);
    const ChartState& chart = run.chart;
    // Sunrise and sunset come from the engine with the same birth and chart, so the rows for them
    // check the choice of slot and the format, not the astronomy.
    const SunTimes sun = ComputeSunriseSunset(run.birth, chart);
    // Hand reckoning: LTC = (77.2 - 82.5) / 15 = -0.35333 h; Moon 200 - Sun 118.5 = 81.5 / 12
    // gives tithi 7 (Saptami, bright half); Moon at 200 is Vishakha 1 (Jupiter), sign Tula
    // (Venus); Lagna 130 is Simha (Sun); tropical Sun 142 is Simha; yoga floor(318.5 * 3 / 40) =
    // 23, the 24th (Shukla).
    const double lmt = 9 + 35 / 60.0 - 0.35333333333333333;
    const struct {
        int row;
        QString label, value;
    } rows[] = {
        {0, "NAME", "Ravi Shankar"},
        {1, "SEX", "MALE"},
        {2, "DOB", "15-08-1975 (_FRI) Shravan"},
        {3, "TOB",
         "09:35:00 (ISHTAKALA " +
             QString::fromStdString(FormatHoursHMS((lmt - sun[1]) * 2.5, ":", 60)) + " GHATI)"},
        {4, "TIME ZONE", "India"},
        {5, "PLACE", "Delhi"},
        {6, "LATITUDE", "028:39 NORTH"},
        {7, "LONGITUDE", "077:13 EAST"},
        {8, "STDLONGITUDE", "082:30 EAST"},
        {9, "LTC", "-00:21:12"},
        {10, "WTC", "+00:00:00"},
        {11, "LOCAL TIME", "09:13:48"},
        {12, "SIDERIAL TIME", "06:15:00"},
        {13, "SUN RISE (LOCAL)", QString::fromStdString(FormatHoursHMS(sun[1], ":"))},
        {16, "SUN SET (STANDARD)", QString::fromStdString(FormatHoursHMS(sun[4], ":"))},
        {17, "TITHI", "_SAPTAMI"},
        {18, "PAKSH", "_SHUKLA"},
        {19, "SHALIVAN SHAK SAMVAT", "1896-1897"},
        {20, "VIKRAM SAMVAT", "2031-2032"},
        {21, "YOG", "_SHUKLA"},
        {22, "AYANAMSA (NCLAHIRI)", "23:30:00"},
        {23, "SUN SIGN", "_SIMHA"},
        {24, "LAGNA-LAGNA LORD", "_SIMHA-_RAVI"},
        {25, "RASHI-RASHI LORD", "_TULA-_SHUKRA"},
        {26, "NAKSHATRA-CHARAN", "_VISHAKHA-1"},
        {27, "NAKSHATRALORD", "_GURU"},
    };
    // Rows 14 and 15 are not in the table. The row number is part of the message because the loop
    // has no trace of its own.
    for (const auto& r : rows) {
        EXPECT_EQ(page.rows[r.row][0].Text, r.label) << "row " << r.row;
        EXPECT_EQ(page.rows[r.row][1].Text, r.value) << "row " << r.row;
    }
    // The balance row carries the dasha page's own balance text.
    bool balanceOnly = true;
    // With the balance-only flag set the dasha function returns its text and draws nothing, so a
    // separate surface shows whether anything was recorded.
    RecordingSurface scratch;
    EXPECT_EQ(page.rows[28][0].Text, "BHOGYA (VIMS)");
    EXPECT_EQ(page.rows[28][1].Text,
              PrintVimshottariDasha(scratch, 15, 8, 1975, -1, balanceOnly, run.f.context));
    EXPECT_TRUE(scratch.Texts().empty());
}

// The month table of the fixture starts on 1940-12-15 and ends with the start of 2000-12-20.
TEST(BasicDetailsPage, HindiMonthOnlyFromTheTablesFirstToItsLastStart) {
    const struct {
        const char* name;
        int16_t day, month;
        int32_t year;
        const char* expected;              // the end of the date row, after the weekday
        const char* laterStart = nullptr;  // a start added to the table first
    } cases[] = {
        {"the table's first start", 15, 12, 1940, "(_SUN) Paush"},
        {"the table's last start", 20, 12, 2000, "(_WED) Paush"},
        {"the day before the first start", 14, 12, 1940, "(_SAT) "},
        {"the day after the last start", 21, 12, 2000, "(_THU) "},
        {"latest start not after the date", 31, 7, 1975, "(_THU) Paush"},
        {"a month starting on the date", 1, 8, 1975, "(_FRI) Shravan"},
        {"a table reaching further serves a 2010 birth", 15, 6, 2010, "(_TUE) Paush", "2159-12-25"},
    };
    // Dates before the first start or after the last one have no month. The expected text then
    // ends in the blank after the weekday, so a name printed by mistake would fail the comparison.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DetailsRun run;
        // The far start belongs to month 2 on purpose. It extends the table past 2010, yet the
        // month must still come from the latest start before the birth, 2000-12-20, and so read
        // Paush, not Shravan.
        if (c.laterStart) AddMonthStart(run.texts.Db(), 2, c.laterStart);
        run.birth.BirthDay = c.day;
        run.birth.BirthMonth = c.month;
        run.birth.BirthYear = c.year;
        EXPECT_TRUE(run.Value(2).endsWith(c.expected)) << run.Value(2).toStdString();
    }
    // The Hindi report reads the month's Hindi column.
    DetailsRun hindi(1.0, true);
    EXPECT_TRUE(hindi.Value(2).endsWith(QString::fromUtf8("श्रावण")));
}

TEST(BasicDetailsPage, IshtakalaBeforeSunriseWrapsIntoTheSixtyGhatiDay) {
    DetailsRun run;
    run.birth.BirthHour = 5;
    run.birth.BirthMinute = 0;
    // Set before the sunrise is computed, because that computation takes the chart.
    run.chart.PlaceLongitude = run.chart.ZoneMeridianDeg;  // no local time correction
    // Half a ghati (12 minutes) before the local mean sunrise.
    const double sunrise = ComputeSunriseSunset(run.birth, run.chart)[1];
    // Makes the local mean time 5 + correction = sunrise - 0.2 hours. At 2.5 ghatis an hour that
    // is -0.5, which wraps to 60 - 0.5 = 59.5, shown as 59:30:00; the typed birth time stays
    // 05:00:00.
    run.birth.WarTimeCorrection = sunrise - 0.2 - 5;
    EXPECT_EQ(run.Value(3), "05:00:00 (ISHTAKALA 59:30:00 GHATI)");
}

// The local correction is (place - zone meridian) / 15 hours with east positive: (88.4 - 82.5) /
// 15 = 0.39333 gives 23 minutes 36 seconds, and (-74 + 75) / 15 gives 4 minutes. Zero is shown
// with a plus.
TEST(BasicDetailsPage, CorrectionSignsOfLocalAndWarTime) {
    const struct {
        const char* name;
        double placeLongitude, zoneMeridian;
        const char* expected;
    } ltc[] = {
        {"east of the zone meridian", 88.4, 82.5, "+00:23:36"},
        {"west of it", 77.2, 82.5, "-00:21:12"},
        {"on it", 82.5, 82.5, "+00:00:00"},
        {"west of Greenwich in a western zone", -74, -75, "+00:04:00"},
    };
    for (const auto& c : ltc) {
        SCOPED_TRACE(c.name);
        DetailsRun run;
        run.chart.PlaceLongitude = c.placeLongitude;
        run.chart.ZoneMeridianDeg = c.zoneMeridian;
        EXPECT_EQ(run.Value(9), c.expected);
    }

    const struct {
        const char* name;
        double correction;
        std::array<double, 3> parts;
        // In the half-hour case the hours part is negative zero, because a plain 0 could not carry
        // the minus sign. Minutes and seconds are stored without a sign, as -1.5 hours shows with
        // {-1, 30, 0}.
        const char* expected;
    } wtc[] = {
        {"minus half an hour", -0.5, {-0.0, 30, 0}, "-00:30:00"},
        {"plus one hour", 1.0, {1, 0, 0}, "+01:00:00"},
        {"minus one and a half hours", -1.5, {-1, 30, 0}, "-01:30:00"},
    };
    for (const auto& c : wtc) {
        SCOPED_TRACE(c.name);
        DetailsRun run;
        run.birth.WarTimeCorrection = c.correction;
        // The correction is stored twice, as hours and as parts, and the two must agree. For minus
        // half an hour the local time becomes 9.58333 - 0.35333 - 0.5 = 8.73, that is 08:43:48.
        run.birth.WarTimeParts = c.parts;
        EXPECT_EQ(run.Value(10), c.expected);
        // The local mean time includes the correction: 9:35 - 0:21:12 + correction.
        EXPECT_EQ(run.Value(11), QString::fromStdString(FormatHoursHMS(
                                     9 + 35 / 60.0 - 0.35333333333333333 + c.correction, ":")));
    }
}

// The chart is left alone while the letters change, so the words must come from the birth data.
// The third case gives longitude and zone opposite letters to show that neither borrows the
// other's.
TEST(BasicDetailsPage, DirectionWordsOfLatitudeLongitudeAndZone) {
    const struct {
        const char* name;
        const char *latitude, *longitude, *zone;
        const char *row6, *row7, *row8;
    } cases[] = {
        {"north and east", "N", "E", "E", "028:39 NORTH", "077:13 EAST", "082:30 EAST"},
        {"south and west", "S", "W", "W", "028:39 SOUTH", "077:13 WEST", "082:30 WEST"},
        {"a western zone for an eastern place", "N", "E", "W", "028:39 NORTH", "077:13 EAST",
         "082:30 WEST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DetailsRun run;
        run.birth.LatitudeDir = c.latitude;
        run.birth.LongitudeDir = c.longitude;
        run.birth.ZoneDir = c.zone;
        const DetailsPage page = run.Draw(false);
        ASSERT_FALSE(page.rows.empty());
        EXPECT_EQ(page.rows[6][1].Text, c.row6);
        EXPECT_EQ(page.rows[7][1].Text, c.row7);
        EXPECT_EQ(page.rows[8][1].Text, c.row8);
    }
}

TEST(BasicDetailsPage, NakshatraLordOfTheNinthEighteenthAndLastIsMercury) {
    // A nakshatra spans 40 / 3 degrees and the lords repeat after nine. Numbers 9, 18 and 27 leave
    // no remainder by nine, the edge of the cycle. The half steps put the Moon mid-nakshatra, at
    // 113.33, 233.33 and 353.33, away from rounding at a border.
    for (const double moon : {8.5 * 40 / 3, 17.5 * 40 / 3, 26.5 * 40 / 3}) {
        SCOPED_TRACE(moon);
        DetailsRun run;
        run.chart = SampleChart(118.5, moon);
        EXPECT_EQ(run.Value(27), "_BUDHA");
    }
}

// The tithi is the separation over 12 rounded up, with the Moon taken a full turn ahead when it is
// behind the Sun: Moon 10 and Sun 350 are 20 apart, 1.67, the second. The yoga code is floor((Sun
// + Moon) * 3 / 40) counted from 0, so 185 gives 13, the fourteenth.
TEST(BasicDetailsPage, TithiPakshYogaAndSunSignAtTheirEdges) {
    const struct {
        const char* name;
        double sun, moon, ayanamsa;
        const char *tithi, *paksh, *yoga, *sunSign;
    } cases[] = {
        // (Moon - Sun) / 12 = 15: tithi 15, the full moon, still the bright half.
        {"tithi 15", 10, 190, 23.5, "_PURNIMA", "_SHUKLA", "_SIDDHI", "_VRISHA"},
        // 29.17: tithi 30, the new moon.
        {"tithi 30", 10, 0, 23.5, "_AMAVASYA", "_KRISHNA", "_VISKUMBH", "_VRISHA"},
        // 15.42: tithi 16, the first of the dark half.
        {"tithi 16", 0, 185, 23.5, "_PRATIPADA", "_KRISHNA", "_HARSANA", "_MESH"},
        // An exact conjunction gives tithi 0: the new moon, not the full moon.
        {"exact conjunction", 100, 100, 23.5, "_AMAVASYA", "_KRISHNA", "_SIDDHI", "_SIMHA"},
        // Sun + Moon = 360: yoga code 27, read as the first yoga; tropical Sun 373 wraps to Mesh.
        {"yoga 27 and the Sun sign past 360", 350, 10, 23, "_DVITIYA", "_SHUKLA", "_VISKUMBH",
         "_MESH"},
        // Sidereal 336.5 + 23.5 = 360 exactly: Mesh.
        {"tropical Sun at exactly 360", 336.5, 66.5, 23.5, "_ASHTAMI", "_SHUKLA", "_SAUBHAGYA",
         "_MESH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DetailsRun run;
        run.chart = SampleChart(c.sun, c.moon);
        run.chart.PlanetLongitudes[1] = c.ayanamsa;
        const DetailsPage page = run.Draw(false);
        ASSERT_FALSE(page.rows.empty());
        EXPECT_EQ(page.rows[17][1].Text, c.tithi);
        EXPECT_EQ(page.rows[18][1].Text, c.paksh);
        EXPECT_EQ(page.rows[21][1].Text, c.yoga);
        EXPECT_EQ(page.rows[23][1].Text, c.sunSign);
    }
}

// For these August births the Shalivan pair starts 79 below the birth year and the Vikram pair 56
// above it: 2000 gives 1921 and 2056. The month is Shravan, as the next start in the table,
// 2000-12-20, is still ahead.
TEST(BasicDetailsPage, SamvatYearsAndAyanamsaLabel) {
    DetailsRun run;
    run.birth.BirthYear = 2000;
    run.birth.AyanamsaChoice = 1;
    const DetailsPage page = run.Draw(false);
    ASSERT_FALSE(page.rows.empty());
    EXPECT_EQ(page.rows[19][1].Text, "1921-1922");
    EXPECT_EQ(page.rows[20][1].Text, "2056-2057");
    EXPECT_EQ(page.rows[22][0].Text, "AYANAMSA (KP)");
    EXPECT_EQ(page.rows[2][1].Text, "15-08-2000 (_TUE) Shravan");
}

TEST(BasicDetailsPage, MatchMakingShowsTheGirlFromHerOwnCopiesAndArguments) {
    DetailsRun run;
    const DetailsPage page = run.Draw(true);
    ASSERT_EQ(page.rows.size(), 28u);
    // Column 2 of a row; the row count asserted above makes the fixed row numbers valid.
    const auto girl = [&page](int row) { return page.rows[row][2].Text; };
    EXPECT_EQ(page.rows[0][1].Text, "Ravi Shankar");
    EXPECT_EQ(girl(0), "Sita Devi");
    EXPECT_EQ(girl(1), "FEMALE");
    // Born 2003: no month of hers, and never the boy's.
    EXPECT_TRUE(page.rows[2][1].Text.endsWith(" Shravan"));
    EXPECT_EQ(girl(2), "15-08-2003 (_FRI) ");
    EXPECT_EQ(girl(5), "Varanasi");
    // Her sun times and panchang are the arguments, not worked out again.
    EXPECT_EQ(girl(13), "06:30:00");
    EXPECT_EQ(girl(16), "18:30:00");
    EXPECT_EQ(girl(17), "_AMAVASYA");
    EXPECT_EQ(girl(18), "_KRISHNA");
    EXPECT_EQ(girl(21), "_VAIDHRITI");  // yoga code 26, the 27th
    // Krittika's third pada ends at 36.67 degrees, below her Moon at 40, so this text can come
    // only from the panchang argument.
    EXPECT_EQ(girl(26), "_KRITTIKA-3");
    EXPECT_EQ(girl(27), "_RAVI");
    // Her chart: Lagna 130 Simha, Moon 40 Vrisha, tropical Sun 323.5 Kumbh, her own ayanamsa.
    EXPECT_EQ(girl(23), "_KUMBH");
    EXPECT_EQ(girl(25), "_VRISHA-_SHUKRA");
    EXPECT_EQ(page.rows[22][0].Text, "AYANAMSA (NCLAHIRI)");

    // Chakras: the labels once, each person from their own Moon, nakshatra, pada and Sun.
    EXPECT_EQ(page.chakra[1][0].Text, "RASHI");
    EXPECT_EQ(page.chakra[1][1].Text, "_TULA");
    // The chakra names sign 2 "_VRISHABH", while the rashi row above has "_VRISHA" for it: two
    // different keys for one sign.
    EXPECT_EQ(page.chakra[1][2].Text, "_VRISHABH");
    EXPECT_EQ(page.chakra[15][2].Text, "3");
    EXPECT_EQ(page.chakra[17][1].Text, "RL161");
    // Nakshatra 3 and pada 3 from her panchang argument, like the pada in row 15.
    EXPECT_EQ(page.chakra[17][2].Text, "RL33");
    EXPECT_EQ(page.chakra[24][2].Text, "_SHISHIR");
}

TEST(BasicDetailsPage, ChakraEntriesFollowMoonNakshatraAndTropicalSun) {
    DetailsRun run;
    // Moon 359.9: Meen, Revati pada 4; Sun 290 + 23 = 313, tropical sign 11.
    run.chart = SampleChart(290, 359.9);
    // Replaces the 23.5 set by SampleChart; the tropical Sun of 313 lies between 300 and 330, the
    // eleventh sign, on which rows 22 to 24 depend.
    run.chart.PlanetLongitudes[1] = 23;
    const DetailsPage page = run.Draw(false);
    // Reads the native's column. Chakra rows count from 1 and the lists below from 0, hence the r
    // - 1 in the loop.
    const auto value = [&page](int row) { return page.chakra[row][1].Text; };
    const QStringList labels = {"RASHI",  "_MONTH",  "TITHI",   "_DAY",       "NAKSHATRA",
                                "YOG",    "_KARAN",  "_PRAHAR", "_CHANDRA",   "_STRI-CHANDRA",
                                "_VARNA", "_HANSAK", "_VASHYA", "_NAKSHATRA", "_CHARAN",
                                "_VARG",  "_AKSHAR", "_YONI",   "_GANA",      "_YUNJA",
                                "_NADI",  "_AAYAN",  "_GOOL",   "_RITU"};
    const QStringList values = {"_MEEN",    "_PHALGUNI",   "5 10 15",  "_FRI",    "_ASHLESHA",
                                "_VAG",     "_CHATUSHPAD", "4",        "12",      "12",
                                "_BRAHMIN", "_VAARI",      "_JALCHAR", "_REVATI", "4",
                                "_SIMHA",   "RL274",       "_GAJ",     "_DEV",    "_PURVA",
                                "_ANTYA",   "_UTTAR",      "_DAKSHIN", "_SHISHIR"};
    for (int r = 1; r <= 24; ++r) {
        EXPECT_EQ(page.chakra[r][0].Text, labels[r - 1]) << "row " << r;
        EXPECT_EQ(value(r), values[r - 1]) << "row " << r;
    }
}

// The month row of signs 2, 5, 7 and 8 stores keys that also name the nakshatras Magha and
// Jyeshtha and the horse yoni; it prints the months, and those rows keep their own texts.
TEST(BasicDetailsPage, GhatMonthRowPrintsMonthsNotTheNakshatraOrYoniOfTheSameKey) {
    const struct {
        const char* name;
        double moon;  // sidereal degrees
        const char* month;
        const char* nakshatra;
        const char* yoni;
    } cases[] = {
        {"Vrishabh, Magh", 45, "_MAAS_MAGH", "_ROHINI", "_SARP"},
        {"Simha in Magha, Jyeshth", 125, "_MAAS_JYESHTH", "_MAAGH", "_UUDAR"},
        {"Tula, Magh", 190, "_MAAS_MAGH", "_SWATI", "_MAHI"},
        {"Vrischika in Jyeshtha, Ashvin", 230, "_MAAS_ASHVIN", "_JYESHTHA", "_MRIG"},
        {"Mesh in Ashvini, a month key of its own", 5, "_KAARTIK", "_ASHVINI", "_ASHVA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DetailsRun run;
        // The Moon is the one thing that varies: 125 lies in Simha (120 to 150) and in Magha (120
        // to 133.33), so the sign picks the ghat month while the nakshatra picks rows 14 and 18.
        run.chart = SampleChart(118.5, c.moon);
        const DetailsPage page = run.Draw(false);
        ASSERT_FALSE(page.rows.empty());
        EXPECT_EQ(page.chakra[2][1].Text, c.month);
        // Row 14 keeps the nakshatra's own text: for Moon 125 it reads "_MAAGH", next to
        // "_MAAS_JYESHTH" in the month row.
        EXPECT_EQ(page.chakra[14][1].Text, c.nakshatra);
        EXPECT_EQ(page.chakra[18][1].Text, c.yoni);
    }
}

}  // namespace
}  // namespace ostrel
