#include "platform/otherwindows.h"

#include "platform/windowlink.h"

#include <QLocalSocket>
#include <QProcess>

namespace qbox::platform
{

namespace
{
// A local socket connects at once or not at all; the bound only covers a busy system.
constexpr int ConnectMs = 1000;
} // namespace

bool findWindow(const QString& title)
{
    QLocalSocket socket;
    socket.connectToServer(windowlink::socketName(title));
    return socket.waitForConnected(ConnectMs);
}

void postCloseMessage(const QString& title)
{
    QLocalSocket socket;
    socket.connectToServer(windowlink::socketName(title));
    if (!socket.waitForConnected(ConnectMs))
        return;
    socket.write(windowlink::closeMessage());
    // The message goes into the socket's buffer at once; no answer is awaited.
    socket.flush();
    socket.disconnectFromServer();
}

bool startProgram(const QString& file, const QString& workingFolder)
{
    return QProcess::startDetached(file, {}, workingFolder);
}

} // namespace qbox::platform
