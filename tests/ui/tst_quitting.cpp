// Leaving the program from anywhere: from inside a handler that lets window events run,
// whose window must outlive it.

#include "cardfile/cardfile.h"
#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"

#include <QAction>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace qbox::test;
using qbox::cardfile::CardFile;

namespace
{

const QStringList Fruit{"Apple", "Banana", "Cherry"};

using Step = std::function<void(qboxmain*)>;

} // namespace

class QuittingTest : public QObject
{
    Q_OBJECT

private slots:
    // Exit (Ctrl+Q) or the close box handled inside a yield of one of the window's own
    // handlers: the handler finishes on a live window, which goes once it has returned.
    void quitInsideAYieldingHandler_data()
    {
        QTest::addColumn<Step>("handler");
        QTest::addColumn<Step>("quit");
        const std::pair<const char*, Step> handlers[] = {
            {"toolbar timer", [](qboxmain* main) { main->ToolBarTimer_Timer(); }},
            {"toolbar load timer", [](qboxmain* main) { main->ToolBarLoadTimer_Timer(); }},
            {"layout pass", [](qboxmain* main) { main->ResizeControls(); }},
        };
        const std::pair<const char*, Step> quits[] = {
            {"Exit", [](qboxmain* main) { part<QAction>(main, "mnuExit")->trigger(); }},
            {"close box", [](qboxmain* main) { main->close(); }},
        };
        for (const auto& [handlerName, handler] : handlers)
            for (const auto& [quitName, quit] : quits)
                QTest::addRow("%s, %s", handlerName, quitName) << handler << quit;
    }
    void quitInsideAYieldingHandler()
    {
        QFETCH(Step, handler);
        QFETCH(Step, quit);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        fx.clickTitle(1);
        part<CardTextEdit>(main, "txtComments")->setStoredText("typed before leaving");

        QPointer<qboxmain> alive(main);
        bool running = false, deletedWhileRunning = false;
        connect(main, &QObject::destroyed, this, [&] { deletedWhileRunning = running; });
        QTimer::singleShot(0, main, [main, quit] { quit(main); });
        running = true;
        handler(main);
        running = false;

        QVERIFY(!deletedWhileRunning);
        QVERIFY(main->unloaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
        QVERIFY(CardFile(path).read(2).text().startsWith(QStringLiteral("typed before leaving")));
    }
};

QBOX_TEST_MAIN(QuittingTest)
#include "tst_quitting.moc"
