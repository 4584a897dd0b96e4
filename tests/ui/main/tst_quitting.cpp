// Leaving the program from anywhere: from inside a handler that lets window events run,
// whose window must outlive it, and from outside, by a signal or the session's end.

#include "cardfile/cardfile.h"
#include "cardfile/cardfixtures.h"
#include "app/commands.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <functional>

#include <sys/types.h>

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

    // SIGTERM, SIGHUP and the end of the desktop session end a running program, here a child process with something typed, as its close
    // does: what was typed is in the file afterwards and the program exits normally.
    void endedFromOutsideKeepsWhatWasTyped_data()
    {
        QTest::addColumn<int>("signal"); // 0: the desktop session ends
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("text");
        QTest::newRow("SIGTERM, text of a card")
            << SIGTERM << "text" << Fruit << 2 << "typed Text of Banana";
        QTest::newRow("SIGHUP, a card being added")
            << SIGHUP << "new card" << QStringList{"Apple", "Banana", "Blueberry", "Cherry"} << 3
            << "fresh";
        QTest::newRow("SIGTERM, a title edit")
            << SIGTERM << "title edit" << QStringList{"Apple", "Blackberry", "Cherry"} << 2
            << "Text of Banana";
        QTest::newRow("session end, a card being added")
            << 0 << "new card" << QStringList{"Apple", "Banana", "Blueberry", "Cherry"} << 3
            << "fresh";
    }
    void endedFromOutsideKeepsWhatWasTyped()
    {
        QFETCH(int, signal);
        QFETCH(QString, typed);
        QFETCH(QStringList, titles);
        QFETCH(int, record);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath("home.qbox");
        writeAll(path, cardFileBytes(Fruit));

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--typing-child"), path, typed, QString::number(signal)});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains("ready\n") && child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        QVERIFY2(said.contains("ready\n"), said.constData());
        if (signal)
            ::kill(pid_t(child.processId()), signal);
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(MainWindowFixture::fileTitles(path), titles);
        QVERIFY(CardFile(path).read(qint16(record)).text().startsWith(text));
    }

    // A signal that comes while a command waits on a question: the question is answered
    // as Escape answers it, the command ends, and then what was typed is stored and the
    // window closes.
    void aSignalDuringAQuestionWaitsForTheCommand()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        fx.trigger("mnuAddCard");
        fx.typeInto(part<QLineEdit>(main, "txtName"), "Blueberry");
        int answer = -1;
        qbox::runCommand([&] {
            QDialog question(main);
            question.setModal(true);
            QTimer::singleShot(0, &question, [] { std::raise(SIGTERM); });
            QTimer::singleShot(10000, &question, [&] { question.done(2); }); // not answered
            answer = question.exec();
        });
        QCOMPARE(answer, int(QDialog::Rejected));
        QVERIFY(!main->unloaded()); // not while the command ran
        QPointer<qboxmain> alive(main);
        QTRY_VERIFY(!alive); // closed, then deleted
        QVERIFY(!fx.setting("FormWidth").isEmpty()); // by the ordinary unload
        QCOMPARE(MainWindowFixture::fileTitles(path),
                 (QStringList{"Apple", "Banana", "Blueberry", "Cherry"}));
    }
};

namespace
{

// The program for endedFromOutsideKeepsWhatWasTyped: started with a card file, it types
// into it, says "ready" and runs until it is ended: by a signal, or by the session's end
// as the desktop ends it (what is unsaved asked for, then the program quit).
int typingChild(const QString& path, const QString& typed, bool sessionEnds)
{
    MainWindowFixture fx;
    MainWindowFixture::useDefaultFile(path);
    qboxmain* main = fx.start();
    if (!main)
        return 3;
    if (typed == QLatin1String("text")) {
        fx.clickTitle(1);
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "typed ");
    } else if (typed == QLatin1String("new card")) {
        part<QAction>(main, "mnuAddCard")->trigger();
        fx.typeInto(part<QLineEdit>(main, "txtName"), "Blueberry");
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "fresh");
    } else {
        fx.clickTitle(1);
        part<QAction>(main, "mnuEditTitle")->trigger();
        part<QLineEdit>(main, "txtName")->selectAll();
        QTest::keyClicks(part<QLineEdit>(main, "txtName"), "Blackberry");
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    if (sessionEnds)
        QTimer::singleShot(0, qApp, [] {
            Module1::storeBeforeTheSessionEnds();
            QCoreApplication::quit();
        });
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 5 && qstrcmp(argv[1], "--typing-child") == 0) {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        return typingChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           qstrcmp(argv[4], "0") == 0);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qbox::test::TemporaryHome home;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QuittingTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}


#include "tst_quitting.moc"
