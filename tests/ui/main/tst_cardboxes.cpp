// The card on show as its two boxes hold it: every stored byte comes back unchanged,
// nothing typed is ever cut when it is stored, and a write-back that fails says so.

#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{

// A record written byte by byte: the stored form of its fields, exactly.
QByteArray rawRecord(const QByteArray& title, const QByteArray& storedText)
{
    return fitField(title, TitleLength) + fitField(storedText, ContentsLength) + "ver103";
}

// Enters the text box and leaves it again, which writes the card back.
void enterAndLeave(MainWindowFixture& fx, qboxmain* main)
{
    part<CardTextEdit>(main, "txtComments")->setFocus();
    QTRY_VERIFY(part<CardTextEdit>(main, "txtComments")->hasFocus());
    fx.typeInto(part<QLineEdit>(main, "txtName"), QString()); // the focus moves on
    QTRY_VERIFY(!part<CardTextEdit>(main, "txtComments")->hasFocus());
}

} // namespace

class CardBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QApplication::clipboard()->clear(); }

    // Each stored text goes through show, enter, leave and write-back byte for byte.
    void storedBytesSurviveTheTextBox_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QByteArray every;
        for (int byte = 1; byte < 256; ++byte)
            every.append(char(byte));
        every.append('\0');
        QTest::newRow("every byte value") << every;
        QTest::newRow("lone CR and lone LF") << QByteArray("one\rtwo\nthree\n\rfour\r\r\nfive\r");
        QTest::newRow("no-break spaces") << QByteArray("a\xA0\xA0 b \xA0");
        QTest::newRow("a break at the very end") << QByteArray("last line\r\n");
        QTest::newRow("blanks only") << QByteArray();
        QTest::newRow("full field, no padding") << QByteArray(600, 'x');
    }
    void storedBytesSurviveTheTextBox()
    {
        QFETCH(QByteArray, stored);
        MainWindowFixture fx;
        const QString path = fx.cardPath("bytes.qbox");
        const QByteArray bytes = rawRecord("Apple", "plain") + rawRecord("Bytes\xA0\x01", stored);
        writeAll(path, bytes);
        fx.useDefaultFile(path);
        qboxmain* main = fx.start();
        fx.clickTitle(1);
        enterAndLeave(fx, main);
        fx.trigger("mnuExit"); // writes the card on show back once more
        QCOMPARE(readAll(path), bytes);
    }

    void fieldsAreShownWithoutTheirPadding()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", {"Apple", "Banana"});
        fx.clickTitle(1);
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QStringLiteral("Banana"));
        QCOMPARE(main->textOnShow(), QStringLiteral("Text of Banana\r\nsecond line"));

        // What is typed at the end of the text stays, and the field is padded again.
        part<CardTextEdit>(main, "txtComments")->setFocus();
        part<CardTextEdit>(main, "txtComments")->moveCursor(QTextCursor::End);
        QTest::keyClicks(part<CardTextEdit>(main, "txtComments"), " and more");
        part<QLineEdit>(main, "txtName")->setFocus();
        part<QLineEdit>(main, "txtName")->end(false);
        QTest::keyClicks(part<QLineEdit>(main, "txtName"), " split");
        part<CardTextEdit>(main, "txtComments")->setFocus();
        fx.clickTitle(0); // leaving the text box writes the card back
        const CardRecord record = CardFile(session().CurrentFile()).read(2);
        QCOMPARE(record.titleText(), padded("Banana split"));
        QCOMPARE(record.text(),
                 QStringLiteral("Text of Banana\r\nsecond line and more").leftJustified(600));
        QCOMPARE(fx.listedTitles().at(1), padded("Banana")); // the list keeps stored titles
    }

    // The boxes take no more than the field holds; what they refuse is never stored cut.
    void inputBeyondTheFieldIsRefused()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", {"Apple"});
        fx.trigger("mnuAddCard");
        fx.typeInto(part<QLineEdit>(main, "txtName"), QString(70, QLatin1Char('t')));
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString(64, QLatin1Char('t')));

        fx.typeInto(part<CardTextEdit>(main, "txtComments"), QString(598, QLatin1Char('x')));
        QTest::keyClick(part<CardTextEdit>(main, "txtComments"),
                        Qt::Key_Return);                                // a break takes two: fits
        QTest::keyClicks(part<CardTextEdit>(main, "txtComments"), "y"); // the 601st: refused
        QTest::keyClick(part<CardTextEdit>(main, "txtComments"), Qt::Key_Return);
        QCOMPARE(main->textOnShow(), QString(598, QLatin1Char('x')) + QStringLiteral("\r\n"));

        // A paste that does not fit is refused whole; one that fits goes in.
        part<CardTextEdit>(main, "txtComments")->moveCursor(QTextCursor::Start);
        QTest::keyClick(part<CardTextEdit>(main, "txtComments"), Qt::Key_Delete);
        QTest::keyClick(part<CardTextEdit>(main, "txtComments"), Qt::Key_Delete);
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        part<CardTextEdit>(main, "txtComments")->paste();
        QCOMPARE(main->textOnShow().size(), 598);
        QApplication::clipboard()->setText(QStringLiteral("ab"));
        part<CardTextEdit>(main, "txtComments")->paste();
        QCOMPARE(main->textOnShow().left(3), QStringLiteral("abx"));
        QCOMPARE(main->textOnShow().size(), 600);

        fx.trigger("mnuSaveCard");
        const CardRecord stored = CardFile(session().CurrentFile()).read(2);
        QCOMPARE(stored.titleText(), QString(64, QLatin1Char('t')));
        QCOMPARE(stored.text(), main->textOnShow());
    }

    void aWriteBackTheDiskRefusesIsReported()
    {
        struct NoWrites : FileOps {
            ssize_t pwrite(int, const void*, size_t, off_t) override
            {
                errno = ENOSPC;
                return -1;
            }
        } failing;
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", {"Apple", "Banana"});
        const QByteArray before = readAll(session().CurrentFile());
        fx.clickTitle(0);
        part<CardTextEdit>(main, "txtComments")->setFocus();
        QTest::keyClicks(part<CardTextEdit>(main, "txtComments"), "lost? ");
        {
            InstalledOps refuse(&failing);
            fx.prompts.expect(OK);
            fx.clickTitle(1);
        }
        QVERIFY(fx.prompts.last().text.startsWith(
            QStringLiteral("The change to the card could not be saved")));
        QCOMPARE(fx.prompts.last().style, int(OKOnly | Exclamation));
        QCOMPARE(readAll(session().CurrentFile()), before);
    }

    // A delete the disk refuses empties the boxes: no card is the target of a write-back.
    void afterARefusedDeleteTypedTextOverwritesNothing()
    {
        NoRenames failing;
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", {"Apple", "Banana", "Cherry"});
        const QByteArray before = readAll(session().CurrentFile());
        fx.clickTitle(1);
        {
            InstalledOps refuse(&failing);
            fx.prompts.expect(Yes);
            fx.prompts.expect(OK);
            fx.trigger("mnuDeleteCard");
            QCOMPARE(fx.prompts.last().text,
                     QStringLiteral("No File Specified\rInput/output error"));
        }
        QVERIFY(part<QLineEdit>(main, "txtName")->text().isEmpty());
        QCOMPARE(session().CurrentRecordNo(), qint16(0));
        fx.typeInto(part<QLineEdit>(main, "txtName"), "Typed");
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "over the boxes");
        part<QLineEdit>(main, "txtName")->setFocus();
        fx.trigger("mnuExit");
        QCOMPARE(readAll(session().CurrentFile()), before);
    }
};

QBOX_TEST_MAIN(CardBoxesTest)
#include "tst_cardboxes.moc"
