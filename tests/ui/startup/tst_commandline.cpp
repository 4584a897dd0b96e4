// The command line of the built program itself: its help, its version, and a card file
// named by a path relative to where it was started.

#include "cardfile/cardfixtures.h"
#include "doubles/testmain.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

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
};

QBOX_TEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
