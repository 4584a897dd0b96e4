// The command line of the built program itself: its help, its version, a card file
// named by a path relative to where it was started, and a card file that a running
// Quillbox has open, whose window comes forward in place of a new one.

#include "app/cardfileholder.h"
#include "cardfile/cardfilelock.h"
#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/secondprocess.h"
#include "doubles/testmain.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace qbox::test;

namespace
{

const QString Program = QStringLiteral(QBOX_RUNTIME_DIR "/quillbox");

struct Run {
    int exitCode;
    QString out;
    QString err;
};

Run runToEnd(const QStringList& arguments, bool display = true)
{
    QProcess process;
    if (!display) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
    }
    process.start(Program, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, {}};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QSettings store()
{
    return QSettings(QDir::homePath() + QStringLiteral("/.config/Quillbox/Marlow.ini"),
                     QSettings::IniFormat);
}

// The process the lock of a card file names; 0 when it names none.
qint64 lockHolder(const QString& cardFile)
{
    qint64 pid = 0;
    QString host, application;
    QLockFile(qbox::cardfile::CardFileLock(cardFile).path()).getLockInfo(&pid, &host, &application);
    return pid;
}

// A card file for a Holder to open, and no splash to wait for.
QString cardFileToHold(const QTemporaryDir& folder)
{
    const QString file = folder.filePath(QStringLiteral("held.qbox"));
    writeAll(file, cardFileBytes({"Apple"}));
    store().setValue(QStringLiteral("qboxOptions/NoSplash"), QStringLiteral("True"));
    return file;
}

// The built program with a card file open, telling on its error output when it brings
// its window forward for another start.
class Holder
{
public:
    explicit Holder(const QString& cardFile)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quillbox.debug=true"));
        m_process.setProcessEnvironment(environment);
        m_process.start(Program, {cardFile});
    }
    ~Holder() { kill(); }
    // True once the program has the file open, and so listens for other starts (it
    // listens before its main window loads the file).
    bool holds(const QString& cardFile)
    {
        return m_process.waitForStarted() &&
               QTest::qWaitFor([&] { return lockHolder(cardFile) == m_process.processId(); },
                               20000);
    }
    bool broughtForward()
    {
        return QTest::qWaitFor(
            [&] { return errorOutput().contains("Brought forward for another start"); }, 10000);
    }
    QByteArray errorOutput() { return m_err += m_process.readAllStandardError(); }
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    QByteArray m_err;
};

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // The command line is answered, or refused, the same with a display and without one;
    // the toolkit's own options stay the toolkit's.
    void helpAndVersion_data()
    {
        QTest::addColumn<bool>("display");
        QTest::newRow("with a display") << true;
        QTest::newRow("without a display") << false;
    }
    void helpAndVersion()
    {
        QFETCH(bool, display);
        const Run version = runToEnd({QStringLiteral("--version")}, display);
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out.trimmed(), QStringLiteral("Quillbox " QBOX_VERSION));

        const Run help = runToEnd({QStringLiteral("--help")}, display);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.contains(QStringLiteral("[FILE]")), qPrintable(help.out));
        QVERIFY(help.out.contains(QStringLiteral("--version")));
        QVERIFY(!help.out.contains(QStringLiteral("platform")));

        const Run two = runToEnd({QStringLiteral("a.qbox"), QStringLiteral("-platform"),
                                  QStringLiteral("offscreen"), QStringLiteral("b.qbox")},
                                 display);
        QCOMPARE(two.exitCode, 2);
        QVERIFY(two.err.contains(QStringLiteral("one card file at most")));
        const Run wrong = runToEnd({QStringLiteral("--no-such-option")}, display);
        QCOMPARE(wrong.exitCode, 1);
        QVERIFY2(wrong.err.contains(QStringLiteral("no-such-option")), qPrintable(wrong.err));
    }

    // The program works in its own folder: a relative path still names the file beside
    // the shell, and it becomes the open file and the first recent file.
    void aRelativeFileIsOpenedFromWhereTheProgramStarted()
    {
        QTemporaryDir cards;
        writeAll(cards.filePath(QStringLiteral("named.qbox")), cardFileBytes({"Apple"}));
        store().setValue(QStringLiteral("qboxOptions/NoSplash"), QStringLiteral("True"));

        QProcess process;
        process.setWorkingDirectory(cards.path());
        process.start(Program, {QStringLiteral("named.qbox")});
        QVERIFY(process.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(store().value(QStringLiteral("qboxOptions/PrevFile1")).toString(),
                                  cards.filePath(QStringLiteral("named.qbox")), 20000);
        process.kill();
        process.waitForFinished();
    }

    // A name whose bytes are not valid UTF-8, as a shell passes it: the toolkit's text of
    // it names another file, so it is refused with a message, and nothing is made under
    // that other name, whether or not the file is there.
    void aNameThatIsNotTextIsRefused_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("the file is there") << true;
        QTest::newRow("no such file") << false;
    }
    void aNameThatIsNotTextIsRefused()
    {
        QFETCH(bool, exists);
        QTemporaryDir cards;
        const QByteArray raw = QFile::encodeName(cards.path()) + "/caf\xe9.qbox";
        const auto removeRaw = qScopeGuard([&] { ::unlink(raw.constData()); });
        const QByteArray bytes = cardFileBytes({"Apple"});
        if (exists) {
            QFile file;
            QVERIFY(file.open(::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600),
                              QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        store().setValue(QStringLiteral("qboxOptions/NoSplash"), QStringLiteral("True"));
        const QString recent = store().value(QStringLiteral("qboxOptions/PrevFile1")).toString();

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("quillbox.cardfile.debug=true"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(cards.path());
        // The shell hands the program the byte 0xE9 itself, which no QString can carry.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf 'caf\\351.qbox')\""),
                       Program});
        QVERIFY(process.waitForStarted());
        QString err;
        QTRY_VERIFY_WITH_TIMEOUT(
            (err += QString::fromLocal8Bit(process.readAllStandardError()))
                .contains(QStringLiteral("/caf\uFFFD.qbox cannot be used: its name is not valid "
                                         "UTF-8 text")),
            20000);
        process.kill();
        process.waitForFinished();

        QCOMPARE(rawTree(QFile::encodeName(cards.path())),
                 exists ? QList<QByteArray>{raw} : QList<QByteArray>{});
        if (exists) {
            QFile file;
            QVERIFY(file.open(::open(raw.constData(), O_RDONLY), QIODevice::ReadOnly,
                              QFileDevice::AutoCloseHandle));
            QCOMPARE(file.readAll(), bytes);
        }
        QCOMPARE(store().value(QStringLiteral("qboxOptions/PrevFile1")).toString(), recent);
    }

    // A file a running Quillbox has open: a second start brings that window forward and
    // ends with status 0, without a window; Open and a recent file inside a window say
    // what they always said, then bring it forward too.
    void aFileOpenElsewhereBringsItsWindowForward_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("second start") << QStringLiteral("start");
        QTest::newRow("Open") << QStringLiteral("mnuOpenFile");
        QTest::newRow("recent file") << QStringLiteral("mnuPrevFile1");
    }
    void aFileOpenElsewhereBringsItsWindowForward()
    {
        QFETCH(QString, how);
        QTemporaryDir cards;
        const QString file = cardFileToHold(cards);
        Holder holder(file);
        QVERIFY(holder.holds(file));

        if (how == QLatin1String("start")) {
            const Run second = runToEnd({file});
            QCOMPARE(second.exitCode, 0);
        } else {
            MainWindowFixture fx;
            fx.setSetting(QStringLiteral("PrevFile1"), file);
            fx.start();
            fx.dialogs.chooseFile(file);
            fx.prompts.expect(qbox::platform::OK);
            fx.trigger(how);
            QCOMPARE(fx.prompts.last().text, QStringLiteral("The card file ") + file +
                                                 QStringLiteral(" is open in another Quillbox window."));
            QVERIFY(Module1::cardSession().CurrentFile().isEmpty());
        }
        QVERIFY2(holder.broughtForward(), holder.errorOutput().constData());
        QVERIFY(holder.running());
        QCOMPARE(lockHolder(file), holder.pid());
    }

    // Nobody to hand over to: a lock its holder left when it was killed is taken over by
    // the next start, which opens the file itself; a holder that does not answer is not
    // waited for beyond a moment.
    void noHolderToHandOverTo()
    {
        QTemporaryDir cards;
        const QString file = cardFileToHold(cards);
        {
            Holder gone(file);
            QVERIFY(gone.holds(file));
            gone.kill();
        }
        QVERIFY(lockHolder(file) != 0); // the lock is still there, naming a dead process
        QVERIFY(!qbox::bringHolderForward(file));
        Holder next(file);
        QVERIFY(next.holds(file));
        next.kill();

        SecondProcess silent(
            QStringLiteral("silentHolder"),
            {{QStringLiteral("QBOX_TEST_SILENT_HOLDER"), file},
             {QStringLiteral("QBOX_TEST_RUNTIME"),
              QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)}});
        QVERIFY(silent.ready());
        QVERIFY(lockHolder(file) != 0);
        QVERIFY(!qbox::bringHolderForward(file));
        QVERIFY2(silent.finished(), qPrintable(silent.output()));
        QVERIFY2(silent.output().contains(QStringLiteral("\nasked\n")), qPrintable(silent.output()));
    }

    // The silent holder's side, run in a process of its own by the test above: it holds
    // the file and takes connections on its socket, but never answers.
    void silentHolder()
    {
        const QString file = qEnvironmentVariable("QBOX_TEST_SILENT_HOLDER");
        if (file.isEmpty())
            QSKIP("runs only as the holder of another test");
        qbox::cardfile::CardFileLock lock(file);
        QCOMPARE(lock.tryLock(), qbox::cardfile::CardFileLock::Result::Locked);
        QLocalServer server;
        server.setSocketOptions(QLocalServer::UserAccessOption);
        // Where the asking test looks, not in this process's own temporary home.
        QVERIFY(server.listen(qEnvironmentVariable("QBOX_TEST_RUNTIME") +
                              QStringLiteral("/quillbox-%1").arg(QCoreApplication::applicationPid())));
        std::puts("\nready");
        std::fflush(stdout);
        QVERIFY(server.waitForNewConnection(20000));
        QLocalSocket* asking = server.nextPendingConnection();
        QVERIFY(asking);
        while (!asking->canReadLine())
            QVERIFY(asking->waitForReadyRead(20000));
        std::puts("\nasked");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
    }
};

QBOX_TEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
