// The stored settings: an INI file under the user's configuration folder.
#include "settings.h"

#include "services.h"

#include <QSettings>

namespace vbui {

namespace {

// Keeps string values by application, section and key, in an INI file through QSettings or, for
// tests, in nested maps. The free functions pass each call to the SettingsService that service()
// yields, so a ScopedService swaps the store without touching callers. IniSettings holds no state:
// each call opens its own QSettings and works inside one group.
class IniSettings : public SettingsService {
public:
    QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& fallback) override {
        auto s = open(app);
        s->beginGroup(section);
        return s->value(key, fallback).toString();
    }

    bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) override {
        auto s = open(app);
        s->beginGroup(section);
        s->setValue(key, value);
        s->endGroup();
        // setValue changes only the copy in memory. Writing the file now lets status() report a
        // failed write to the caller, instead of leaving it to the destructor, which can tell
        // nobody.
        s->sync();
        return s->status() == QSettings::NoError;
    }

    SettingList GetAllSettings(const QString& app, const QString& section) override {
        auto s = open(app);
        s->beginGroup(section);
        QStringList keys = s->childKeys();
        // Sorts by character code, capitals before small letters, the same order in which the maps
        // of FakeSettings yield their keys.
        keys.sort();
        SettingList all;
        for (const QString& k : keys) all.emplace_back(k, s->value(k).toString());
        return all;
    }

private:
    static std::unique_ptr<QSettings> open(const QString& app) {
        auto s = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app, app);
        s->setFallbacksEnabled(false);  // the system-wide file holds nothing of ours
        return s;
    }
};

}  // namespace

std::unique_ptr<SettingsService> SettingsService::production() { return std::make_unique<IniSettings>(); }

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& fallback) {
    return service<SettingsService>().GetSetting(app, section, key, fallback);
}

bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    return service<SettingsService>().SaveSetting(app, section, key, value);
}

SettingList GetAllSettings(const QString& app, const QString& section) {
    return service<SettingsService>().GetAllSettings(app, section);
}

QString FakeSettings::GetSetting(const QString& app, const QString& section, const QString& key, const QString& fallback) {
    // find, unlike [], creates no empty section when an unknown one is read.
    const auto sec = store_.find({app, section});
    if (sec == store_.end()) return fallback;
    const auto it = sec->second.find(key);
    // A key saved with an empty value gives that empty value, not the fallback.
    return it == sec->second.end() ? fallback : it->second;
}

bool FakeSettings::SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    // Both [] create what is missing, so a first save makes the section; saving the key again
    // replaces its value.
    store_[{app, section}][key] = value;
    return true;
}

SettingList FakeSettings::GetAllSettings(const QString& app, const QString& section) {
    SettingList all;
    const auto sec = store_.find({app, section});
    if (sec != store_.end())
        for (const auto& kv : sec->second) all.push_back(kv);
    return all;
}

}  // namespace vbui
