#include "ui/startup/startup.h"

#include "app/module1.h"
#include "platform/programfolder.h"
#include "platform/prompts.h"
#include "platform/vbconv.h"
#include "ui/main/qboxmain.h"

#include <QDir>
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

void unloadMainWindowForTesting()
{
    delete g_mainWindow.data();
    g_mainWindow = nullptr;
}

qboxmain* LoadMainWindow()
{
    if (!g_mainWindow || g_mainWindow->unloaded()) {
        g_mainWindow = new qboxmain;
        g_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    g_mainWindow->Form_Load();
    return g_mainWindow.data();
}

qboxmain* ReloadMainWindow()
{
    MainReloading = true;
    if (g_mainWindow)
        g_mainWindow->close();
    qboxmain* reloaded = LoadMainWindow();
    reloaded->show();
    MainReloading = false;
    return reloaded;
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

    LoadMainWindow()->show();
    return true;
}

} // namespace Module1
