#include "app/module1.h"

#include "platform/osversion.h"
#include "platform/settingsstore.h"

#include <QLocale>

using namespace qbox::platform;

namespace Module1
{

void resetForTesting()
{
    SettingsApp = QStringLiteral("Marlow");
    SettingsSection = QStringLiteral("qboxOptions");
    SettingsKey.clear();
    SettingsValue.clear();
    AppPath.clear();
    AppVersion.clear();
    RecentFile1.clear();
    RecentFile2.clear();
    RecentFile3.clear();
    UseBackgroundBitmap = false;
    MainReloading = false;
    ImportFile.clear();
    DialNumber.clear();
}

QString GetSetting(const QString& key)
{
    SettingsKey = key;
    SettingsValue = getSetting(SettingsApp, SettingsSection, SettingsKey);
    return SettingsValue;
}

void SaveSetting(const QString& key, const QString& value)
{
    SettingsKey = key;
    SettingsValue = value;
    saveSetting(SettingsApp, SettingsSection, SettingsKey, SettingsValue);
}

QString GetPasswordStateSetting()
{
    SettingsApp = QStringLiteral("Marlow");
    SettingsSection = QStringLiteral("qboxOptions");
    return GetSetting(QStringLiteral("PasswordState"));
}

QString FileNameFromPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? path.mid(slash + 1) : path;
}

QString shownPath(const QString& path)
{
    if (path.size() <= 64)
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral("...") + path.right(60);
    const QString tail = path.mid(slash);
    if (tail.size() <= 60)
        return path.left(60 - tail.size()) + QStringLiteral("...") + tail;
    return tail.mid(1);
}

QString GetWindowsVersion()
{
    const std::uint32_t version = GetVersion();
    const int major = int(version & 0xff);
    const int minor = int((version >> 8) & 0xff);
    return QLocale().toString(major + minor / 100.0, 'f', 2);
}

} // namespace Module1
