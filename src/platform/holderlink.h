#pragma once
// How a second start of the program reaches the running one that holds a card file:
// every running program listens on a per-user local socket named after its process id,
// in the user's runtime folder and with user-only access, as the tray helper's window
// does (platform/windowlink.h). A start asks it to bring the file's window forward and
// waits for the answer; each end checks that the other runs as the same user.

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace qbox::platform
{

class HolderListener : public QObject
{
    Q_OBJECT
public:
    // bringForward brings forward the window that holds the card file at this path, and
    // says false when this program does not hold it.
    explicit HolderListener(std::function<bool(const QString& path)> bringForward,
                            QObject* parent = nullptr);
    ~HolderListener() override;

    // Starts listening; false when the socket cannot be made (the program then simply
    // cannot be reached).
    bool listen();

private:
    void acceptConnections();
    void readRequest(QLocalSocket* socket);

    std::function<bool(const QString&)> m_bringForward;
    QLocalServer* m_server = nullptr;
};

// Asks the program running as process `pid` to bring forward the window that holds the
// card file at path. True only when it answered, within timeoutMs, that it did; false at
// once when no program of this user listens there.
bool askHolderToBringForward(qint64 pid, const QString& path, int timeoutMs = 1000);

} // namespace qbox::platform
