#pragma once
// Switching the tray helper QboxSysTray.exe on and off. On: its copy goes into the
// user's autostart folder with a desktop entry that starts it at every log-on, and the
// copy is started now. Off: the running helper is told to close, and three seconds
// later its copy and entry leave the autostart folder. Nothing here waits on the helper.

#include <QObject>
#include <QString>

class QTimer;

class TrayHelperControl : public QObject
{
    Q_OBJECT
public:
    explicit TrayHelperControl(QObject* parent = nullptr);
    // A removal still waiting when the dialog goes is done at once: otherwise the helper
    // switched off would start again at the next log-on.
    ~TrayHelperControl() override;

    // The user's autostart folder: $XDG_CONFIG_HOME/autostart.
    static QString startupFolder();
    // The desktop entry there that starts the helper's copy.
    static QString desktopEntryPath();
    // A path as the one argument of a desktop entry's Exec line: quoted, the characters
    // special inside quotes escaped, then the entry's own escapes applied.
    static QString execArgument(const QString& path);
    // True while the helper's window is there.
    static bool helperRuns();

    void PlaceIcon();
    void PutQboxInTray();
    void RemoveIcon();
    void DelSysTrayIcon_Timer();

private:
    // Where the helper's copy goes.
    QString StartupPath;
    // Once, 3000 ms after RemoveIcon; if its owner, the Properties dialog, goes first, the
    // removal is done then. Tests find it by its name.
    QTimer* DelSysTrayIcon = nullptr;

    // The copy and its desktop entry; false when either cannot be written.
    bool copyIntoStartupFolder(const QString& helper);
};
