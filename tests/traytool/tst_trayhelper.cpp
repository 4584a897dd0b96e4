// The tray helper in this process: its window, icon and menu. The program as a whole,
// with its socket, is driven from the Properties dialog's tests.

#include "doubles/testmain.h"
#include "traytool/trayhelper.h"
#include "platform/windowlink.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>

using namespace qbox::windowlink;

class TrayHelperTest : public QObject
{
    Q_OBJECT

private slots:
    void showsItsWindowWhereThereIsNoTray()
    {
        TrayHelper helper;
        QVERIFY(helper.start());
        QCOMPARE(helper.window()->windowTitle(), QStringLiteral("QboxTrayIcon"));
        QCOMPARE(helper.window()->isVisible(), !QSystemTrayIcon::isSystemTrayAvailable());
        for (const int size : {16, 22, 32})
            QVERIFY(!helper.trayIcon()->icon().pixmap(size, size).isNull());
        QMenu* menu = helper.trayIcon()->contextMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("&Quit"));

        QSignalSpy finished(&helper, &TrayHelper::finished);
        menu->actions().value(0)->trigger();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!helper.window()->isVisible());
        QVERIFY(!QFile::exists(socketName(TrayWindowTitle)));
    }

    void closeBoxEndsIt()
    {
        TrayHelper helper;
        QVERIFY(helper.start());
        QSignalSpy finished(&helper, &TrayHelper::finished);
        helper.window()->show();
        helper.window()->close();
        QCOMPARE(finished.count(), 1);
    }
};

QBOX_TEST_MAIN(TrayHelperTest)
#include "tst_trayhelper.moc"
