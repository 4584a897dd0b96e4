// The tray helper in this process: its window, icon and menu. The program as a whole,
// with its socket, is driven from the Properties dialog's tests.

#include "doubles/testmain.h"
#include "platform/windowlink.h"
#include "traytool/trayhelper.h"

#include <QAction>
#include <QApplication>
#include <QLocalSocket>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include <memory>
#include <vector>

using namespace qbox::windowlink;

namespace
{
// The helper's window, found as the desktop finds it: a top-level window of that name.
QWidget* trayWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("trayWindow"))
            return window;
    qFatal("no tray window");
}

QSystemTrayIcon* trayIcon(const TrayHelper& helper)
{
    auto* icon = helper.findChild<QSystemTrayIcon*>(QStringLiteral("trayIcon"));
    if (!icon)
        qFatal("no tray icon");
    return icon;
}
} // namespace

class TrayHelperTest : public QObject
{
    Q_OBJECT

private slots:
    void showsItsWindowWhereThereIsNoTray()
    {
        TrayHelper helper;
        QVERIFY(helper.start());
        QCOMPARE(trayWindow()->windowTitle(), QStringLiteral("QboxTrayIcon"));
        QCOMPARE(trayWindow()->isVisible(), !QSystemTrayIcon::isSystemTrayAvailable());
        for (const int size : {16, 22, 32})
            QVERIFY(!trayIcon(helper)->icon().pixmap(size, size).isNull());
        QMenu* menu = trayIcon(helper)->contextMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("&Quit"));

        QSignalSpy finished(&helper, &TrayHelper::finished);
        menu->actions().value(0)->trigger();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!trayWindow()->isVisible());
        QVERIFY(!QFile::exists(socketName(TrayWindowTitle)));
    }

    void closeBoxEndsIt()
    {
        TrayHelper helper;
        QVERIFY(helper.start());
        QSignalSpy finished(&helper, &TrayHelper::finished);
        trayWindow()->show();
        trayWindow()->close();
        QCOMPARE(finished.count(), 1);
    }

    // What the socket keeps is bounded: a line that does not end within the bound, and the
    // oldest of too many connections left open, are dropped; a close message still acts.
    void longLinesAndIdleConnectionsAreDropped()
    {
        TrayHelper helper;
        QVERIFY(helper.start());
        QSignalSpy finished(&helper, &TrayHelper::finished);
        auto connectNew = [] {
            auto socket = std::make_unique<QLocalSocket>();
            socket->connectToServer(socketName(TrayWindowTitle));
            return socket;
        };

        const auto flood = connectNew();
        QVERIFY(flood->waitForConnected());
        flood->write(QByteArray(TrayHelper::MaxLineBytes * 16, 'x'));
        QTRY_COMPARE(flood->state(), QLocalSocket::UnconnectedState);

        std::vector<std::unique_ptr<QLocalSocket>> idle;
        for (int i = 0; i <= TrayHelper::MaxConnections; ++i) {
            idle.push_back(connectNew());
            QVERIFY(idle.back()->waitForConnected());
            QTest::qWait(1); // the helper takes them one by one, in order
        }
        QTRY_COMPARE(idle.front()->state(), QLocalSocket::UnconnectedState);
        QCOMPARE(idle.at(1)->state(), QLocalSocket::ConnectedState);
        QCOMPARE(finished.count(), 0);

        const auto closer = connectNew();
        QVERIFY(closer->waitForConnected());
        closer->write(closeMessage());
        QTRY_COMPARE(finished.count(), 1);
    }
};

QBOX_TEST_MAIN(TrayHelperTest)
#include "tst_trayhelper.moc"
