#include "platform/holderlink.h"

#include "platform/windowlink.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace qbox::platform
{

namespace
{

// A path of any length the system takes, base64 on one line, with room to spare.
constexpr qint64 MaxLineBytes = 16 * 1024;
// A peer that has said nothing by then is let go.
constexpr int PeerMs = 2000;

const QByteArray Request = "forward ";
const QByteArray Shown = "shown\n";
const QByteArray NotHeld = "not held\n";

QString socketOf(qint64 pid)
{
    return windowlink::socketName(QStringLiteral("quillbox-%1").arg(pid));
}

// The socket's other end runs as this user. The runtime folder is the user's alone, but
// the check holds wherever the socket ends up.
bool peerIsThisUser(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    const qintptr fd = socket.socketDescriptor();
    return fd >= 0 && ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::getuid();
}

} // namespace

HolderListener::HolderListener(std::function<bool(const QString& path)> bringForward,
                               QObject* parent)
    : QObject(parent), m_bringForward(std::move(bringForward))
{
}

HolderListener::~HolderListener() = default;

bool HolderListener::listen()
{
    if (m_server)
        return m_server->isListening();
    const QString name = socketOf(QCoreApplication::applicationPid());
    // Named after this process, so one of that name was left by an earlier process of the
    // same id that did not end cleanly.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &HolderListener::acceptConnections);
    return m_server->listen(name);
}

void HolderListener::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(MaxLineBytes);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        QTimer::singleShot(PeerMs, socket, [socket] { socket->abort(); });
        readRequest(socket);
    }
}

void HolderListener::readRequest(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= MaxLineBytes)
            socket->abort(); // no request of ours
        return;
    }
    const QByteArray line = socket->readLine(MaxLineBytes + 1).chopped(1);
    if (!line.startsWith(Request)) {
        socket->abort();
        return;
    }
    const auto decoded = QByteArray::fromBase64Encoding(line.mid(Request.size()),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const bool shown = decoded && !decoded.decoded.isEmpty() &&
                       m_bringForward(QFile::decodeName(decoded.decoded));
    socket->write(shown ? Shown : NotHeld);
    socket->disconnectFromServer(); // after what was written has gone
}

bool askHolderToBringForward(qint64 pid, const QString& path, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketOf(pid));
    if (!socket.waitForConnected(int(deadline.remainingTime())) || !peerIsThisUser(socket))
        return false;
    socket.write(Request + QFile::encodeName(path).toBase64() + '\n');
    socket.flush(); // what stays unwritten goes while the answer is awaited
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine(Shown.size() + 1) == Shown;
}

} // namespace qbox::platform
