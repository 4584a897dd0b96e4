// The command line of the built program itself: its help, its version, and a card file
// named by a path relative to where it was started.

#include "cardfile/cardfixtures.h"
#include "doubles/testmain.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QScopeGuard>
#include <QTemporaryDir>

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
};

QBOX_TEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
