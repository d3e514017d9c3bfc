// Stored settings (the recent-file list) as VB's GetSetting family reads and writes them.
//
// The real store is an INI file under the user's configuration folder
// ($XDG_CONFIG_HOME/<application>/<application>.ini), one group per section.
#pragma once

#include <QString>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vbui {

using SettingList = std::vector<std::pair<QString, QString>>;

class SettingsService {
public:
    virtual ~SettingsService() = default;
    virtual QString GetSetting(const QString& app, const QString& section, const QString& key,
                               const QString& fallback) = 0;
    // Returns false when the value could not be stored.
    virtual bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) = 0;
    // Every key of the section with its value, in key order.
    virtual SettingList GetAllSettings(const QString& app, const QString& section) = 0;
    static std::unique_ptr<SettingsService> production();  // QSettings, INI format, user scope
};

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& fallback = {});
bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
SettingList GetAllSettings(const QString& app, const QString& section);

// For tests: settings held in memory.
class FakeSettings : public SettingsService {
public:
    QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& fallback) override;
    bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) override;
    SettingList GetAllSettings(const QString& app, const QString& section) override;

private:
    std::map<std::pair<QString, QString>, std::map<QString, QString>> store_;
};

}  // namespace vbui
