#pragma once
// Module1: the program's shared values and shared procedures (its start lives with the
// windows, in ui/startup; the open card file is the CardSession's).

#include <QString>

namespace Module1
{

// Settings identity and the shared scratch values of every settings access.
inline QString SettingsApp;
inline QString SettingsSection;
inline QString SettingsKey;
inline QString SettingsValue;

inline QString AppPath;
inline QString AppVersion;
inline QString RecentFile1;
inline QString RecentFile2;
inline QString RecentFile3;
inline bool UseBackgroundBitmap = false;
inline bool MainReloading = false;
inline QString ImportFile;
inline QString DialNumber;

// Puts every shared value back as at program start (tests).
void resetForTesting();

// Reads SettingsKey := key from SettingsApp/SettingsSection into SettingsValue and returns it.
QString GetSetting(const QString& key);
// Writes SettingsKey := key, SettingsValue := value.
void SaveSetting(const QString& key, const QString& value);
QString GetPasswordStateSetting();

// The part of a path after its last "/" (the whole path when the only one is its first
// character, or when it has none).
QString FileNameFromPath(const QString& path);

// A path as status panel 1 and the messages show it: whole up to 64 characters; a longer
// one keeps its file name and as much of its start as fits in 64 with "..." between, and
// a file name that leaves no room is shown alone.
QString shownPath(const QString& path);

// The running system's version as text, two decimals, the locale's separator ("4.00").
QString GetWindowsVersion();

} // namespace Module1
