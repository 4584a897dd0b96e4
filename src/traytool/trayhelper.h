#pragma once
// The tray helper: Quillbox's icon in the notification area, with a menu to quit, and
// the window "QboxTrayIcon" through which Quillbox finds it and tells it to close.
// Where the desktop has no notification area the window is shown instead, so that the
// helper stays in sight and can be closed.

#include <QIcon>
#include <QList>
#include <QLockFile>
#include <QObject>

class QLocalServer;
class QLocalSocket;
class QMenu;
class QSystemTrayIcon;
class QWidget;

class TrayHelper : public QObject
{
    Q_OBJECT
public:
    TrayHelper();
    ~TrayHelper() override;

    // Takes the window's socket and puts up the icon, or the window where there is no
    // notification area. False when another copy runs already, or the socket cannot be
    // made; nothing is shown then.
    bool start();

    // Quillbox's icon, a card with a quill, drawn at the sizes trays ask for.
    static QIcon drawIcon();

    // The longest line a connection may send, and the most connections kept at once.
    static constexpr qint64 MaxLineBytes = 4096;
    static constexpr int MaxConnections = 16;

    // Takes the icon and the window down and reports finished().
    void quit();

signals:
    // By the window's close box, the menu or the close message.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWindow();
    void makeTrayIcon();
    void acceptConnections();
    void readMessages(QLocalSocket* socket);
    // Closes a connection and forgets it.
    void drop(QLocalSocket* socket);

    QLockFile m_lock; // held while this copy runs
    QLocalServer* m_server = nullptr;
    QList<QLocalSocket*> m_connections;
    QWidget* m_window = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_menu = nullptr;
    bool m_quitting = false;
};
