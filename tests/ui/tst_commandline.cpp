// The command line of the built program itself: its help, its version, and a card file
// named by a path relative to where it was started.

#include "cardfile/cardfixtures.h"
#include "doubles/testmain.h"

#include <QDir>
#include <QProcess>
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

Run runToEnd(const QStringList& arguments)
{
    QProcess process;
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
    void helpAndVersion()
    {
        const Run version = runToEnd({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out.trimmed(), QStringLiteral("Quillbox " QBOX_VERSION));

        const Run help = runToEnd({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.contains(QStringLiteral("[FILE]")), qPrintable(help.out));
        QVERIFY(help.out.contains(QStringLiteral("--version")));

        const Run two = runToEnd({QStringLiteral("a.qbox"), QStringLiteral("b.qbox")});
        QCOMPARE(two.exitCode, 2);
        QVERIFY(two.err.contains(QStringLiteral("one card file at most")));
        QCOMPARE(runToEnd({QStringLiteral("--no-such-option")}).exitCode, 1);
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
