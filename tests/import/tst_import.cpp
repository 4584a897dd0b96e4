// The import of Windows 3.x Cardfile files through the real main window and Import
// window: the automatic import, its failure report, the manual import, and the files a
// user may pick that are no Cardfile file at all.

#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/secondprocess.h"
#include "doubles/testmain.h"
#include "import/cardfilefiles.h"
#include "import/import.h"
#include "platform/programfolder.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

using namespace qbox::test;
using namespace qbox::platform;
using qbox::cardfile::CardFile;
using qbox::cardfile::CardRecord;

namespace
{

// The exact wording of the count question, compared both for the automatic and for the manual
// import. The breaks are lone carriage returns, so changing one to a line feed makes both
// comparisons fail.
const QString CountPrompt = QStringLiteral("If the file to import contains more than 255 cards,\r"
                                           "please enter the correct number of cards here.\r"
                                           "Click okay to continue.");
const QString FailureText = QStringLiteral("A long record has caused an error in the import process"
                                           "\r\rYou can save the file and scan for an \r"
                                           "invalid record or use manual import");

// Reads a card file back through the program's own CardFile, so what a test checks is what the
// program would see on opening it. The record number that forEach passes is ignored: a list index
// counts from 0, so records[299] is the 300th card.
QList<CardRecord> recordsOf(const QString& path)
{
    QList<CardRecord> records;
    CardFile(path).forEach([&](qint16, const CardRecord& record) { records << record; });
    return records;
}

// A stored field as text, without the blanks that pad it.
QString unpadded(const QString& field)
{
    // Strips blanks at the end only: "ab  " has size 4, end stops at 2 and "ab" is returned.
    // Leading blanks and zero bytes stay, so a field of zero bytes does not come out as an empty
    // string here.
    qsizetype end = field.size();
    while (end > 0 && field[end - 1] == QLatin1Char(' '))
        --end;
    return field.left(end);
}

// The contents of a record that no text was stored in: zero bytes over the full length. A stored
// text is padded with blanks instead, so comparing raw Contents with this tells an unfilled record
// from a filled one.
const QByteArray NoText(qbox::cardfile::ContentsLength, '\0');

// The main window, started on construction, with the steps the import tests share. The file
// dialogs and prompts are answered from what a test has queued, and they open inside the calls
// made here, so an answer has to be queued before the step that asks for it.
class ImportFixture : public MainWindowFixture
{
public:
    ImportFixture() { start(); }

    // The import collects its records in this file before they are saved under the chosen name.
    // Many tests look for it afterwards: it must be gone after a save or a cancel, and still be
    // there after a failure report.
    QString scratch() const { return QDir(appDir()).filePath(QStringLiteral("quillbox.tmp")); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = cardPath(name);
        writeAll(path, bytes);
        return path;
    }

    // "&Import *.crd" with this file chosen; the Import window it opened, if any.
    Import* pick(const QString& path)
    {
        // The choice is queued first because the file dialog opens and is answered while the menu
        // action runs. When the file is refused no Import window exists and the result is null,
        // which some tests expect.
        dialogs.chooseFile(path);
        trigger(part<QAction>(window(), "mnuImport"));
        return Import::openWindow();
    }

    // The window's timer starts the import; the count question is answered so.
    void run(Import* import, const QString& count)
    {
        // Calling the timer's slot directly spares the test the 500 ms wait. A run that reaches
        // the save step also needs a file choice or a cancel queued by the caller beforehand,
        // since the save dialog opens within this same call.
        prompts.expectInput(count);
        import->Timer1_Timer();
    }

    // Picks the file and runs its import up to the failure report.
    Import* runToFailure(const QString& path, const QString& count)
    {
        // A null window is passed on rather than used, so that the caller's QVERIFY fails at that
        // point instead of the program crashing.
        Import* import = pick(path);
        if (!import)
            return nullptr;
        // Answers the failure report, which comes after the count question although it is queued
        // ahead of it. On return the window is still open and the scratch file still holds the
        // records read.
        prompts.expect(OK);
        run(import, count);
        return import;
    }
};

} // namespace

// Each private slot is a test, and a slot ending in _data supplies the rows for the one it is
// named after. The tests build a fixture of their own, so no window, queued answer or open card
// file carries over from one to the next.
class ImportTest : public QObject
{
    Q_OBJECT

private slots:
    void fiveCardsImportWholeAndSaveThemselves()
    {
        ImportFixture fx;
        const QList<CardfileCard> cards = plainCards(5);
        const QString crd = fx.write("five.crd", cardfileBytes(cards));
        // Taken before the import begins, so that the comparison at the end also shows that the
        // scratch file has left the program folder.
        const QStringList appFiles = folderEntries(fx.appDir());
        Import* import = fx.pick(crd);
        QVERIFY(import);
        const auto open = fx.dialogs.last();
        QCOMPARE(open.kind, QStringLiteral("open"));
        QCOMPARE(open.Filter, QStringLiteral("Card Files (*.crd)|*.crd|All Files(*.*)|*.*"));
        QCOMPARE(open.DialogTitle, QStringLiteral("Select File to Import"));
        QCOMPARE(open.Flags, 4);
        QCOMPARE(open.FileName, QString());
        QVERIFY(open.CancelError);
        QCOMPARE(import->windowTitle(), QStringLiteral("Quillbox Import Manager"));
        QCOMPARE(part<QLabel>(import, "StatusBar1")->text(), QStringLiteral(" Importing ") + crd + "  ");
        // Nothing has been read at this point, so there is nothing to save; the button becomes
        // usable after a failure or a copy that did not succeed.
        QVERIFY(!part<QPushButton>(import, "cmdSave")->isEnabled());
        QCOMPARE(part<QTimer>(import, "Timer1")->interval(), 500);
        // Running, but not yet fired: no event loop has run for long enough since the window
        // opened, so the run below is the first one.
        QVERIFY(part<QTimer>(import, "Timer1")->isActive());

        // A name typed without an extension gets the card files' own.
        const QString target = fx.cardPath("five.qbox");
        fx.dialogs.chooseFile(fx.cardPath("five"));
        fx.run(import, QStringLiteral("5"));

        const auto count = fx.prompts.last();
        QVERIFY(count.input);
        QCOMPARE(count.title, QStringLiteral("Total Cards To Import"));
        QCOMPARE(count.text, CountPrompt);
        QCOMPARE(count.defaultText, QStringLiteral("5"));
        QVERIFY(count.help);
        QCOMPARE(count.help->file, QStringLiteral("Qbox.hlp"));
        QCOMPARE(count.help->context, 29);
        QCOMPARE(count.positionTwips, QPoint(500, 500));
        const auto save = fx.dialogs.last();
        QCOMPARE(save.kind, QStringLiteral("save"));
        QCOMPARE(save.Filter, QStringLiteral("All files (*.*)|*.*"));
        QCOMPARE(save.Flags, 6);
        QCOMPARE(save.FileName, QStringLiteral("*.qbox"));
        QVERIFY(save.CancelError);
        // No card file is open: the save starts where the imported file was chosen.
        QCOMPARE(save.InitDir, fx.cardDir());

        const QList<CardRecord> records = recordsOf(target);
        QCOMPARE(records.size(), 5);
        for (int i = 0; i < 5; ++i) {
            // The index line of a Cardfile card holds 40 bytes while a stored title has 64, filled
            // up with blanks: "Card 1" is followed by 58 of them.
            QCOMPARE(records[i].Title, cards[i].title.leftJustified(64, ' '));
            // Compared as stored bytes, padding included, after the same encoding the program
            // applies to a text. The other tests mostly compare the decoded text without its
            // padding, so this is where the exact layout of the contents is pinned down.
            QCOMPARE(records[i].Contents,
                     qbox::cardfile::toAnsi(
                         qbox::cardfile::EncodeText(QString::fromLatin1(cards[i].text)))
                         .leftJustified(600, ' '));
            QCOMPARE(records[i].VersionTag, QByteArray("ver103"));
        }
        // The text box shows the last record read, not the whole file. The carriage return and
        // line feed inside the card's text come back from toPlainText as a single line feed.
        QCOMPARE(part<QPlainTextEdit>(import, "txtFileContents")->toPlainText(),
                 "Record  5\n------------------\nText of card 5\nsecond line\n\n");
        QCOMPARE(part<QLabel>(import, "lblYellow")->text(), QStringLiteral("Getting Record 5"));
        // The window no longer counts as open, yet the object can still be asked whether it is
        // visible, because its deletion is deferred until the event loop handles it.
        QCOMPARE(Import::openWindow(), nullptr);
        QVERIFY(!import->isVisible());
        // Nothing but the chosen file is left behind.
        QCOMPARE(folderEntries(fx.appDir()), appFiles);
        QCOMPARE(folderEntries(fx.cardDir()), (QStringList{"five.crd", "five.qbox"}));
    }

    // 300 is stored in the header as the bytes 2C 01, and the question offers just the low one,
    // 2C, which is 44. The typed 300 therefore has to win over the offered number, and the check
    // of the last record shows that the import went all the way to it.
    void threeHundredCardsWithTheirCountTyped()
    {
        ImportFixture fx;
        const QList<CardfileCard> cards = plainCards(300);
        Import* import = fx.pick(fx.write("many.crd", cardfileBytes(cards)));
        const QString target = fx.cardPath("many.qbox");
        fx.dialogs.chooseFile(target);
        fx.run(import, QStringLiteral("300"));
        QCOMPARE(fx.prompts.last().defaultText, QStringLiteral("44")); // 300 - 256
        const QList<CardRecord> records = recordsOf(target);
        QCOMPARE(records.size(), 300);
        QCOMPARE(unpadded(records[299].titleText()), QStringLiteral("Card 300"));
        QCOMPARE(unpadded(records[299].text()), QString::fromLatin1(cards[299].text));
    }

    // The other files here are mostly built by cardfileBytes, which could share a misreading of
    // the format with the import. This one was not written by that helper, so it checks both.
    // Title and text are joined to show that each text landed with its own title.
    void theFileFromOutsideImportsWhole()
    {
        ImportFixture fx;
        Import* import = fx.pick(outsideCardfile("abc.crd"));
        QVERIFY(import);
        const QString target = fx.cardPath("abc.qbox");
        fx.dialogs.chooseFile(target);
        fx.run(import, QStringLiteral("3"));
        QStringList got;
        for (const CardRecord& record : recordsOf(target))
            got << unpadded(record.titleText()) + ":" + unpadded(record.text());
        QCOMPARE(got, (QStringList{"A:111111111111", "B:222222222222", "C:333333333333"}));
    }

    void failureReportThenSaveAs_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: the damaged file from outside
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("records");       // in the saved file
        QTest::addColumn<QStringList>("texts"); // of the first records
        QTest::addColumn<int>("withText");      // records with a text, the rest have none; -1: any

        const QList<CardfileCard> cards = plainCards(3);
        const QString text1 = QString::fromLatin1(cards[0].text);
        const QString text2 = QString::fromLatin1(cards[1].text);
        const QString text3 = QString::fromLatin1(cards[2].text);

        // The length 300 is stored as 2C 01, and the second record is expected to hold the first
        // 44 bytes, the value of the low byte. The 256 bytes left over turn into a further text,
        // which makes 4 records from 3 cards.
        QList<CardfileCard> longText = cards;
        longText[1].text = QByteArray("A text of 300 bytes: ").leftJustified(300, 'z');
        QTest::newRow("300-byte text: texts that do not exist")
            << cardfileBytes(longText) << "3" << 4
            << QStringList{text1, QString::fromLatin1(longText[1].text.left(44))} << 4;

        // The card without a text gets no record of its own: the third card's text lands in record
        // 2 and record 3 stays unfilled. That is why 3 records are expected but just 2 with a
        // text.
        QList<CardfileCard> emptyText = cards;
        emptyText[1].text.clear();
        QTest::newRow("empty text: the texts move up")
            << cardfileBytes(emptyText) << "3" << 3 << QStringList{text1, text3} << 2;

        // The 40 picture bytes and the four words before them sit where the next text is looked
        // for, so they end up as texts too. Four records come out of three cards, and just the
        // first text, ahead of the picture, is pinned.
        QList<CardfileCard> picture = cards;
        picture[1].picture = QByteArray(40, '\x01');
        QTest::newRow("card with a picture")
            << cardfileBytes(picture) << "3" << 4 << QStringList{text1} << 4;

        // The card data is looked for after the index, whose size follows from the typed count: 5
        // + 2000 x 52 = 104005. The file has 5 + 3 x 52 + 3 x 31 = 254 bytes, so not even its
        // three real texts are found and all 2000 records stay unfilled.
        QTest::newRow("more cards than the file holds")
            << cardfileBytes(cards) << "2000" << 2000 << QStringList{} << 0;

        // The last text has 27 bytes and loses 10, while its stored length still says 27. The
        // incomplete text is not kept: the third record exists but stays unfilled.
        QByteArray truncated = cardfileBytes(cards);
        truncated.chop(10);
        QTest::newRow("truncated") << truncated << "3" << 3 << QStringList{text1, text2} << 2;

        // The size is given because the bytes contain a zero, at which a plain C string would end.
        // The header claims 7 cards.
        QByteArray junk("MGC\x07\x00", 5);
        // A fixed seed and unsigned arithmetic that wraps at 32 bits give the same junk in every
        // run, so the expected 8 records can be stated. What the texts contain is left open with
        // -1.
        quint32 seed = 12345;
        for (int i = 0; i < 5000; ++i) {
            seed = seed * 1103515245u + 12345u;
            junk.append(char(seed >> 24));
        }
        QTest::newRow("binary junk") << junk << "7" << 8 << QStringList{} << -1;
        QTest::newRow("the damaged file from outside")
            << QByteArray() << "193" << 193 << QStringList{} << -1;
    }
    void failureReportThenSaveAs()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, count);
        QFETCH(int, records);
        QFETCH(QStringList, texts);
        QFETCH(int, withText);
        ImportFixture fx;
        // An empty byte array marks the row that uses the outside file. A row meant to test an
        // empty file could not be added to this table as it stands.
        const QString crd = file.isEmpty() ? outsideCardfile("test.crd") : fx.write("in.crd", file);
        Import* import = fx.runToFailure(crd, count);
        QVERIFY(import);
        const auto report = fx.prompts.last();
        QCOMPARE(report.text, FailureText);
        QCOMPARE(report.title, QStringLiteral("Quillbox Import"));
        QCOMPARE(report.style, Information | MsgBoxHelpButton);
        QVERIFY(report.help);
        QCOMPARE(report.help->file, QStringLiteral("Qbox.hlp"));
        QCOMPARE(report.help->context, 30);
        QCOMPARE(import->RecordNumber, 0);
        QVERIFY(part<QPushButton>(import, "cmdCancel")->isEnabled());
        QVERIFY(part<QPushButton>(import, "cmdSave")->isEnabled());
        QVERIFY(part<QPushButton>(import, "cmdBack")->isEnabled());
        // isVisibleTo asks whether the widget would show if the window did, so the answer does not
        // depend on the window being on screen.
        QVERIFY(part<QPushButton>(import, "cmdManImport")->isVisibleTo(import));
        QVERIFY(!part<QLabel>(import, "PicLogo")->isVisibleTo(import));
        QVERIFY(!part<QWidget>(import, "Picture1")->isVisibleTo(import));
        // The records read so far must outlast the report, because both "Save as" and the manual
        // import are still on offer.
        QVERIFY(QFile::exists(fx.scratch()));

        const QString target = fx.cardPath("partial.qbox");
        fx.dialogs.chooseFile(target);
        part<QPushButton>(import, "cmdSave")->click();
        const QList<CardRecord> saved = recordsOf(target);
        QCOMPARE(saved.size(), records);
        for (int i = 0; i < saved.size(); ++i) {
            if (i < texts.size())
                QCOMPARE(unpadded(saved[i].text()), texts[i]);
            // Records before index withText must hold something and those from it on must be
            // unfilled. With withText 2 and 3 records, indexes 0 and 1 have a text and index 2 has
            // none; -1 skips the check.
            if (withText >= 0)
                QCOMPARE(saved[i].Contents == NoText, i >= withText);
            QCOMPARE(saved[i].VersionTag, QByteArray("ver103"));
        }
        QVERIFY(!QFile::exists(fx.scratch()));
        QCOMPARE(Import::openWindow(), nullptr);
    }

    void cancelInTheSaveDialogDiscardsTheImport()
    {
        ImportFixture fx;
        Import* import = fx.pick(fx.write("five.crd", cardfileBytes(plainCards(5))));
        // Queued after pick, whose own choice has been used up by the open dialog, so this cancel
        // answers the save dialog.
        fx.dialogs.cancel();
        fx.run(import, QStringLiteral("5"));
        QVERIFY(!import->isVisible());
        QVERIFY(!QFile::exists(fx.scratch()));
        QCOMPARE(folderEntries(fx.cardDir()), QStringList{"five.crd"});
    }

    // After the automatic import or the manual one: "Save as" and Back are there to try.
    void aCopyThatFailsLeavesTheWindowOpen_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("automatic") << false;
        QTest::newRow("manual") << true;
    }
    void aCopyThatFailsLeavesTheWindowOpen()
    {
        QFETCH(bool, manual);
        ImportFixture fx;
        QList<CardfileCard> cards = plainCards(5);
        if (manual)
            cards[4].text.clear(); // the automatic import fails on it
        Import* import = manual ? fx.runToFailure(fx.write("five.crd", cardfileBytes(cards)), "5")
                                : fx.pick(fx.write("five.crd", cardfileBytes(cards)));
        QVERIFY(import);
        // The folder in this path does not exist, so the copy cannot be created. Queued ahead of
        // the branch because both ways of importing end in a save dialog.
        fx.dialogs.chooseFile(fx.cardPath("no such folder/five.qbox"));
        if (manual) {
            // The manual import asks for the count again. No further answers are needed: the
            // remaining texts are 27 bytes long, and just runs shorter than seven bytes are asked
            // about.
            fx.prompts.expectInput(QStringLiteral("5"));
            part<QPushButton>(import, "cmdManImport")->click();
        } else {
            fx.run(import, QStringLiteral("5"));
        }
        QCOMPARE(Import::openWindow(), import);
        QVERIFY(part<QPushButton>(import, "cmdSave")->isEnabled());
        QVERIFY(part<QPushButton>(import, "cmdBack")->isEnabled());
        // The second attempt saves the records already collected, without another import. All 5
        // are expected in both rows, since the card with the empty text still has its record.
        const QString target = fx.cardPath("five.qbox");
        fx.dialogs.chooseFile(target);
        part<QPushButton>(import, "cmdSave")->click();
        QCOMPARE(recordsOf(target).size(), 5);
        QCOMPARE(Import::openWindow(), nullptr);
    }

    // The import never replaces the card file the main window has open.
    void theOpenCardFileIsNotReplaced()
    {
        ImportFixture fx;
        const QString open = fx.write("home.qbox", cardFileBytes({"Apple", "Banana"}));
        fx.dialogs.chooseFile(open);
        fx.trigger("mnuOpenFile");
        QCOMPARE(session().CurrentFile(), open);
        // The bytes are kept for comparison because a refusal that came after the file had been
        // opened for writing would already have emptied it.
        const QByteArray before = readAll(open);
        Import* import = fx.pick(fx.write("five.crd", cardfileBytes(plainCards(5))));
        fx.dialogs.chooseFile(open);
        fx.prompts.expect(OK);
        fx.run(import, QStringLiteral("5"));
        QCOMPARE(fx.prompts.last().text, QStringLiteral("The card file ") + open +
                                             QStringLiteral(" is open in a Quillbox window."));
        QCOMPARE(readAll(open), before);
        QCOMPARE(Import::openWindow(), import); // "Save as" can be tried again elsewhere
        const QString target = fx.cardPath("five.qbox");
        fx.dialogs.chooseFile(target);
        part<QPushButton>(import, "cmdSave")->click();
        QCOMPARE(recordsOf(target).size(), 5);
    }

    // Back gives up the failed import and goes through the file choice again, ending in a new
    // window. The next file is therefore queued before the click.
    void backStartsAgain()
    {
        ImportFixture fx;
        QList<CardfileCard> cards = plainCards(3);
        cards[1].text.clear();
        Import* first = fx.runToFailure(fx.write("bad.crd", cardfileBytes(cards)), "3");
        QVERIFY(first);
        const QString good = fx.write("good.crd", cardfileBytes(plainCards(2)));
        fx.dialogs.chooseFile(good);
        QPointer<Import> old(first);
        part<QPushButton>(first, "cmdBack")->click();
        QCOMPARE(fx.dialogs.last().kind, QStringLiteral("open"));
        // The old window may be deleted at once or merely hidden until the event loop gets to it;
        // both are accepted here. The QPointer turns null when the object goes, where a plain
        // pointer would dangle.
        QVERIFY(!old || !old->isVisible());
        Import* second = Import::openWindow();
        QVERIFY(second && second != old);
        // Deferred deletions wait for the event loop, which a test slot does not return to by
        // itself. Sending them explicitly makes the following check definite.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);

        const QString target = fx.cardPath("good.qbox");
        fx.dialogs.chooseFile(target);
        fx.run(second, QStringLiteral("2"));
        QCOMPARE(fx.prompts.last().defaultText, QStringLiteral("2"));
        QCOMPARE(recordsOf(target).size(), 2);
    }

    void manualImportAcceptsLongRunsAndAsksAboutShortOnes()
    {
        ImportFixture fx;
        // The empty text makes the automatic import fail. The blanks around a short run are
        // neither asked about nor stored.
        const QList<CardfileCard> cards{
            {"A", " fiv ", {}}, {"B", "six666", {}}, {"C", "seven77", {}}, {"D", "", {}}};
        Import* import = fx.runToFailure(fx.write("runs.crd", cardfileBytes(cards)), "4");
        QVERIFY(import);
        // Drops the count question and the report of the automatic import, so that prompts[0]
        // below is the manual import's first question.
        fx.prompts.clear();
        fx.prompts.expectInput(QStringLiteral("4"));
        // Yes is for "fiv" and No for "six666". "seven77" has seven bytes and is taken without a
        // question, so three prompts in all are expected, the count included.
        fx.prompts.expect(Yes);
        fx.prompts.expect(No);
        const QString target = fx.cardPath("runs.qbox");
        fx.dialogs.chooseFile(target);
        part<QPushButton>(import, "cmdManImport")->click();

        const auto prompts = fx.prompts.prompts();
        QCOMPARE(prompts.size(), 3);
        QCOMPARE(prompts[0].title, QStringLiteral("Quillbox Import Manager"));
        QCOMPARE(prompts[0].text, CountPrompt);
        QCOMPARE(prompts[0].defaultText, QStringLiteral("4"));
        QVERIFY(!prompts[0].help);
        QVERIFY(!prompts[0].positionTwips);
        // The card data begins at 5 + 4 x 52 = 213; each text two bytes after its length.
        QCOMPARE(prompts[1].text, QStringLiteral("Is the follwing text a valid record\r\r"
                                                 "Starting here>fiv<Ending here"));
        // Counted from 1, the five bytes of " fiv " fill 218 to 222, and the title names the byte
        // after the run, 223. In the same way "six666" fills 227 to 232 and gives 233.
        QCOMPARE(prompts[1].title, QStringLiteral("Quillbox Manual Import: byte  223"));
        QCOMPARE(prompts[1].style, YesNoCancel | Question);
        QCOMPARE(prompts[2].title, QStringLiteral("Quillbox Manual Import: byte  233"));

        const QList<CardRecord> saved = recordsOf(target);
        // There are as many records as the typed count, although two texts were stored. The
        // refused run uses up no record, so "seven77" comes second, and the records after it stay
        // unfilled.
        QCOMPARE(saved.size(), 4);
        QCOMPARE(unpadded(saved[0].titleText()), QStringLiteral("A"));
        QCOMPARE(saved[0].Contents, CardRecord::fromText({}, QStringLiteral("fiv")).Contents);
        QCOMPARE(unpadded(saved[1].text()), QStringLiteral("seven77"));
        QCOMPARE(saved[2].Contents, NoText);
        QCOMPARE(part<QPlainTextEdit>(import, "txtFileContents")->toPlainText(),
                 QStringLiteral("\nRecord  2\n--------------\nseven77\n\n\n"));
        QVERIFY(!QFile::exists(fx.scratch()));
    }

    // "seven77" is taken without a question and "five5" is asked about, so Cancel arrives with one
    // text stored. The window must stay usable, with the scratch file kept, for a second manual
    // run.
    void manualImportCancelKeepsWhatWasFoundAndRunsAgain()
    {
        ImportFixture fx;
        const QList<CardfileCard> cards{{"A", "seven77", {}}, {"B", "five5", {}}, {"C", "", {}}};
        Import* import = fx.runToFailure(fx.write("runs.crd", cardfileBytes(cards)), "3");
        QVERIFY(import);
        fx.prompts.expectInput(QStringLiteral("3"));
        fx.prompts.expect(Cancel);
        part<QPushButton>(import, "cmdManImport")->click();
        QCOMPARE(fx.prompts.pending(), 0);
        QCOMPARE(fx.dialogs.pending(), 0); // no save step
        QVERIFY(part<QPushButton>(import, "cmdCancel")->isEnabled());
        QVERIFY(part<QPushButton>(import, "cmdManImport")->isEnabled());
        QList<CardRecord> scratch = recordsOf(fx.scratch());
        QCOMPARE(scratch.size(), 3);
        QCOMPARE(unpadded(scratch[0].text()), QStringLiteral("seven77"));
        QCOMPARE(scratch[1].Contents, NoText);

        // Again, from an empty scratch file.
        fx.prompts.expectInput(QStringLiteral("3"));
        fx.prompts.expect(Yes);
        const QString target = fx.cardPath("runs.qbox");
        fx.dialogs.chooseFile(target);
        part<QPushButton>(import, "cmdManImport")->click();
        const QList<CardRecord> saved = recordsOf(target);
        // Still 3 records, with "seven77" just once: the second run did not add to what the
        // cancelled one had left in the scratch file.
        QCOMPARE(saved.size(), 3);
        QCOMPARE(unpadded(saved[0].text()), QStringLiteral("seven77"));
        QCOMPARE(unpadded(saved[1].text()), QStringLiteral("five5"));
        QCOMPARE(saved[2].Contents, NoText);
    }

    void filesThatAreNoCardfile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text file") << "text";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("later Cardfile format") << "later";
        // Opening a pipe for reading can block until something writes to it, so an import that
        // simply opened this one would hang the test instead of failing it.
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("folder") << "folder";
    }
    void filesThatAreNoCardfile()
    {
        QFETCH(QString, kind);
        ImportFixture fx;
        QString path = fx.cardPath("picked");
        // The text starts with "MG", the first two bytes of the signature, so a check that stopped
        // short of the third byte would let it through. The "later" file differs from a valid one
        // in its three signature bytes alone.
        if (kind == "text")
            fx.write("picked", "MG\r\nnot a card file\r\n");
        else if (kind == "empty")
            fx.write("picked", {});
        else if (kind == "later")
            fx.write("picked", "RRG" + cardfileBytes(plainCards(2)).mid(3));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(path));
        fx.prompts.expect(OK);
        QCOMPARE(fx.pick(path), nullptr);
        QCOMPARE(fx.prompts.last().text, QStringLiteral("Not a Windows 3.1 cardfile"));
        QCOMPARE(fx.prompts.last().title, QStringLiteral("Quillbox Import"));
        // Information alone, without the help button that the failure report has.
        QCOMPARE(fx.prompts.last().style, int(Information));
    }

    void countAnswersThatAreNoCount_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("zero") << "0";
        QTest::newRow("empty or cancelled") << "";
        QTest::newRow("text") << "many";
        QTest::newRow("below zero") << "-3";
        // Record numbers are 16-bit signed, as the type forEach hands out shows, so 32767 is the
        // highest there can be.
        QTest::newRow("above 32767") << "40000";
    }
    void countAnswersThatAreNoCount()
    {
        QFETCH(QString, answer);
        ImportFixture fx;
        Import* import = fx.pick(fx.write("five.crd", cardfileBytes(plainCards(5))));
        fx.run(import, answer);
        // A bad answer ends the run before anything is created: the window stays, no scratch file
        // appears, and Back is the way to start again.
        QCOMPARE(Import::openWindow(), import);
        QVERIFY(!QFile::exists(fx.scratch()));
        QCOMPARE(part<QListWidget>(import, "List1")->count(), 0);
        QVERIFY(!part<QPushButton>(import, "cmdCancel")->isEnabled());
        QVERIFY(part<QPushButton>(import, "cmdBack")->isEnabled());
    }

    void closingTheWindowStopsTheImport()
    {
        ImportFixture fx;
        // With 2000 cards the import is still busy when it first lets events run, so the close
        // really falls in the middle of it.
        Import* import = fx.pick(fx.write("many.crd", cardfileBytes(plainCards(2000))));
        QPointer<Import> alive(import);
        // Closed at the first moment the import lets window events run.
        QTimer::singleShot(0, import, [import] { import->close(); });
        fx.run(import, QStringLiteral("2000"));
        QCOMPARE(fx.prompts.pending(), 0); // no failure report
        QCOMPARE(fx.dialogs.pending(), 0); // and no save step
        QVERIFY(!QFile::exists(fx.scratch()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
    }

    // Asked to end meanwhile (SIGTERM), the program stops the import as Cancel does: no
    // report, no save step, the scratch file gone; then it ends.
    void aStopSignalStopsTheImport()
    {
        ImportFixture fx;
        // Both windows are to be destroyed by the signal, so they are held in pointers that turn
        // null with them.
        QPointer<qboxmain> main = fx.window();
        QPointer<Import> import = fx.pick(fx.write("many.crd", cardfileBytes(plainCards(2000))));
        QTimer::singleShot(0, import, [] { std::raise(SIGTERM); }); // at its first yield
        fx.run(import, QStringLiteral("2000"));
        QCOMPARE(fx.prompts.pending(), 0);
        QCOMPARE(fx.dialogs.pending(), 0);
        QVERIFY(!QFile::exists(fx.scratch()));
        // The program ends through its event loop after run has returned, so the check is repeated
        // while events are handled.
        QTRY_VERIFY(!main);
        QVERIFY(!import);
    }

    void oneImportAtATime()
    {
        ImportFixture fx;
        Import* import = fx.pick(fx.write("five.crd", cardfileBytes(plainCards(5))));
        // No file is queued for the second menu action; the number of dialogs shown so far is what
        // proves that none was opened.
        const int dialogs = int(fx.dialogs.shown().size());
        fx.trigger("mnuImport");
        QCOMPARE(int(fx.dialogs.shown().size()), dialogs); // no file asked for
        QCOMPARE(Import::openWindow(), import);
    }

    // A disk that fills up during the import: the write that fails ends it with a
    // message that says why, and nothing incomplete is offered for saving.
    void aScratchWriteThatFailsEndsTheImport()
    {
        ImportFixture fx;
        Import* import = fx.pick(fx.write("many.crd", cardfileBytes(plainCards(200))));
        {
            // Room for 61 whole records and 100 bytes more, so the space runs out in the middle of
            // a record, well before the 200 cards are through.
            FullDisk nearlyFull(61 * qbox::cardfile::RecordLength + 100);
            InstalledOps installed(&nearlyFull);
            fx.prompts.expect(OK);
            fx.run(import, QStringLiteral("200"));
        }
        QCOMPARE(fx.prompts.last().text,
                 QStringLiteral("The import has stopped: the cards read could not be written to "
                                "its scratch file ") +
                     fx.scratch() + QStringLiteral(".\rNo space left on device"));
        QCOMPARE(fx.prompts.last().title, QStringLiteral("Quillbox Import"));
        QCOMPARE(fx.dialogs.pending(), 0); // no save step
        QVERIFY(!QFile::exists(fx.scratch()));
        QVERIFY(!part<QPushButton>(import, "cmdSave")->isEnabled());
        QVERIFY(part<QPushButton>(import, "cmdCancel")->isEnabled() && part<QPushButton>(import, "cmdBack")->isEnabled());
        QCOMPARE(import->RecordNumber, qint16(0));
        QCOMPARE(Import::openWindow(), import);
    }

    // The import of a second Quillbox, run by this test program in a process of its own:
    // it imports into the scratch file of the program folder it is given and keeps its
    // window open, after the failure report, until told to go on.
    void secondImport()
    {
        // The variable holds the program folder to share and also serves as the switch: in an
        // ordinary run of the suite it is not set and the test skips.
        const QString folder = qEnvironmentVariable("QBOX_TEST_SECOND_IMPORT");
        if (folder.isEmpty())
            QSKIP("runs only as the second program of another test");
        // Not an ImportFixture, because that starts the main window in its constructor. The
        // program folder has to be replaced before start, so that this process uses the same
        // scratch file as the one that launched it.
        MainWindowFixture fx;
        setExecutableFolderForTesting(folder);
        fx.start();
        fx.dialogs.chooseFile(qEnvironmentVariable("QBOX_TEST_CARDFILE"));
        fx.trigger("mnuImport");
        Import* import = Import::openWindow();
        QVERIFY(import);
        fx.prompts.expectInput(QStringLiteral("4")); // fewer than the file holds
        fx.prompts.expect(OK);
        import->Timer1_Timer();
        QCOMPARE(recordsOf(import->ImportedFile).size(), 5);
        // The leading line break puts "ready" on a line of its own even if the test output before
        // it did not end in one. Without the flush the word could stay in the buffer of a piped
        // output, and the other process would go on waiting.
        std::puts("\nready");
        std::fflush(stdout);
        // Blocks until standard input is closed, which is how finished() lets this process go on.
        // Until then the import window stays open and its scratch file in place.
        while (std::getchar() != EOF) {
        }
        part<QPushButton>(import, "cmdCancel")->click();
        QCOMPARE(fx.prompts.pending(), 0);
    }

    // Two programs with one program folder share its scratch file: while one imports,
    // the other's import is refused, and the first one's records stay as they were.
    void twoProgramsImportOneAtATime()
    {
        ImportFixture fx;
        const QString crd = fx.write("five.crd", cardfileBytes(plainCards(5)));
        {
            SecondProcess other(QStringLiteral("secondImport"),
                                {{QStringLiteral("QBOX_TEST_SECOND_IMPORT"), fx.appDir()},
                                 {QStringLiteral("QBOX_TEST_CARDFILE"), crd}});
            // The scratch file is read after the other process has reported ready; any earlier, it
            // could still be growing and the comparison below would mean nothing.
            QVERIFY2(other.ready(), qPrintable(other.output()));
            const QByteArray theirs = readAll(fx.scratch());
            fx.prompts.expect(OK);
            QCOMPARE(fx.pick(crd), nullptr);
            QCOMPARE(fx.prompts.last().text,
                     QStringLiteral("Another Quillbox window is importing a file.\r"
                                    "Please try again once its import has ended."));
            QCOMPARE(readAll(fx.scratch()), theirs);
            // The other process cancels its import on the way out, which removes the scratch file.
            // The import further down can succeed because this has been waited for.
            QVERIFY2(other.finished(), qPrintable(other.output()));
        }
        QVERIFY(!QFile::exists(fx.scratch()));
        Import* import = fx.pick(crd);
        QVERIFY(import);
        fx.dialogs.chooseFile(fx.cardPath("five.qbox"));
        fx.run(import, QStringLiteral("5"));
        QCOMPARE(recordsOf(fx.cardPath("five.qbox")).size(), 5);
    }

    void scratchFileOfARootFolder()
    {
        ImportFixture fx;
        qbox::platform::setExecutableFolderForTesting(QStringLiteral("/"));
        // Built directly, not through the menu, since just the path worked out by the constructor
        // matters and no import runs. A root folder already ends in a slash, so joining it with
        // another would give "//quillbox.tmp".
        Import import(Module1::cardSession(), Module1::mainView(), QString());
        QCOMPARE(import.ImportedFile, QStringLiteral("/quillbox.tmp"));
        qbox::platform::setExecutableFolderForTesting(fx.appDir());
        Import usual(Module1::cardSession(), Module1::mainView(), QString());
        QCOMPARE(usual.ImportedFile, fx.scratch());
    }
};

// ImportTest is declared in this source file and not in a header, so the moc output is included
// below, after the class it refers to.
QBOX_TEST_MAIN(ImportTest)
#include "tst_import.moc"
