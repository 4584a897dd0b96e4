// Leaving the program from anywhere: from inside a handler that lets window events run,
// whose window must outlive it, and from outside, by a signal or the session's end.

#include "cardfile/cardfile.h"
#include "cardfile/cardfixtures.h"
#include "app/commands.h"
#include "cardfile/cardfilelock.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"
#include "platform/settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace qbox::test;
using qbox::cardfile::CardFile;
using qbox::cardfile::CardFileLock;

namespace
{

const QStringList Fruit{"Apple", "Banana", "Cherry"};

// The longest a program asked to end may take here. It ends within two seconds; the
// margin is for a busy machine.
constexpr int EndBoundMs = 20000;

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
            {"toolbar timer", [](qboxmain* main) { fire(part<QTimer>(main, "ToolBarTimer")); }},
            {"toolbar load timer", [](qboxmain* main) { fire(part<QTimer>(main, "ToolBarLoadTimer")); }},
            {"layout pass", [](qboxmain* main) { runLayoutPass(main); }},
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

    // A stop signal that comes while a message is on show, or while a long print goes
    // out to a slow port, to a child process: the message is answered as Escape answers
    // it, the print stops at its next card, what was typed is stored, and the program
    // ends soon and normally.
    void aStopSignalEndsWhateverIsGoingOn_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message"); // the child's message on show, when one is
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("message at the start")
            << "held" << "The card file %1 is open in another Quillbox window." << Fruit;
        // The stop's own store of the card being added fails: its message would wait for OK.
        QTest::newRow("failure message while storing") << "failing store" << QString() << Fruit;
        QTest::newRow("long print to a slow port") << "print" << QString() << QStringList();
    }
    void aStopSignalEndsWhateverIsGoingOn()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        QFETCH(QStringList, titles);
        QTemporaryDir dir;
        const QString path = dir.filePath("home.qbox");
        QStringList cards = Fruit;
        if (mode == "print") {
            cards.clear();
            for (int i = 1; i <= 3000; ++i)
                cards << QStringLiteral("Card %1").arg(i, 4, 10, QLatin1Char('0'));
        }
        writeAll(path, cardFileBytes(cards));
        CardFileLock otherWindow(path);
        if (mode == "held")
            QCOMPARE(otherWindow.tryLock(), CardFileLock::Result::Locked);
        // The port: a pipe the printer reads from, slowly.
        const QString port = dir.filePath("port");
        QCOMPARE(::mkfifo(QFile::encodeName(port).constData(), 0600), 0);
        const int printer = ::open(QFile::encodeName(port).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(printer >= 0);

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--stopped-child"), mode, path, port});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        qint64 printed = 0;
        QElapsedTimer sinceStart, sinceSignal;
        sinceStart.start();
        while (!child.waitForFinished(10)) {
            said += child.readAllStandardOutput();
            char bytes[512];
            if (const ssize_t got = ::read(printer, bytes, sizeof bytes); got > 0)
                printed += got;
            if (!sinceSignal.isValid() && said.contains("ready\n")) {
                ::kill(pid_t(child.processId()), SIGTERM);
                sinceSignal.start();
            }
            if (sinceSignal.isValid() ? sinceSignal.elapsed() > EndBoundMs
                                      : sinceStart.elapsed() > 60000)
                break;
        }
        ::close(printer);
        said += child.readAllStandardOutput();
        const bool ended = child.state() == QProcess::NotRunning;
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(sinceSignal.isValid(), said.constData());
        QVERIFY2(ended, qPrintable(QStringLiteral("still running %1 ms after the signal: %2")
                                       .arg(sinceSignal.elapsed())
                                       .arg(QString::fromLocal8Bit(said))));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        if (!message.isEmpty())
            QVERIFY2(said.contains(QString(message).replace("%1", path).toLocal8Bit()),
                     said.constData());
        if (mode == "print") {
            QVERIFY(printed > 0);
            // Far from all of it: each card takes more than 700 bytes.
            QVERIFY2(printed < 700 * 1000, qPrintable(QString::number(printed)));
        } else {
            QCOMPARE(MainWindowFixture::fileTitles(path), titles);
        }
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

// The program for aStopSignalEndsWhateverIsGoingOn: started with a card file, it gets
// where its mode says, says "ready" (after the text of the message on show, when one is)
// and runs until it is ended.
int stoppedChild(const QString& mode, const QString& path, const QString& port)
{
    MainWindowFixture fx;
    MainWindowFixture::useDefaultFile(path);
    NoRenames failing; // the disk refuses to rebuild the card file, as storing a new card does
    if (mode == QLatin1String("print")) {
        qbox::platform::saveSetting(QStringLiteral("Marlow"), QStringLiteral("qboxDevices"),
                                    QStringLiteral("LPT1"), port);
        fx.prompts.expect(qbox::platform::No); // no file name on the first page
    } else {
        qbox::platform::setPrompts(nullptr); // the message boxes themselves
    }
    bool told = false;
    auto say = [&told](const QString& text) {
        if (std::exchange(told, true))
            return;
        std::fputs(qPrintable(text + QStringLiteral("\nready\n")), stdout);
        std::fflush(stdout);
    };
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(shown); box && box->isVisible())
                say(box->text());
        if (mode == QLatin1String("print") && fx.window() &&
            fx.panel(2) == QLatin1String("Sending file to printer")) {
            qbox::platform::setPrompts(nullptr); // the message boxes themselves from now on
            say(QString());
        }
    });
    watch.start(20);
    qboxmain* main = fx.start();
    if (!main)
        return 0; // ended during the start, as the program's entry does then
    if (mode == QLatin1String("failing store")) {
        part<QAction>(main, "mnuAddCard")->trigger();
        fx.typeInto(part<QLineEdit>(main, "txtName"), "Aardvark");
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "fresh");
        qbox::cardfile::setFileOps(&failing);
        say(QString());
    } else if (mode == QLatin1String("print")) {
        QTimer::singleShot(0, main, [&fx] { fx.trigger("mnuPrintAll"); });
    }
    const int status = QApplication::exec();
    qbox::cardfile::setFileOps(nullptr);
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 5 && qstrcmp(argv[1], "--stopped-child") == 0) {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        return stoppedChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                            QString::fromLocal8Bit(argv[4]));
    }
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
