#include "app/module1.h"

#include "platform/osversion.h"
#include "platform/programfolder.h"
#include "platform/prompts.h"
#include "platform/settingsstore.h"
#include "platform/vbconv.h"
#include "ui/main/qboxmain.h"

#include <QDir>
#include <QLocale>
#include <QPointer>

using namespace qbox::platform;

namespace Module1
{

namespace
{
QPointer<qboxmain> g_mainWindow;
} // namespace

qboxmain* mainWindow()
{
    return g_mainWindow.data();
}

void resetForTesting()
{
    SettingsApp = QStringLiteral("Marlow");
    SettingsSection = QStringLiteral("qboxOptions");
    SettingsKey.clear();
    SettingsValue.clear();
    AppPath.clear();
    AppVersion.clear();
    CurrentFile.clear();
    CurrentRecordNo = 0;
    CardUnsaved = false;
    EditingTitle = false;
    TitleBeforeEdit.clear();
    RecentFile1.clear();
    RecentFile2.clear();
    RecentFile3.clear();
    UseBackgroundBitmap = false;
    MainReloading = false;
    ImportFile.clear();
    DialNumber.clear();
    delete g_mainWindow.data();
    g_mainWindow = nullptr;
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

QString GetWindowsVersion()
{
    const std::uint32_t version = GetVersion();
    const int major = int(version & 0xff);
    const int minor = int((version >> 8) & 0xff);
    return QLocale().toString(major + minor / 100.0, 'f', 2);
}

bool Main()
{
    SettingsApp = QStringLiteral("Marlow");
    SettingsSection = QStringLiteral("qboxOptions");

    AppPath = programFolder();
    SaveSetting(QStringLiteral("AppDir"), AppPath);
    QDir::setCurrent(AppPath);

    AppVersion = QStringLiteral("1.4");

    const auto version = numberFromText(GetWindowsVersion());
    if (!version || roundHalfEven(*version) < 4) {
        MsgBox(QStringLiteral("Quillbox requires Windows 95"), Information,
               QStringLiteral("Quillbox"));
        return false;
    }

    if (GetSetting(QStringLiteral("NoSplash")).isEmpty())
        SaveSetting(QStringLiteral("NoSplash"), QStringLiteral("False"));
    // The splash window and the password prompt come later; until then the main
    // window is shown straight away.

    g_mainWindow = new qboxmain;
    g_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    g_mainWindow->Form_Load();
    g_mainWindow->show();
    return true;
}

} // namespace Module1
