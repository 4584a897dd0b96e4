// One window per card file: a file another window has open, in another process, is not
// opened here by any command, and a window that has the file writes only into its own.
// The other window is this test program run again (its function secondWindow), so it
// runs the real window code in a process of its own.

#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/secondprocess.h"
#include "doubles/testmain.h"
#include "platform/filenames.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{

QStringList twentyTitles()
{
    QStringList titles;
    for (int i = 1; i <= 20; ++i)
        titles << QStringLiteral("Card %1").arg(i, 2, 10, QLatin1Char('0'));
    return titles;
}

QString heldMessage(const QString& path)
{
    return QStringLiteral("The card file ") + path +
           QStringLiteral(" is open in another Quillbox window.");
}

// This program run again as the second window, in the given mode, on the card file.
class SecondWindow : public SecondProcess
{
public:
    SecondWindow(const QString& mode, const QString& cardFile)
        : SecondProcess(QStringLiteral("secondWindow"),
                        {{QStringLiteral("QBOX_TEST_SECOND_WINDOW"), mode},
                         {QStringLiteral("QBOX_TEST_CARD_FILE"), cardFile}})
    {
    }
};

// Starts the program and meets path the way `how` names: as the default file, on the
// command line, or, once mine is open, by Open, the first recent file, New or Save As.
// A message expected at the start has been shown when it returns.
void meetFile(MainWindowFixture& fx, const QString& how, const QString& path, const QString& mine)
{
    fx.setSetting("PrevFile1", path);
    fx.useDefaultFile(how == "default file" ? path : mine);
    qboxmain* main = fx.start(how == "command line" ? path : QString());
    if (how == "command line") {
        QTRY_COMPARE(fx.prompts.prompts().size(), 1);
    } else if (how != "default file") {
        QCOMPARE(session().CurrentFile(), mine);
        if (how == "recent file") {
            fx.trigger("mnuPrevFile1");
        } else {
            fx.dialogs.chooseFile(path);
            fx.trigger(how == "open"  ? part<QAction>(main, "mnuOpenFile")
                       : how == "new" ? part<QAction>(main, "mnuNewFile")
                                      : part<QAction>(main, "mnuSaveAs"));
        }
    }
}

} // namespace

class OpenFileTest : public QObject
{
    Q_OBJECT

private slots:
    // The second window's side, run in a process of its own by the tests below.
    void secondWindow()
    {
        const QString mode = qEnvironmentVariable("QBOX_TEST_SECOND_WINDOW");
        const QString path = qEnvironmentVariable("QBOX_TEST_CARD_FILE");
        if (mode.isEmpty())
            QSKIP("runs only as the second window of another test");
        MainWindowFixture fx;
        fx.useDefaultFile(path);
        const QByteArray before = readAll(path);
        if (mode == QLatin1String("refused")) {
            fx.prompts.expect(OK);
            fx.start();
            QCOMPARE(fx.prompts.last().text, heldMessage(path));
            QVERIFY(session().CurrentFile().isEmpty());
            fx.prompts.expect(OK);
            fx.dialogs.chooseFile(path);
            fx.trigger("mnuOpenFile");
            QCOMPARE(fx.prompts.last().text, heldMessage(path));
            QVERIFY(session().CurrentFile().isEmpty());
            QCOMPARE(readAll(path), before);
        } else if (mode == QLatin1String("hold")) {
            fx.start();
            QCOMPARE(session().CurrentFile(), path);
            std::puts("\nready");
            std::fflush(stdout);
            while (std::getchar() != EOF) {
            }
        } else if (mode == QLatin1String("insert")) {
            qboxmain* main = fx.start();
            fx.trigger("mnuAddCard");
            fx.typeInto(part<QLineEdit>(main, "txtName"), QStringLiteral("Aardvark"));
            fx.trigger("mnuSaveCard");
            fx.trigger("mnuExit");
        }
        QCOMPARE(fx.prompts.pending(), 0);
    }

    // Window A shows a card; window B in another process is refused the file; A's later
    // write-back lands on its own card, and nothing else in the file changes.
    void twoWindowsOnOneFile()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", twentyTitles());
        const QString path = session().CurrentFile();
        fx.clickTitle(10);
        {
            SecondWindow other(QStringLiteral("refused"), path);
            QVERIFY2(other.finished(), qPrintable(other.output()));
        }
        part<CardTextEdit>(main, "txtComments")->setFocus();
        QTest::keyClicks(part<CardTextEdit>(main, "txtComments"), "A's edit ");
        fx.clickTitle(0);
        for (int n = 1; n <= 20; ++n) {
            const QString title = twentyTitles().at(n - 1);
            QString text = QStringLiteral("Text of %1\r\nsecond line").arg(title);
            if (n == 11)
                text.prepend(QStringLiteral("A's edit "));
            QCOMPARE(CardFile(path).read(qint16(n)).text(), text.leftJustified(600));
        }

        // Once A has closed the file, B opens it, adds a card and leaves; A opens it again.
        fx.trigger("mnuClose");
        {
            SecondWindow other(QStringLiteral("insert"), path);
            QVERIFY2(other.finished(), qPrintable(other.output()));
        }
        QCOMPARE(fx.fileTitles(path).first(), QStringLiteral("Aardvark"));
        fx.dialogs.chooseFile(path);
        fx.trigger("mnuOpenFile");
        QCOMPARE(session().CurrentFile(), path);
        QCOMPARE(fx.listedTitles().size(), 21);
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    // Every way a file becomes the open one refuses a file another window holds.
    void aFileHeldElsewhereIsNotOpened_data()
    {
        QTest::addColumn<QString>("how");
        for (const char* how :
             {"default file", "command line", "open", "recent file", "new", "save as"})
            QTest::newRow(how) << how;
    }
    void aFileHeldElsewhereIsNotOpened()
    {
        QFETCH(QString, how);
        MainWindowFixture fx;
        const QString held = fx.cardPath("held.qbox");
        writeAll(held, cardFileBytes({"Apple", "Banana"}));
        const QByteArray before = readAll(held);
        const QString mine = fx.cardPath("mine.qbox");
        writeAll(mine, cardFileBytes({"Cherry"}));
        SecondWindow other(QStringLiteral("hold"), held);
        QVERIFY(other.ready());

        fx.prompts.expect(OK);
        meetFile(fx, how, held, mine);
        QCOMPARE(fx.prompts.last().text, heldMessage(held));
        QCOMPARE(fx.prompts.last().style, int(OKOnly | Exclamation));
        QVERIFY(session().CurrentFile() != held);
        QCOMPARE(readAll(held), before);
        QVERIFY(other.finished());
    }

    // A file whose name is not valid UTF-8 ("caf\xe9.qbox") reaches the program as the
    // text "caf\uFFFD.qbox", which names no file: every way a file is opened or made
    // refuses it, and nothing is made under the other name. A name that holds U+FFFD
    // as text is a name like any other.
    void aNameThatIsNotTextIsRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("name"); // under the card folder
        QTest::addColumn<bool>("kept");
        for (const char* how :
             {"default file", "command line", "open", "recent file", "new", "save as"})
            QTest::newRow(how) << how << QByteArray("caf\xe9.qbox") << false;
        QTest::newRow("open, in a folder whose name is not text")
            << "open" << QByteArray("caf\xe9/home.qbox") << false;
        QTest::newRow("open, U+FFFD as text") << "open" << QByteArray("caf\xef\xbf\xbd.qbox") << true;
    }
    void aNameThatIsNotTextIsRefused()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, name);
        QFETCH(bool, kept);
        MainWindowFixture fx;
        const QByteArray odd = QFile::encodeName(fx.cardPath("odd"));
        const QByteArray raw = odd + '/' + name;
        QCOMPARE(::mkdir(odd.constData(), 0700), 0);
        if (name.contains('/'))
            QCOMPARE(::mkdir(raw.left(raw.lastIndexOf('/')).constData(), 0700), 0);
        // The toolkit cannot remove what it cannot name.
        const auto removeOdd = qScopeGuard([&] {
            if (kept)
                return;
            const QList<QByteArray> paths = rawTree(odd);
            for (auto path = paths.rbegin(); path != paths.rend(); ++path)
                if (::unlink(path->constData()) != 0)
                    ::rmdir(path->constData());
        });
        const QByteArray cards = cardFileBytes({"Apple", "Banana"});
        {
            QFile file;
            QVERIFY(file.open(::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600),
                              QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            QCOMPARE(file.write(cards), cards.size());
        }
        const QString text = QFile::decodeName(raw);
        const QString mine = fx.cardPath("mine.qbox");
        writeAll(mine, cardFileBytes({"Cherry"}));
        const QList<QByteArray> before = rawTree(odd);

        if (!kept)
            fx.prompts.expect(OK);
        meetFile(fx, how, text, mine);
        if (kept) {
            QCOMPARE(fx.prompts.prompts().size(), 0);
            QCOMPARE(session().CurrentFile(), text);
            QCOMPARE(fx.listedTitles().size(), 2);
            return;
        }
        QCOMPARE(fx.prompts.prompts().size(), 1);
        QCOMPARE(fx.prompts.last().text, nameNotKeptMessage(text));
        QCOMPARE(fx.prompts.last().style, int(OKOnly | Exclamation));
        QCOMPARE(session().CurrentFile(), how == "default file" ? QString() : mine);
        QCOMPARE(rawTree(odd), before);
        QFile file;
        QVERIFY(file.open(::open(raw.constData(), O_RDONLY), QIODevice::ReadOnly,
                          QFileDevice::AutoCloseHandle));
        QCOMPARE(file.readAll(), cards);
    }

    // A window killed with the file open leaves a lock that the next window takes over,
    // and the temporaries of a replacement it was making are removed.
    void aDeadWindowsLockAndLeftoversAreTakenOver()
    {
        MainWindowFixture fx;
        const QString path = fx.cardPath("home.qbox");
        writeAll(path, cardFileBytes({"Apple"}));
        {
            SecondWindow killed(QStringLiteral("hold"), path);
            QVERIFY(killed.ready());
            killed.kill();
        }
        QVERIFY(QFileInfo::exists(fx.cardPath(".home.qbox.lock")));
        const QString leftover = fx.cardPath(".home.qbox.x7Kq2Z");
        writeAll(leftover, QByteArray(670, 'x'));
        const QString lookAlike = fx.cardPath(".home.qbox.bak");
        writeAll(lookAlike, "kept");

        fx.useDefaultFile(path);
        fx.start();
        QCOMPARE(session().CurrentFile(), path);
        QVERIFY(!QFileInfo::exists(leftover));
        QVERIFY(QFileInfo::exists(lookAlike));
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    // A named pipe is no card file: it is refused at once, never waited on.
    void aNamedPipeIsRefusedNotWaitedOn()
    {
        MainWindowFixture fx;
        const QString pipe = fx.cardPath("pipe.qbox");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        fx.useDefaultFile(pipe);
        fx.prompts.expect(OK);
        fx.start();
        QCOMPARE(fx.prompts.last().text, QStringLiteral("No File Specified\rNot a regular file"));
        QCOMPARE(fx.listedTitles().size(), 0);

        writeAll(fx.cardPath("home.qbox"), cardFileBytes({"Apple"}));
        fx.dialogs.chooseFile(fx.cardPath("home.qbox"));
        fx.trigger("mnuOpenFile");
        fx.prompts.expect(OK);
        fx.dialogs.chooseFile(pipe);
        fx.trigger("mnuOpenFile");
        QCOMPARE(fx.prompts.last().text, QStringLiteral("No File Specified\rNot a regular file"));
        QCOMPARE(QFileInfo(pipe).isFile(), false); // still the pipe, nothing made of it
    }

    // A file named on the command line that cannot be read meets Open's message.
    void anUnreadableFileNamedAtStartGetsOpensMessage()
    {
        MainWindowFixture fx;
        const QString pipe = fx.cardPath("pipe.qbox");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        fx.prompts.expect(OK);
        fx.start(pipe);
        QTRY_COMPARE(fx.prompts.prompts().size(), 1);
        QCOMPARE(fx.prompts.last().text, QStringLiteral("No File Specified\rNot a regular file"));
        QCOMPARE(fx.listedTitles().size(), 0);
        QCOMPARE(QFileInfo(pipe).isFile(), false);
    }
};

QBOX_TEST_MAIN(OpenFileTest)
#include "tst_openfile.moc"
