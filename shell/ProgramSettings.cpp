#include "shell/ProgramSettings.h"

#include <QSettings>
#include <cmath>
#include <memory>

#include "engine/TextHelpers.h"
#include "report/LeadingNumber.h"
#include "report/UserDialogs.h"

namespace ostrel {

namespace {

std::unique_ptr<QSettings> OpenStore(const SettingsLocation& location) {
    const QString title = QString::fromLatin1(kProgramTitle);
    auto store =
        location.FilePath.isEmpty()
            ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, title, title)
            : std::make_unique<QSettings>(location.FilePath, QSettings::IniFormat);
    store->beginGroup(QString::fromLatin1(kSettingsSection));
    return store;
}

void Read(const QSettings& store, const char* key, QString& value) {
    const QString name = QString::fromLatin1(key);
    if (store.contains(name)) value = store.value(name).toString();
}

// A stored list index; one that does not name an entry selects the first.
int ListIndex(const QString& text, int count) {
    const double r = RoundHalfEven(LeadingNumber(text));
    if (!std::isfinite(r) || r < 0 || r >= count) return 0;
    return static_cast<int>(r);
}

}  // namespace

ProgramSettings ReadProgramSettings(const SettingsLocation& location) {
    const auto store = OpenStore(location);
    ProgramSettings s;
    Read(*store, "Left Margin", s.LeftMargin);
    Read(*store, "Top Margin", s.TopMargin);
    Read(*store, "Owner Name", s.OwnerName);
    Read(*store, "Owner Address", s.OwnerAddress);
    Read(*store, "Owner Phones", s.OwnerPhones);
    Read(*store, "Footer Top Margin", s.FooterTopMargin);
    Read(*store, "Paper Type", s.PaperType);
    Read(*store, "Ayanamsa", s.Ayanamsa);
    Read(*store, "Charting", s.Charting);
    Read(*store, "True Rahu", s.TrueRahu);
    Read(*store, "Language", s.Language);
    Read(*store, "Border", s.Border);
    Read(*store, "Border File", s.BorderFile);
    return s;
}

QString ReadSetting(const SettingsLocation& location, const QString& key, const QString& fallback) {
    return OpenStore(location)->value(key, fallback).toString();
}

void SaveSetting(const SettingsLocation& location, const QString& key, const QString& value) {
    SaveSettings(location, {{key, value}});
}

void SaveSettings(const SettingsLocation& location, const SettingValues& values) {
    const auto store = OpenStore(location);
    for (const auto& [key, value] : values) store->setValue(key, value);
    store->sync();
}

StartSettings ConvertSettings(const ProgramSettings& settings, int ayanamsaCount, int chartingCount,
                              int languageCount) {
    // A stored value that does not fit is held to the range: it must not stop the start.
    StartSettings s;
    s.LeftMarginTw = RoundHalfEvenInt16(LeadingNumber(settings.LeftMargin) * 1440);
    s.TopMarginTw = RoundHalfEvenInt16(LeadingNumber(settings.TopMargin) * 1440);
    s.FooterTop = LeadingNumber(settings.FooterTopMargin);
    s.PaperTypeIndex = RoundHalfEvenInt16(LeadingNumber(settings.PaperType));
    s.AyanamsaIndex = ListIndex(settings.Ayanamsa, ayanamsaCount);
    s.ChartingIndex = ListIndex(settings.Charting, chartingCount);
    s.LanguageIndex = ListIndex(settings.Language, languageCount);
    s.TrueRahu = LeadingNumber(settings.TrueRahu) == 1;
    return s;
}

}  // namespace ostrel
