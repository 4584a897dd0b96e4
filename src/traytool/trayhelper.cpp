#include "traytool/trayhelper.h"

#include "platform/windowlink.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QWidget>

using qbox::windowlink::closeMessage;
using qbox::windowlink::socketName;
using qbox::windowlink::TrayWindowTitle;

namespace
{
constexpr int ClosingCopyMs = 1000;
} // namespace

TrayHelper::TrayHelper() : m_lock(socketName(TrayWindowTitle) + QStringLiteral(".lock"))
{
    // A lock counts as stale only when the copy that took it has gone, however long it ran.
    m_lock.setStaleLockTime(0);
}

TrayHelper::~TrayHelper()
{
    delete m_trayIcon;
    delete m_menu;
    delete m_window;
}

bool TrayHelper::start()
{
    // A copy that is just closing gives way in a moment; one that stays keeps its place.
    if (!m_lock.tryLock(ClosingCopyMs))
        return false;
    const QString name = socketName(TrayWindowTitle);
    // Holding the lock, any socket of that name was left by a copy that did not end cleanly.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, &TrayHelper::acceptConnections);

    makeWindow();
    makeTrayIcon();
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_trayIcon->show();
    else
        m_window->show();
    return true;
}

void TrayHelper::makeWindow()
{
    m_window = new QWidget;
    m_window->setObjectName(QStringLiteral("trayWindow"));
    m_window->setWindowTitle(TrayWindowTitle);
    m_window->setWindowIcon(drawIcon());
    m_window->installEventFilter(this);

    auto* picture = new QLabel(m_window);
    picture->setPixmap(drawIcon().pixmap(32, 32));
    auto* caption = new QLabel(QStringLiteral("Quillbox"), m_window);
    auto* quitButton = new QPushButton(tr("&Quit"), m_window);
    quitButton->setObjectName(QStringLiteral("cmdQuit"));
    connect(quitButton, &QPushButton::clicked, this, &TrayHelper::quit);

    auto* layout = new QHBoxLayout(m_window);
    layout->addWidget(picture);
    layout->addWidget(caption, 1);
    layout->addWidget(quitButton);
    m_window->setFixedSize(m_window->sizeHint().expandedTo(QSize(220, 0)));
}

void TrayHelper::makeTrayIcon()
{
    m_menu = new QMenu;
    QAction* quitItem = m_menu->addAction(tr("&Quit"));
    quitItem->setObjectName(QStringLiteral("mnuQuit"));
    connect(quitItem, &QAction::triggered, this, &TrayHelper::quit);

    m_trayIcon = new QSystemTrayIcon(drawIcon(), this);
    m_trayIcon->setObjectName(QStringLiteral("trayIcon"));
    m_trayIcon->setToolTip(QStringLiteral("Quillbox"));
    m_trayIcon->setContextMenu(m_menu);
}

void TrayHelper::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Room for one line: what does not end within it is no message of ours.
        socket->setReadBufferSize(MaxLineBytes);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessages(socket); });
        m_connections.append(socket);
        // Those who only look for the window connect and go at once; the oldest of many
        // left open makes room for the newest.
        if (m_connections.size() > MaxConnections)
            drop(m_connections.front());
        readMessages(socket);
    }
}

void TrayHelper::readMessages(QLocalSocket* socket)
{
    // A connect alone is someone looking for the window; only the close message acts.
    while (socket->canReadLine()) {
        if (socket->readLine(MaxLineBytes + 1) == closeMessage())
            m_window->close();
    }
    if (socket->bytesAvailable() >= MaxLineBytes)
        drop(socket);
}

void TrayHelper::drop(QLocalSocket* socket)
{
    if (!m_connections.removeOne(socket))
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void TrayHelper::quit()
{
    if (m_quitting)
        return;
    m_quitting = true;
    m_trayIcon->hide();
    m_window->hide();
    m_server->close();
    // A copy started now, as when the icon is switched off and on again, takes over.
    m_lock.unlock();
    emit finished();
}

bool TrayHelper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        quit();
    return QObject::eventFilter(watched, event);
}

QIcon TrayHelper::drawIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 64.0, size / 64.0);
        const QPen edge(QColor(0x5a, 0x4a, 0x2a), 2.5);
        // Two cards, one behind the other.
        painter.setPen(edge);
        painter.setBrush(QColor(0xff, 0xf8, 0xdc));
        painter.drawRoundedRect(QRectF(10, 8, 44, 32), 2, 2);
        painter.setBrush(QColor(0xff, 0xfe, 0xf4));
        painter.drawRoundedRect(QRectF(6, 18, 44, 32), 2, 2);
        painter.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2.5));
        painter.drawLine(QPointF(6, 26), QPointF(50, 26));
        painter.setPen(QPen(QColor(0x7f, 0x8c, 0x8d), 2));
        painter.drawLine(QPointF(12, 34), QPointF(44, 34));
        painter.drawLine(QPointF(12, 41), QPointF(40, 41));
        // The quill across the corner.
        QPainterPath quill;
        quill.moveTo(40, 54);
        quill.lineTo(60, 22);
        quill.lineTo(62, 25);
        quill.lineTo(43, 56);
        quill.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2c, 0x3e, 0x50));
        painter.drawPath(quill);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
