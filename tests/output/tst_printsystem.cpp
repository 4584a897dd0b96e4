// Printing through a real print system of the test's own: a CUPS server started for the
// run from a temporary folder, listening on a socket there, with queues whose backend
// writes each job into a file. The program is pointed at it the way any client is
// (CUPS_SERVER); the machine's own print system is never asked. The jobs arrive as PDF
// documents, read back with pdftotext.

#include "doubles/mainwindowfixture.h"
#include "doubles/printedtext.h"
#include "doubles/testmain.h"
#include "platform/settingsstore.h"
#include "ui/main/qboxmain.h"

#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <sys/prctl.h>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{

// Writes each job into the file its device URI names ("capture:PATH"), the job's title
// beside it in PATH.title; the job file appears whole.
const char CaptureBackend[] = R"(#!/bin/sh
[ $# -eq 0 ] && { echo 'direct capture "Unknown" "Capture a job into a file"'; exit 0; }
out=${DEVICE_URI#capture:}
printf '%s\n' "$3" > "$out.title" || exit 1
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$out.part" && mv "$out.part" "$out"
)";

// Looks along PATH first and then in the administrators' folders, which an ordinary user's PATH
// often lacks although cupsd and lpadmin may be installed there. The result is empty when neither
// has the tool.
QString findTool(const QString& name)
{
    const QStringList admin{QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};
    QString path = QStandardPaths::findExecutable(name);
    return path.isEmpty() ? QStandardPaths::findExecutable(name, admin) : path;
}

// True only when the file opened, took every byte and got its permissions; the first step that
// fails skips the rest. The default permissions have no execute bit, so a script needs its own.
bool writeFile(const QString& path, const QByteArray& bytes,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.setPermissions(permissions);
}

// A CUPS server of the test's own, stopped when this goes, and by the system should the
// test itself die first.
class PrintSystem
{
public:
    // A failed start does not throw: isReady() tells whether the server answers and failure() says
    // why not. Queues can be made only when it is ready.
    PrintSystem() { m_ready = start(); }
    ~PrintSystem()
    {
        if (m_cupsd.state() != QProcess::NotRunning) {
            // Asks the server to stop and waits up to ten seconds before killing it. This has to
            // finish before the members go, because the temporary folder is removed with them and
            // the server works in it.
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000)) {
                m_cupsd.kill();
                m_cupsd.waitForFinished(10000);
            }
        }
    }

    bool isReady() const { return m_ready; }
    const QString& failure() const { return m_failure; }
    // The same path is written into the Listen line of cupsd.conf in start(), so a change here has
    // to be made there too.
    QString socket() const { return m_dir.filePath(QStringLiteral("run/cups.sock")); }

    // A queue whose jobs land in job(name); false (with the failure) when it cannot be made.
    bool addQueue(const QString& name)
    {
        // The -E stands after -p on purpose: there it enables the queue and lets it accept jobs,
        // while before -p it would ask for encryption. The raw model passes a job on unfiltered,
        // so the captured file is what the program sent.
        return admin(QStringLiteral("lpadmin"),
                     {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                      QStringLiteral("capture:") + job(name), QStringLiteral("-m"),
                      QStringLiteral("raw")});
    }
    bool makeDefault(const QString& name)
    {
        return admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
    }
    bool refuseJobs(const QString& name) { return admin(QStringLiteral("cupsreject"), {name}); }

    // This path is also the device URI of the queue, so the backend writes exactly here: the jobs
    // of "Desk" go to jobs/Desk, with the title in jobs/Desk.title.
    QString job(const QString& queue) const { return m_dir.filePath("jobs/" + queue); }

private:
    // Returns false so that a caller can record the reason and leave in one statement. A later
    // failure replaces an earlier one.
    bool fail(const QString& why)
    {
        m_failure = why;
        return false;
    }

    bool start()
    {
        const QString cupsd = findTool(QStringLiteral("cupsd"));
        if (cupsd.isEmpty())
            return fail(QStringLiteral("cupsd is not installed (scripts/setup installs it)"));
        if (!m_dir.isValid())
            return fail(QStringLiteral("no temporary folder"));
        const QString root = m_dir.path();
        // The server runs its backends as user lp: they must reach the jobs folder.
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther);
        const QDir dir(root);
        for (const char* folder :
             {"conf", "run", "spool", "cache", "state", "temp", "log", "bin/backend", "jobs"})
            dir.mkpath(QLatin1String(folder));
        // Qt's permission flags are hexadecimal, one digit each for owner, user, group and other,
        // so this grants reading, writing and execution to all four.
        QFile::setPermissions(dir.filePath("jobs"), QFile::Permissions(0x7777));
        // The server's other programs come from the installed CUPS through links, but bin/backend
        // is a real folder with only the capture script in it, so no real device can be reached.
        for (const char* folder : {"filter", "cgi-bin", "daemon", "notifier", "monitor", "driver"})
            QFile::link(QStringLiteral("/usr/lib/cups/") + folder, dir.filePath("bin/") + folder);
        const QByteArray at = QFile::encodeName(root);
        const bool written =
            writeFile(dir.filePath("bin/backend/capture"), CaptureBackend,
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther) &&
            writeFile(dir.filePath("conf/cupsd.conf"),
                      "Listen " + at +
                          "/run/cups.sock\n"
                          "WebInterface No\nBrowsing No\nDefaultAuthType None\nLogLevel warn\n"
                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                          "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                          "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                          "</Policy>\n") &&
            writeFile(dir.filePath("conf/cups-files.conf"),
                      "ServerRoot " + at + "/conf\nRequestRoot " + at + "/spool\nCacheDir " + at +
                          "/cache\nStateDir " + at + "/state\nTempDir " + at + "/temp\nAccessLog " +
                          at + "/log/access_log\nErrorLog " + at + "/log/error_log\nPageLog " + at +
                          "/log/page_log\nServerBin " + at +
                          "/bin\nGroup lp\nSystemGroup root\nSandboxing Relaxed\n");
        if (!written)
            return fail(QStringLiteral("cannot write the server's files in ") + root);

        // Output and errors go into one stream, so the message for a server that does not answer
        // can quote both with a single read.
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // Should the test die, the server goes with it.
        m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // With -f the server stays in the foreground and remains the direct child of this process.
        // Stopping it, and the signal set above, depend on that.
        m_cupsd.start(cupsd,
                      {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath("conf/cupsd.conf"),
                       QStringLiteral("-s"), dir.filePath("conf/cups-files.conf")});
        if (!m_cupsd.waitForStarted(10000))
            return fail(QStringLiteral("cupsd does not start: ") + m_cupsd.errorString());
        // Ready once its socket takes a connection.
        for (int waited = 0; waited < 30000; waited += 50) {
            // A new socket for each try, up to 600 rounds of 50 ms between tries.
            QLocalSocket probe;
            probe.connectToServer(socket());
            if (probe.waitForConnected(1000))
                return true;
            // Serves as the pause between two tries and also notices a server that has ended, in
            // which case further waiting is pointless.
            if (m_cupsd.waitForFinished(50))
                break;
        }
        return fail(QStringLiteral("cupsd does not answer: ") +
                    QString::fromLocal8Bit(m_cupsd.readAll()) + QString::fromLocal8Bit(readLog()));
    }

    QByteArray readLog() const
    {
        QFile log(m_dir.filePath(QStringLiteral("log/error_log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    // Runs a CUPS tool against the test's server. The address goes into the environment of that
    // child only, so it does not depend on what this process has set for itself.
    bool admin(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), socket());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(findTool(tool), arguments);
        // A tool that is not found, runs longer than 30 seconds, crashes or returns an error code
        // all count as failures.
        if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
            process.exitCode() == 0)
            return true;
        // The three texts are filled in by one call, so a percent sign in the tool's output is not
        // taken for another placeholder.
        return fail(QStringLiteral("%1 %2: %3")
                        .arg(tool, arguments.join(QLatin1Char(' ')),
                             QString::fromLocal8Bit(process.readAll())));
    }

    // Declared before the process and therefore destroyed after it: the folder is removed last.
    QTemporaryDir m_dir;
    QProcess m_cupsd;
    bool m_ready = false;
    QString m_failure;
};

void setPrinterPort(const QString& value)
{
    saveSetting(QStringLiteral("Marlow"), QStringLiteral("qboxDevices"), QStringLiteral("LPT1"),
                value);
}

// The printed lines of a card file made by MainWindowFixture::startWith.
QStringList printedCards(const QStringList& titles)
{
    QStringList lines;
    for (const QString& title : titles)
        lines << title << PrintedRule << "Text of " + title << "second line" << PrintedStars;
    return lines;
}

// Waits for the queue's job and gives its title and its lines.
std::pair<QString, QStringList> jobOf(const QString& file)
{
    // The backend writes the title first and renames the finished job into place last, so once the
    // file exists both can be read. When no job comes within a minute, the placeholder title makes
    // the caller's comparison fail with a readable text.
    if (!QTest::qWaitFor([&] { return QFile::exists(file); }, 60000))
        return {QStringLiteral("<no job>"), {}};
    QFile title(file + ".title");
    title.open(QIODevice::ReadOnly);
    // The script ends the title with a line break, which trimming removes.
    return {QString::fromUtf8(title.readAll()).trimmed(), printedLinesOf(file)};
}

} // namespace

// One server is shared by all tests here, since starting it is slow. The captured files stay in
// place between tests, so each queue belongs to one test: Desk is the default printer, Side is
// chosen by name, and Shut refuses its jobs. A second test printing to Desk or Side could read the
// earlier job.
class PrintSystemTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. When a check fails here Qt Test skips them all, so a machine
    // without cupsd gives one clear reason.
    void initTestCase()
    {
        m_system = std::make_unique<PrintSystem>();
        QVERIFY2(m_system->isReady(), qPrintable(m_system->failure()));
        // Before anything in this process asks for a printer: the answer is kept.
        qputenv("CUPS_SERVER", QFile::encodeName(m_system->socket()));
        // The queues have to exist before one can be made the default and another told to refuse.
        for (const char* queue : {"Desk", "Side", "Shut"})
            QVERIFY2(m_system->addQueue(queue), qPrintable(m_system->failure()));
        QVERIFY2(m_system->makeDefault("Desk"), qPrintable(m_system->failure()));
        QVERIFY2(m_system->refuseJobs("Shut"), qPrintable(m_system->failure()));
    }
    // Stops the server when the last test is over, also after failures.
    void cleanupTestCase() { m_system.reset(); }

    // No port is set here, and the job is expected in the default queue.
    void withNothingSetTheDefaultPrinterPrints()
    {
        MainWindowFixture fx;
        const QStringList titles{"Apple", "Banana"};
        fx.startWith("home.qbox", titles);
        fx.clickTitle(1);

        fx.prompts.expect(Yes);
        fx.trigger("mnuPrintAll");

        QCOMPARE(fx.prompts.prompts().size(), 1);
        QCOMPARE(fx.panel(2), QStringLiteral("Sending file to printer"));
        QTRY_COMPARE(fx.panel(2), QStringLiteral("Viewing  2 of  2"));
        const auto [title, lines] = jobOf(m_system->job("Desk"));
        QCOMPARE(title, QStringLiteral("Quillbox - home.qbox"));
        // The prompt was answered with Yes, so the file name stands above the cards.
        QCOMPARE(lines, QStringList({session().CurrentFile()}) + printedCards(titles));
    }

    void aNamedQueuePrints()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", {"Apple", "Banana"});
        setPrinterPort("printer:Side");
        fx.clickTitle(0);

        fx.trigger(toolbarButton(main, "Print"));

        QCOMPARE(fx.prompts.prompts().size(), 0);
        QTRY_COMPARE(fx.panel(2), QStringLiteral("Viewing  1 of  2"));
        const auto [title, lines] = jobOf(m_system->job("Side"));
        QCOMPARE(title, QStringLiteral("Quillbox - home.qbox"));
        // A single card comes without a prompt, headed by the file name, and without the closing
        // stars.
        QCOMPARE(lines, QStringList({session().CurrentFile(), "Apple", PrintedRule, "Text of Apple",
                                     "second line"}));
    }

    void aQueueThatTakesNoJobEndsWithAMessage_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("status");
        // An unknown name is noticed before anything is sent, so the status still shows the card.
        QTest::newRow("no such queue") << "Nope"
                                       << "There is no printer named \"Nope\"."
                                       << "Viewing  1 of  2";
        // This queue exists and is found, so the sending is announced first and the refusal comes
        // later, leaving that message in the panel.
        QTest::newRow("a queue refusing jobs") << "Shut"
                                               << "Shut: "
                                               << "Sending file to printer";
    }
    void aQueueThatTakesNoJobEndsWithAMessage()
    {
        QFETCH(QString, queue);
        QFETCH(QString, cause);
        QFETCH(QString, status);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", {"Apple", "Banana"});
        setPrinterPort("printer:" + queue);
        fx.clickTitle(0);

        fx.prompts.expect(No);
        fx.prompts.expect(OK);
        fx.trigger("mnuPrintAll");

        verifyPrintingError(fx.prompts, cause);
        QCOMPARE(fx.panel(2), status);
        QVERIFY(!part<QTimer>(main, "PrintDisplay")->isActive());
        // The message alone would not prove it: the backend must not have received a job either.
        QVERIFY(!QFile::exists(m_system->job(queue)));
    }

private:
    // Held by pointer so that the server starts in initTestCase, where a failure can be reported,
    // and stops in cleanupTestCase.
    std::unique_ptr<PrintSystem> m_system;
};

QBOX_TEST_MAIN(PrintSystemTest)
#include "tst_printsystem.moc"
