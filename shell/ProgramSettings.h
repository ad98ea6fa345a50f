// The program's settings section: every key as the text stored, read from and written to the
// per-user settings store.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "engine/ChartTypes.h"
#include "report/ReportState.h"

namespace ostrel {

inline constexpr char kSettingsSection[] = "Settings";

// Where the settings live: the per-user store of the program title, or a file of its own (tests,
// portable runs). Either way the values sit in the section "Settings".
struct SettingsLocation {
    QString FilePath;  // empty: the per-user store
};

// The stored texts, defaults filled in for the keys that are missing.
struct ProgramSettings {
    QString LeftMargin = QStringLiteral("1");                    // inches
    QString TopMargin = QStringLiteral("0.8");                   // inches
    QString FooterTopMargin = QStringLiteral("10.6");            // inches from the top of the sheet
    QString OwnerName = QStringLiteral("Ostrel User");           // footer line 1
    QString OwnerAddress = QStringLiteral("Address not given");  // footer line 2
    QString OwnerPhones = QStringLiteral("Phones not given");    // footer line 3
    QString PaperType = QStringLiteral("0");  // 0 pre-printed, 1 A4, 2 printer default
    QString Ayanamsa = QStringLiteral("0");   // list indexes
    QString Charting = QStringLiteral("0");
    QString Language = QStringLiteral("0");
    QString TrueRahu = QStringLiteral("1");  // "1" true node, anything else the mean node
    QString Border = QStringLiteral("1");
    QString BorderFile = QStringLiteral("-1");  // a full path; the default matches no file
};

// Reads the keys in the order start-up reads them; a missing key keeps its default.
ProgramSettings ReadProgramSettings(const SettingsLocation& location);

// One key's stored text, or fallback when the key is missing.
QString ReadSetting(const SettingsLocation& location, const QString& key, const QString& fallback);

// Writes one key as text.
void SaveSetting(const SettingsLocation& location, const QString& key, const QString& value);

// Writes several keys, in order, with one opening of the store.
using SettingValues = std::vector<std::pair<QString, QString>>;  // key, text
void SaveSettings(const SettingsLocation& location, const SettingValues& values);

// The values start-up derives from the settings.
struct StartSettings {
    double LeftMarginTw = 0;  // twips, 16-bit range
    double TopMarginTw = 0;
    double FooterTop = 0;  // inches
    int16_t PaperTypeIndex = 0;
    int AyanamsaIndex = 0;  // already checked against the lists
    int ChartingIndex = 0;
    int LanguageIndex = 0;
    bool TrueRahu = false;
};

// Numbers are the leading number of the text (0 when there is none). listSizes: the entries of
// the ayanamsa, charting and language lists; an index outside its list selects entry 0.
StartSettings ConvertSettings(const ProgramSettings& settings, int ayanamsaCount, int chartingCount,
                              int languageCount);

}  // namespace ostrel
