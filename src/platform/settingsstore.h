#pragma once
// Per-user settings store: text values addressed by application, section and key.
// One INI file per application name under the per-user config folder
// ($XDG_CONFIG_HOME/Quillbox/<app>.ini), a group per section. Every write reaches
// the disk before it returns; a key that does not exist reads as the empty text.

#include <QString>

#include <functional>

namespace qbox::platform
{

QString getSetting(const QString& app, const QString& section, const QString& key);
// True when the key exists, even holding the empty text.
bool hasSetting(const QString& app, const QString& section, const QString& key);
void saveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value);

// Tells `report` of the first write from now on that does not reach the disk (a full
// disk, a settings file or folder that may not be written), with the settings file's
// path; later failures are not told again until the next call. Nothing is told by default.
void onFirstSettingsWriteFailure(std::function<void(const QString& file)> report);

// The file that holds an application's settings (for tests and diagnostics).
QString settingsFilePath(const QString& app);

} // namespace qbox::platform
