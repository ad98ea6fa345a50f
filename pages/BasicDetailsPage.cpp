#include "BasicDetailsPage.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/ChartEngine.h"
#include "engine/Longitudes.h"
#include "engine/Panchang.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "pages/Chakras.h"
#include "pages/HindiMonth.h"
#include "pages/VimshottariDasha.h"
#include "report/DateHelpers.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr int kSingleRows = 29;  // the last one is the dasha balance
constexpr int kMatchRows = 28;
constexpr double kRowPitch = 290;  // twips before scaling, in both languages
constexpr double kGroupGap = 58;   // under the place and under the sunset rows
// Column left edges from the margin, twips before scaling: label, native or boy, girl.
constexpr std::array<double, 3> kSingleColumns = {500, 4000, 0};
constexpr std::array<double, 3> kMatchColumns = {0, 2500, 6000};

// Rows whose values are typed names, printed small in the English font in either language.
bool IsNameRow(int row) {
    return row == 0 || row == 4 || row == 5;
}

// One person's inputs and what the page works out from them.
struct Person {
    const BirthData& Birth;
    const ChartState& Chart;
    QString SexKey;
    SunTimes Sun{};
    PanchangValues Panchang{};
    QString HindiMonth;
};

class DetailsRows {
  public:
    DetailsRows(DrawingSurface& target, ReportContext& context)
        : target_(target),
          context_(context),
          lookup_(*context.Lookup),
          tables_(GetReferenceTables()),
          colon_(QString::fromStdString(context.Style.GlyphColon)),
          dash_(QString::fromStdString(context.Style.GlyphDash)),
          open_(QString::fromStdString(context.Style.GlyphOpenParen)),
          close_(QString::fromStdString(context.Style.GlyphCloseParen)),
          plus_(QString::fromStdString(context.Style.GlyphPlus)) {}

    QString Text(const QString& key) { return lookup_.LookupText(key); }
    QString Text(const char* key) { return Text(QString::fromLatin1(key)); }

    QString Label(int row);
    QString Value(int row, const Person& person);

  private:
    static QString Padded(double value, int width) {
        return QString::fromStdString(PadZeros(value, width));
    }
    QString Hms(double hours, double modulus = 24) const {
        return QString::fromStdString(FormatHoursHMS(hours, context_.Style.GlyphColon, modulus));
    }
    QString SignAndLord(int sign) {
        return Text(tables_.RashiKeys[sign]) + dash_ +
               Text(tables_.PlanetKeys[tables_.TraditionalToStorage[tables_.SignLord[sign]]]);
    }
    QString DateValue(const Person& person);
    QString TithiValue(int16_t tithi);

    DrawingSurface& target_;
    ReportContext& context_;
    TextLookup& lookup_;
    const ReferenceTables& tables_;
    const QString colon_, dash_, open_, close_, plus_;
};

QString DetailsRows::Label(int row) {
    static const char* const kKeys[] = {"Name",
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
                                        nullptr,
                                        "Sun Sign",
                                        "Lagna-Lagna Lord",
                                        "Rashi-Rashi Lord",
                                        "Nakshatra-Charan"};
    switch (row) {
        case 22: {
            static const char* const kAyanamsas[] = {"NCLAHIRI", "KP", "BVRAMAN"};
            const int choice = std::clamp<int>(context_.Birth->AyanamsaChoice, 0, 2);
            return Text("Ayanamsa") + QLatin1Char(' ') + open_ + Text(kAyanamsas[choice]) + close_;
        }
        case 27:
            return Text("Nakshatra") + Text("Lord");
        case 28:
            return Text("Bhogya") + QLatin1Char(' ') + open_ + Text("vims") + close_;
        default:
            return Text(kKeys[row]);
    }
}

QString DetailsRows::DateValue(const Person& person) {
    const BirthData& b = person.Birth;
    // The weekday comes from the date text the way the program reads its own dates.
    const std::string dmy =
        PadZeros(b.BirthDay, 2) + "/" + PadZeros(b.BirthMonth, 2) + "/" + PadZeros(b.BirthYear, 4);
    QString weekday;
    if (const auto date = ParseDmyDate(dmy)) {
        const char* name = tables_.WeekdayNames[WeekdayNumber(date->Year, date->Month, date->Day)];
        weekday = Text(QLatin1Char('_') + QString::fromLatin1(name).left(3));
    }
    return Padded(b.BirthDay, 2) + dash_ + Padded(b.BirthMonth, 2) + dash_ +
           Padded(b.BirthYear, 4) + QLatin1Char(' ') + open_ + weekday + close_ + QLatin1Char(' ') +
           person.HindiMonth;
}

QString DetailsRows::TithiValue(int16_t tithi) {
    return Text(TithiKey(tithi));
}

QString DetailsRows::Value(int row, const Person& person) {
    const BirthData& b = person.Birth;
    const ChartState& chart = person.Chart;
    const double clock = b.BirthHour + b.BirthMinute / 60.0 + b.BirthSecond / 3600.0;
    const double ltc = (chart.PlaceLongitude - chart.ZoneMeridianDeg) / 15;  // hours
    const double lmt = clock + b.WarTimeCorrection + ltc;
    const int16_t tithi = person.Panchang[1];
    const int16_t nakshatra = person.Panchang[3];
    const QString blank(QLatin1Char(' '));

    switch (row) {
        case 0:
            return QString::fromStdString(b.NativeName);
        case 1:
            return Text(person.SexKey);
        case 2:
            return DateValue(person);
        case 3: {
            const double ishtakala = (lmt - person.Sun[1]) * 2.5;  // ghatis from sunrise
            return Padded(b.BirthHour, 2) + colon_ + Padded(b.BirthMinute, 2) + colon_ +
                   Padded(b.BirthSecond, 2) + blank + open_ + Text("ISHTAKALA") + blank +
                   Hms(ishtakala, 60) + blank + Text("Ghati") + close_;
        }
        case 4:
            return QString::fromStdString(b.BirthCountryName);
        case 5:
            return QString::fromStdString(b.BirthPlaceName);
        case 6:
            return Padded(b.LatitudeDeg, 3) + colon_ + Padded(b.LatitudeMin, 2) + blank +
                   Text(b.LatitudeDir == "N" ? "North" : "South");
        case 7:
            return Padded(b.LongitudeDeg, 3) + colon_ + Padded(b.LongitudeMin, 2) + blank +
                   Text(b.LongitudeDir == "E" ? "East" : "West");
        case 8:
            return Padded(b.ZoneDeg, 3) + colon_ + Padded(b.ZoneMin, 2) + blank +
                   Text(b.ZoneDir == "E" ? "East" : "West");
        case 9:
            return (ltc < 0 ? dash_ : plus_) + Hms(std::abs(ltc));
        case 10: {
            const auto& parts = b.WarTimeParts;
            return (b.WarTimeCorrection < 0 ? dash_ : plus_) + Padded(std::abs(parts[0]), 2) +
                   colon_ + Padded(parts[1], 2) + colon_ + Padded(parts[2], 2);
        }
        case 11:
            return Hms(lmt);
        case 12:
            return Hms(chart.LocalSiderealTime);
        case 13:
        case 14:
        case 15:
        case 16:
            return Hms(person.Sun[row - 12]);
        case 17:
            return TithiValue(tithi);
        case 18:
            return Text(tithi > 15 || tithi == 0 ? "_Krishna" : "_Shukla");
        case 19:
            return Padded(b.BirthYear - 79, 4) + dash_ + Padded(b.BirthYear - 78, 4);
        case 20:
            return Padded(b.BirthYear + 56, 4) + dash_ + Padded(b.BirthYear + 57, 4);
        case 21: {
            const int16_t yoga = person.Panchang[4];
            return Text(tables_.YogaKeys[yoga == 27 ? 1 : yoga + 1]);
        }
        case 22:
            return QString::fromStdString(
                FormatDegreesInSign(chart.PlanetLongitudes[1], context_.Style.GlyphColon));
        case 23: {
            const double tropicalSun = chart.PlanetLongitudes[kSun] + chart.PlanetLongitudes[1];
            return Text(tables_.RashiKeys[SignOfLongitude(tropicalSun)]);
        }
        case 24:
            return SignAndLord(SignOfLongitude(chart.HouseCusps[1]));
        case 25:
            return SignAndLord(SignOfLongitude(chart.PlanetLongitudes[kMoon]));
        case 26:
            return Text(tables_.NakshatraKeys[nakshatra]) + dash_ +
                   QString::number(person.Panchang[2]);
        case 27: {
            const int lord = tables_.NakshatraDashaLord[static_cast<int>(RealMod(nakshatra, 9))];
            return Text(tables_.PlanetKeys[tables_.TraditionalToStorage[lord]]);
        }
        case 28: {
            bool balanceOnly = true;
            return PrintVimshottariDasha(target_, b.BirthDay, b.BirthMonth, b.BirthYear,
                                         kVimshottariMahaPage, balanceOnly, context_);
        }
        default:
            return QString();
    }
}

}  // namespace

void PrintBasicDetailsPage(DrawingSurface& target, bool matchMode, const SunTimes* secondSunTimes,
                           const PanchangValues* secondPanchang, ReportContext& context) {
    if (!context.Lookup || !context.Birth || !context.Chart || !context.Texts) {
        throw std::logic_error("basic details page without a chart or the texts database");
    }
    if (matchMode &&
        (!context.SecondBirth || !context.SecondChart || !secondSunTimes || !secondPanchang)) {
        throw std::logic_error("match-making details page without the girl's chart");
    }
    const PageGeometry& geometry = context.Geometry;
    const LanguageStyle& style = context.Style;
    const double scale = geometry.OutputScale;
    const bool hindi = style.HindiText;

    // Each person's month is asked for that person's own date, so the girl never shows the boy's.
    const auto monthOf = [&](const BirthData& b) {
        return HindiMonthText(*context.Texts, b.BirthYear, b.BirthMonth, b.BirthDay, hindi);
    };
    const BirthData& birth = *context.Birth;
    const Person native{birth,
                        *context.Chart,
                        QString::fromStdString(birth.SexText),
                        ComputeSunriseSunset(birth, *context.Chart),
                        ComputePanchang(*context.Chart),
                        monthOf(birth)};
    std::optional<Person> girl;
    if (matchMode) {
        girl.emplace(Person{*context.SecondBirth, *context.SecondChart, QStringLiteral("Female"),
                            *secondSunTimes, *secondPanchang, monthOf(*context.SecondBirth)});
    }

    DetailsRows rows(target, context);
    DetailsCells cells;
    const int rowCount = matchMode ? kMatchRows : kSingleRows;
    for (int r = 0; r < rowCount; ++r) {
        cells[r][0] = rows.Label(r);
        cells[r][1] = rows.Value(r, native);
        if (girl) cells[r][2] = rows.Value(r, *girl);
    }

    const QString textFont = QString::fromStdString(style.TextFontName);
    const QString englishFont = QString::fromStdString(style.EnglishFontName);
    const std::array<double, 3>& offsets = matchMode ? kMatchColumns : kSingleColumns;
    const int lastColumn = matchMode ? 2 : 1;
    const auto advance = [scale](int32_t& at, double step) {
        at = static_cast<int32_t>(RoundHalfEven(at + step * scale));
    };

    auto y = static_cast<int32_t>(RoundHalfEven(geometry.TopMarginTw * scale));
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c <= lastColumn; ++c) {
            const bool small = c >= 1 && IsNameRow(r);
            target.SetFontName(small ? englishFont : textFont);
            target.SetFontSize((small ? style.SmallFontSize : style.TextFontSize) * scale);
            const auto x =
                static_cast<int32_t>(RoundHalfEven((geometry.LeftMarginTw + offsets[c]) * scale));
            PrintAt(target, x, y, cells[r][c]);
            target.SetFontName(textFont);
            target.SetFontSize(style.TextFontSize * scale);
        }
        advance(y, kRowPitch);
        if (r == 5 || r == 16) advance(y, kGroupGap);
    }

    const ChakraPerson first{&native.Chart, native.Panchang};
    const ChakraPerson second = girl ? ChakraPerson{&girl->Chart, girl->Panchang} : ChakraPerson{};
    PrintChakras(target, cells, y, first, girl ? &second : nullptr, context);
}

}  // namespace ostrel
