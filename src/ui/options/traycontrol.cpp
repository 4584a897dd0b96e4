#include "ui/options/traycontrol.h"

#include "app/module1.h"
#include "app/settings.h"
#include "platform/events.h"
#include "platform/otherwindows.h"
#include "platform/programfolder.h"
#include "platform/prompts.h"
#include "platform/windowlink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

using namespace Module1;
using namespace qbox::platform;
using qbox::windowlink::TrayWindowTitle;

namespace
{
const QString HelperFile = QStringLiteral("QboxSysTray.exe");
} // namespace

TrayHelperControl::TrayHelperControl(QObject* parent) : QObject(parent)
{
    DelSysTrayIcon = new QTimer(this);
    DelSysTrayIcon->setObjectName(QStringLiteral("DelSysTrayIcon"));
    DelSysTrayIcon->setInterval(3000);
    DelSysTrayIcon->setSingleShot(true);
    connect(DelSysTrayIcon, &QTimer::timeout, this, &TrayHelperControl::DelSysTrayIcon_Timer);
}

TrayHelperControl::~TrayHelperControl()
{
    // The timer is a child object, and children are deleted only after this body has run, so it
    // can still be asked here.
    if (DelSysTrayIcon->isActive())
        DelSysTrayIcon_Timer();
}

// Two layers of escaping, in this order: a$b becomes a\$b for the quoting, then a\\$b for the
// entry, and reading the entry undoes them in reverse.
QString TrayHelperControl::execArgument(const QString& path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // A single percent sign would start a field code in an Exec line; a doubled one stands for
    // itself.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // The entry's own escapes, read before the quoting: a line break or tab written as
    // it is would end the line, and the rest of the path would become keys of the entry.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // These come after the backslashes are doubled, or the backslash each one adds would be
    // doubled too.
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    quoted.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    quoted.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString TrayHelperControl::startupFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString TrayHelperControl::desktopEntryPath()
{
    return startupFolder() + QStringLiteral("/QboxSysTray.desktop");
}

bool TrayHelperControl::helperRuns()
{
    return findWindow(TrayWindowTitle);
}

void TrayHelperControl::PlaceIcon()
{
    StartupPath = startupFolder() + QLatin1Char('/') + HelperFile;
    QDir::setCurrent(AppPath());
    const QString helper = findProgramFile(HelperFile);
    if (helper.isEmpty()) {
        MsgBox(tr("Quillbox could not find QboxSysTray.exe"), OKOnly);
        return;
    }
    // A copy that cannot be made ends the step without a word.
    if (!copyIntoStartupFolder(helper))
        return;
    qbox::settings().setSysTray(true);
    PutQboxInTray();
}

bool TrayHelperControl::copyIntoStartupFolder(const QString& helper)
{
    // A new user's autostart folder may not exist yet.
    if (!QDir().mkpath(startupFolder()))
        return false;
    // If the helper found is the copy itself, removing the target would delete the only source.
    // Otherwise the old copy has to go first, because QFile::copy does not overwrite.
    if (QFileInfo(helper) != QFileInfo(StartupPath)) {
        QFile::remove(StartupPath);
        if (!QFile::copy(helper, StartupPath))
            return false;
    }
    // QSaveFile replaces the entry only on commit, so a failed write leaves an earlier entry
    // whole. commit also reports failed writes, which is why write is not checked.
    QSaveFile entry(desktopEntryPath());
    if (!entry.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    entry.write("[Desktop Entry]\n"
                "Type=Application\n"
                "Name=Quillbox tray icon\n"
                "Comment=Quillbox's icon in the notification area\n"
                "Exec=" +
                execArgument(StartupPath).toUtf8() +
                "\n"
                "Terminal=false\n");
    return entry.commit();
}

void TrayHelperControl::PutQboxInTray()
{
    if (!QFileInfo(StartupPath).isFile()) {
        MsgBox(tr("Application error"), Exclamation, QStringLiteral("Quillbox"));
        return;
    }
    startProgram(StartupPath, startupFolder());
}

void TrayHelperControl::RemoveIcon()
{
    postCloseMessage(TrayWindowTitle);
    DoEvents();
    // Starting a timer that is already running begins its three seconds again.
    DelSysTrayIcon->start();
}

void TrayHelperControl::DelSysTrayIcon_Timer()
{
    const QString copy = startupFolder() + QLatin1Char('/') + HelperFile;
    if (QFileInfo(copy).isFile()) {
        QFile::remove(copy);
        QFile::remove(desktopEntryPath());
        qbox::settings().setSysTray(false);
    }
    DelSysTrayIcon->stop();
}
