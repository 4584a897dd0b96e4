// New, Open, Close, Save As and a dropped file through the real main window and the
// scripted dialogs.

#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"
#include "ui/main/titlelist.h"
#include "ui/options/backgroundpage.h"
#include "ui/options/clicklabel.h"
#include "ui/options/generalpage.h"
#include "ui/options/optionstab.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QUrl>

#include <memory>

#include <sys/stat.h>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{
// Listed in this order, the titles become records 1 to 3. List rows count from 0 and records from
// 1, so clickTitle(0) and read(1) both mean Apple.
const QStringList Fruit{"Apple", "Banana", "Cherry"};
// New and Save As must offer this same filter. Each entry is a description and a pattern split by
// a bar, and the strings are compared exactly, spaces included.
const QString SaveFilter = QStringLiteral("All files (*.*)|*.*");
const QString OpenFilter = QStringLiteral("Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*");
} // namespace

// Runs each file command end to end. Qt Test finds the private slots through the meta-object, and
// a slot ending in _data supplies the rows for its namesake. Each test builds its own
// MainWindowFixture, queues the answers for the dialogs and message boxes, and only then triggers
// the command, since the command asks while it runs. The results are then read from session(), the
// window's list, fields and panels, and the bytes and names left in the card folder.
class FileCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void cancelInAnyDialogChangesNothing_data()
    {
        // The column holds the object name of a menu action, which the test passes to findChild.
        // Renaming an action in the window means renaming it here.
        QTest::addColumn<QString>("command");
        QTest::newRow("New") << "mnuNewFile";
        QTest::newRow("Open") << "mnuOpenFile";
        QTest::newRow("Save As") << "mnuSaveAs";
    }
    void cancelInAnyDialogChangesNothing()
    {
        QFETCH(QString, command);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        // QDir::Files without QDir::Hidden leaves out names that start with a dot, so the lock
        // file beside an open card file is not part of this comparison.
        const QStringList before = QDir(fx.cardDir()).entryList(QDir::Files);
        fx.dialogs.cancel();
        fx.trigger(main->findChild<QAction*>(command));
        // Exactly one dialog proves that the command got as far as asking. Without this check a
        // command that did nothing at all would pass the rest.
        QCOMPARE(fx.dialogs.shown().size(), 1);
        QCOMPARE(session().CurrentFile(), path);
        QCOMPARE(QDir(fx.cardDir()).entryList(QDir::Files), before);
        QCOMPARE(fx.listedTitles().size(), 3);
        // Cancelling is a normal answer, so no message box may follow it.
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    void newFile()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        // A typed name without extension gets the card files' own.
        const QString path = fx.cardPath("cards.qbox");
        // The name is given bare, and the checks below expect cards.qbox to exist and no second
        // file called cards to be left beside it.
        fx.dialogs.chooseFile(fx.cardPath("cards"));
        fx.trigger("mnuNewFile");
        const auto shown = fx.dialogs.last();
        QCOMPARE(shown.kind, QStringLiteral("save"));
        QCOMPARE(shown.DialogTitle, QStringLiteral("Creating New Card File"));
        QCOMPARE(shown.Filter, SaveFilter);
        QCOMPARE(shown.Flags, 6);
        // New starts with a pattern in the name box, whereas Open starts with an empty name.
        QCOMPARE(shown.FileName, QStringLiteral("*.qbox"));
        QVERIFY(shown.CancelError);
        QCOMPARE(session().CurrentFile(), path);
        QVERIFY(QFile::exists(path));
        QVERIFY(!QFile::exists(fx.cardPath("cards")));
        QCOMPARE(fx.panel(1), path);
        // With no cards the count is there at once and has no leading space. After opening a file
        // with cards it comes later and reads differently, as openFile shows.
        QCOMPARE(fx.panel(2), QStringLiteral("0 Cards"));
        QVERIFY(part<QAction>(main, "mnuClose")->isEnabled());
        QVERIFY(part<QAction>(main, "mnuSaveAs")->isEnabled());
        QCOMPARE(fx.listedTitles(), QStringList{});
        // New, Save As and the default file do not enter the recent files.
        QVERIFY(fx.setting("PrevFile1").isEmpty());
    }

    void newOntoAnExistingCardFileEmptiesIt()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        // Puts Apple on show first, so the test also covers the card fields. They must be cleared,
        // and the old card must not be written back into the emptied file, which would make its
        // size more than 0.
        fx.clickTitle(0);
        fx.dialogs.chooseFile(path);
        fx.trigger("mnuNewFile");
        // A card file without cards is a file of zero bytes, with no header. The empty row of
        // openOnlyCardFiles relies on the same rule.
        QCOMPARE(QFileInfo(path).size(), 0);
        QCOMPARE(fx.listedTitles(), QStringList{});
        QVERIFY(part<QLineEdit>(main, "txtName")->text().isEmpty());
        QCOMPARE(fx.panel(2), QStringLiteral("0 Cards"));
    }

    void newThatCannotBeMadeKeepsTheOpenFile()
    {
        MainWindowFixture fx;
        fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        // A folder of the chosen name: it takes the lock file beside it, not the new file.
        QVERIFY(QDir().mkdir(fx.cardPath("x.qbox")));
        // The name already ends in .qbox, so it meets the folder itself.
        fx.dialogs.chooseFile(fx.cardPath("x.qbox"));
        fx.prompts.expect(OK);
        fx.trigger("mnuNewFile");
        // Never a silent failure, and never one without its cause.
        QCOMPARE(fx.prompts.last().text, QStringLiteral("File Error\rIs a directory"));
        QCOMPARE(fx.prompts.last().style, int(OKOnly | Exclamation));
        // The failure must leave the earlier file in force: its path is still current and its
        // three titles are still listed.
        QCOMPARE(session().CurrentFile(), path);
        QCOMPARE(fx.listedTitles().size(), 3);
    }

    void openFile()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        const QString path = fx.cardPath("home.qbox");
        // The file is written straight to disk, not through the window, so the list below can only
        // come from reading it.
        writeAll(path, cardFileBytes(Fruit));
        fx.dialogs.chooseFile(path);
        fx.trigger(toolbarButton(main, "Open"));
        const auto shown = fx.dialogs.last();
        QCOMPARE(shown.kind, QStringLiteral("open"));
        QCOMPARE(shown.DialogTitle, QStringLiteral("Select File to Open"));
        QCOMPARE(shown.Filter, OpenFilter);
        QCOMPARE(shown.Flags, 4);
        QCOMPARE(shown.FileName, QString());
        QCOMPARE(session().CurrentFile(), path);
        // The list holds titles at their padded width, so the expected ones go through padded().
        // fileTitles(), used in other tests, is compared with bare titles.
        QCOMPARE(fx.listedTitles(),
                 (QStringList{padded("Apple"), padded("Banana"), padded("Cherry")}));
        QVERIFY(part<QLineEdit>(main, "txtName")->text().isEmpty());
        // The count is blank straight after opening and is filled in later from the event loop.
        // This check must stay ahead of the waiting one, which lets events run for up to 2500 ms
        // and would let the count appear.
        QCOMPARE(fx.panel(2), QString());
        QTRY_COMPARE_WITH_TIMEOUT(fx.panel(2), QStringLiteral(" 3 Cards"), 2500);
        // Unlike New and Save As, Open puts its file at the head of the recent files.
        QCOMPARE(fx.setting("PrevFile1"), path);
        QVERIFY(part<QAction>(main, "mnuClose")->isEnabled());
    }

    // The titles come in many at a time; a read that fails part of the way through leaves
    // the list with those read before it, and says so.
    void aFailedReadKeepsTheTitlesReadSoFar()
    {
        // Fails every read from the third record on.
        class FailsFromRecord3 : public FileOps
        {
        public:
            // Offsets count from 0, so record 3 starts at 2 * RecordLength. Only the start of a
            // read is tested: one that begins earlier passes even if it runs on into record 3,
            // which is why the buffer size set below matters.
            ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override
            {
                if (offset >= 2 * qbox::cardfile::RecordLength) {
                    // Failure is reported as the system call does it, by -1 with errno set. EIO is
                    // what turns into the words Input/output error in the message.
                    errno = EIO;
                    return -1;
                }
                return FileOps::pread(fd, buffer, count, offset);
            }
        } failing;
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        const QString path = fx.cardPath("home.qbox");
        writeAll(path, cardFileBytes({"Apple", "Banana", "Cherry", "Damson", "Elder"}));
        // With two records to a buffer, the first read brings Apple and Banana and the second
        // starts at record 3 and fails. A buffer for all five would start at offset 0 and never
        // meet the failure.
        BufferRecords records(2);
        // Installed only after the file has been written and the window started, so the failure
        // meets just the opening. Locals go in reverse order, so this ends before the fixture
        // does, and the object it points to outlives both.
        InstalledOps refuse(&failing);
        fx.dialogs.chooseFile(path);
        fx.prompts.expect(OK);
        fx.trigger(toolbarButton(main, "Open"));
        QCOMPARE(fx.prompts.last().text, QStringLiteral("No File Specified\rInput/output error"));
        // Two of the five titles stay: the failed second read must not clear what the first one
        // delivered.
        QCOMPARE(fx.listedTitles(), (QStringList{padded("Apple"), padded("Banana")}));
    }

    // Every file dialog starts where the user's files are, and never in the program's folder:
    // the open card file's folder, else the folder last chosen, else Documents.
    void fileDialogsStartInTheUsersFolder_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("a card file open") << "open";
        QTest::newRow("a folder chosen before") << "chosen";
        QTest::newRow("neither") << "neither";
    }
    void fileDialogsStartInTheUsersFolder()
    {
        QFETCH(QString, situation);
        const QString documents = QDir::home().filePath(QStringLiteral("Documents"));
        QDir().mkpath(documents);
        // A guard is used because a failed check returns from the test at once, and the folder
        // must go then too.
        const auto removeDocuments = qScopeGuard([&] { QDir(documents).removeRecursively(); });
        MainWindowFixture fx;
        // A folder of its own, apart from the fixture's card folder, so that the expected path
        // cannot match by chance.
        QTemporaryDir chosenBefore;
        QString expected = documents;
        qboxmain* main = nullptr;
        if (situation == QLatin1String("open")) {
            main = fx.startWith("home.qbox", Fruit);
            expected = fx.cardDir();
        } else {
            main = fx.start();
            if (situation == QLatin1String("chosen")) {
                // No such file exists yet. Open creates it, as openAMissingFileCreatesIt shows,
                // and so its folder becomes the one last chosen.
                fx.dialogs.chooseFile(QDir(chosenBefore.path()).filePath("home.qbox"));
                fx.trigger("mnuOpenFile");
                // Closing is needed because the folder of an open file comes first; only with no
                // file open does the folder last chosen count.
                fx.trigger("mnuClose");
                expected = chosenBefore.path();
            }
        }
        // Forgets the dialog used in the setup, so that the count and the loop at the end see only
        // the dialogs under test.
        fx.dialogs.clear();

        // Each dialog is cancelled, which leaves the folder as it was.
        const QList<QAction*> commands{
            part<QAction>(main, "mnuNewFile"), part<QAction>(main, "mnuOpenFile"),
            part<QAction>(main, "mnuImport"), part<QAction>(main, "mnuSaveAs")};
        for (QAction* command : commands) {
            // Save As is disabled while no file is open, so it shows no dialog in the chosen and
            // neither rows.
            if (!command->isEnabled())
                continue;
            fx.dialogs.cancel();
            fx.trigger(command);
        }
        OptionsTab* options = fx.openProperties();
        QVERIFY(options);
        const auto* background =
            static_cast<BackgroundPage*>(options->page(OptionsTab::Background));
        // These two dialogs open from clickable labels on the properties pages and not from
        // actions, so each is paired with the tab that holds it.
        const std::pair<int, QWidget*> choices[] = {
            {OptionsTab::General, part<ClickLabel>(options, "lblDefaultFile")},
            {OptionsTab::Background, part<ClickLabel>(background, "Image2")}};
        for (const auto& [tab, choice] : choices) {
            // The tab is brought to the front first, so that its label is on show when the click
            // arrives.
            ownPart<QTabWidget>(options, "tbsOptions")->setCurrentIndex(tab);
            fx.dialogs.cancel();
            QTest::mouseClick(choice, Qt::LeftButton);
        }
        // The test deletes the properties window itself, and does so before the checks, since a
        // failed check would return without reaching this line.
        delete options;

        // With a file open there are four commands and two labels, making 6. Without one Save As
        // drops out, leaving 3 + 2 = 5.
        QCOMPARE(fx.dialogs.shown().size(), situation == QLatin1String("open") ? 6 : 5);
        for (const ScriptedDialogs::Shown& shown : fx.dialogs.shown())
            QVERIFY2(shown.InitDir == expected,
                     qPrintable(shown.DialogTitle + QStringLiteral(" starts in ") + shown.InitDir));
    }

    // A name that does not exist is no error for Open: the file is made and opened with no cards,
    // and no message is expected.
    void openAMissingFileCreatesIt()
    {
        MainWindowFixture fx;
        fx.start();
        const QString path = fx.cardPath("fresh.qbox");
        fx.dialogs.chooseFile(path);
        fx.trigger("mnuOpenFile");
        QVERIFY(QFile::exists(path));
        QCOMPARE(fx.listedTitles(), QStringList{});
    }

    // Open rewrites nothing that is not a card file: only a file of whole 332-byte
    // records is taken for an old card file and converted, its backup beside any file
    // of the backup's name; anything else keeps its bytes, and its folder stays as it was.
    void openOnlyCardFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // "<folder>" and "<pipe>" make those
        QTest::addColumn<QString>("message");  // "" for none; %1 the file, %2 the backup
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("listed"); // titles listed once opened
        // The fixed seed gives the same bytes on every run, so a failing row can be repeated.
        QRandomGenerator random(19);
        // 1000 is not a multiple of 332 (3 * 332 = 996, with 4 left over), so the whole block is
        // refused, while its first 996 bytes pass as three old records.
        QByteArray noise(1000, Qt::Uninitialized);
        for (char& byte : noise)
            byte = char(random.bounded(256));
        const QString notCardFile =
            QStringLiteral("%1\ris not a card file. It has not been opened.");
        QTest::newRow("random bytes") << noise << notCardFile << false << 0;
        QTest::newRow("short text") << QByteArray("notes\n") << notCardFile << false << 0;
        QTest::newRow("3 x 332 random bytes")
            << noise.first(3 * OldRecordLength)
            << QStringLiteral("%1\r in version 1.02 has been saved as\r%2") << true << 3;
        // 335 * 332 = 111220 bytes, and 112 repeats of the 1000 bytes are the fewest that cover
        // it. The length suits current records as well, so length alone cannot decide; these bytes
        // must still be taken as 335 old records.
        QTest::newRow("old records of a current length")
            << noise.repeated(112).first(335 * OldRecordLength)
            << QStringLiteral("%1\r in version 1.02 has been saved as\r%2") << true << 335;
        // A current file whose first record is damaged is shown as it is.
        QTest::newRow("current, first tag blanked, old length")
            << cardsWithBlankedTags() << QString() << true << 166;
        // Zero bytes are a card file without cards, so this opens with no message and nothing is
        // converted.
        QTest::newRow("empty") << QByteArray() << QString() << true << 0;
        // Opened is true although reading fails: the path becomes the current file and Close is
        // enabled, with the message shown and no titles listed.
        QTest::newRow("a folder") << QByteArray("<folder>")
                                  << QStringLiteral("No File Specified\rIs a directory") << true
                                  << 0;
        // Nothing ever writes to this pipe. An ordinary blocking open for reading would wait for a
        // writer, so the test also shows that the message comes without one.
        QTest::newRow("a named pipe")
            << QByteArray("<pipe>") << QStringLiteral("No File Specified\rNot a regular file")
            << true << 0;
    }
    void openOnlyCardFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(bool, opened);
        QFETCH(int, listed);
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        const QString path = fx.cardPath("notes.qbox");
        // The two markers in the data stand for things that cannot be written as bytes; any other
        // value becomes the content of a plain file.
        if (bytes == "<folder>")
            QVERIFY(QDir().mkdir(path));
        else if (bytes == "<pipe>")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            writeAll(path, bytes);
        // Takes the name notes.bak, so a conversion has to use notes-1.bak instead and leave this
        // file's bytes alone.
        const QString oldBackup = fx.cardPath("notes.bak");
        writeAll(oldBackup, "an earlier backup");
        // Taken after the setup and before the command, so that any stray file left by Open shows
        // up as a difference.
        const QStringList before = folderEntries(fx.cardDir());

        fx.dialogs.chooseFile(path);
        if (!message.isEmpty())
            fx.prompts.expect(OK);
        fx.trigger("mnuOpenFile");
        QCOMPARE(fx.prompts.prompts().size(), message.isEmpty() ? 0 : 1);
        const QString backup = fx.cardPath("notes-1.bak");
        if (!message.isEmpty())
            QCOMPARE(fx.prompts.last().text, message.arg(path, backup));
        QCOMPARE(session().CurrentFile(), opened ? path : QString());
        QCOMPARE(part<QAction>(main, "mnuClose")->isEnabled(), opened);
        QCOMPARE(readAll(oldBackup), QByteArray("an earlier backup"));

        // An open file has its lock beside it.
        const auto expectedEntries = [&](QStringList entries) {
            // The lock is expected only in rows that end with the file open. A refused file must
            // leave no lock behind.
            if (opened)
                entries << ".notes.qbox.lock";
            // The comparison is by order, and the added names stand at the end until they are
            // sorted in.
            entries.sort();
            return entries;
        };
        // Only the conversion messages mention 1.02, so this picks out the rows where the file is
        // rewritten.
        if (message.contains(QStringLiteral("1.02"))) {
            // The backup must hold the old file byte for byte, while the file itself now has one
            // current record for each old one: three old records become 3 * RecordLength bytes.
            QCOMPARE(readAll(backup), bytes);
            QCOMPARE(QFileInfo(path).size(), listed * RecordLength);
            QCOMPARE(fx.listedTitles().size(), listed);
            QCOMPARE(folderEntries(fx.cardDir()),
                     expectedEntries(before + QStringList{"notes-1.bak"}));
            // The checks below demand unchanged bytes and no new backup, which does not hold after
            // a conversion.
            return;
        }
        QCOMPARE(folderEntries(fx.cardDir()), expectedEntries(before));
        // The folder and the pipe have no content to compare, so they are left out by the first
        // character of their markers.
        if (!bytes.startsWith('<'))
            QCOMPARE(readAll(path), bytes);
        QCOMPARE(fx.listedTitles().size(), listed);
        // The first title listed is the first TitleLength bytes of the file, decoded as they
        // stand: a damaged record is neither mended nor skipped.
        if (listed > 0)
            QCOMPARE(fx.listedTitles().first(), fromAnsi(bytes.first(TitleLength)));
    }

    // A card file dropped on the window opens as Open opens it: a card being added is
    // settled first, and of several files the first opens; a file that is not a card file
    // meets Open's message; a drop of text alone is not taken.
    void aDroppedCardFileOpens()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString home = session().CurrentFile();
        const QString other = fx.cardPath("other.qbox");
        writeAll(other, cardFileBytes({"Kiwi", "Lime"}));
        const QString notes = fx.cardPath("notes.txt");
        writeAll(notes, "notes\n");
        // Over the title list, as a file manager drops it.
        const auto drop = [&](QMimeData& data) {
            // A scrolling view receives drag and drop on its viewport, so the events go there and
            // not to the list widget itself.
            QWidget* target = part<TitleList>(main, "List1")->viewport();
            const QPoint at = target->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            // A refused enter ends the drag, as it does on a real desktop, and no drop event
            // follows.
            if (!enter.isAccepted())
                return false;
            QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &dropped);
            // Tells only whether the drop was taken. The opening may come later, so the callers
            // wait for its effect with QTRY_COMPARE.
            return dropped.isAccepted();
        };
        const auto files = [](const QStringList& paths) {
            auto* data = new QMimeData;
            QList<QUrl> urls;
            for (const QString& path : paths)
                urls << QUrl::fromLocalFile(path);
            data->setUrls(urls);
            // The caller holds the data just for the statement with the drop in it. Whatever opens
            // the file after that must already have the paths.
            return std::unique_ptr<QMimeData>(data);
        };

        QMimeData text;
        // The text is the path of a real card file, which shows that it is the missing URL, and
        // not a bad name, that gets the drop refused.
        text.setText(other);
        QVERIFY(!drop(text));

        fx.trigger("mnuAddCard");
        fx.typeInto(part<QLineEdit>(main, "txtName"), QStringLiteral("Date"));
        // The answer to the question about the unsaved card, which must be queued before the drop
        // sets things going.
        fx.prompts.expect(Yes);
        QVERIFY(drop(*files({other, notes})));
        QTRY_COMPARE(session().CurrentFile(), other);
        QCOMPARE(fx.prompts.last().text, QStringLiteral("Save the new card Date?"));
        // Date is in home.qbox and not in the dropped file, so the new card was saved before the
        // current file changed.
        QCOMPARE(fx.fileTitles(home), (QStringList{"Apple", "Banana", "Cherry", "Date"}));
        QCOMPARE(fx.listedTitles(), (QStringList{padded("Kiwi"), padded("Lime")}));
        QCOMPARE(fx.setting("PrevFile1"), other);

        fx.prompts.expect(OK);
        QVERIFY(drop(*files({notes})));
        // The count covers the whole test: the question about Date and this message. It would be 3
        // if notes.txt, second in the earlier drop, had been tried as well.
        QTRY_COMPARE(fx.prompts.prompts().size(), 2);
        QCOMPARE(fx.prompts.last().text,
                 notes + QStringLiteral("\ris not a card file. It has not been opened."));
        QCOMPARE(session().CurrentFile(), other);
    }

    void openWritesBackTheCardOnShow()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        fx.clickTitle(0);
        part<CardTextEdit>(main, "txtComments")->setStoredText("changed");
        // The same file is chosen again on purpose: the edit must reach the disk before the file
        // is read anew, or it would be lost.
        fx.dialogs.chooseFile(path);
        fx.trigger("mnuOpenFile");
        // The stored text is filled up with spaces, so the two after the word show that the rest
        // of the field was padded and no old text remains there.
        QVERIFY(CardFile(path).read(1).text().startsWith(QStringLiteral("changed  ")));
    }

    // The card on show is written back, an emptied text too; then no file is open.
    void closeWritesBackTheCardOnShow_data()
    {
        // The empty row matters because clearing a text is a change too: a write that skipped
        // empty fields would leave the old text in the record.
        QTest::addColumn<QString>("text");
        QTest::newRow("empty text") << QString();
        QTest::newRow("some text") << QStringLiteral("kept");
    }
    void closeWritesBackTheCardOnShow()
    {
        QFETCH(QString, text);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        fx.clickTitle(0);
        part<QLineEdit>(main, "txtName")->setText("Renamed");
        part<CardTextEdit>(main, "txtComments")->setStoredText(text);
        fx.trigger(toolbarButton(main, "Close"));
        QCOMPARE(fx.fileTitles(path).first(), QStringLiteral("Renamed"));
        // Trimming takes off the padding of the stored text. For the empty row nothing is left,
        // and Qt treats a null and an empty QString as equal.
        QCOMPARE(CardFile(path).read(1).text().trimmed(), text);
        QVERIFY(session().CurrentFile().isEmpty());
        // Records count from 1, so 0 stands for no card. The cast gives both sides the same type,
        // which QCOMPARE requires.
        QCOMPARE(session().CurrentRecordNo(), qint16(0));
        QCOMPARE(fx.listedTitles(), QStringList{});
        QVERIFY(part<QLineEdit>(main, "txtName")->text().isEmpty());
        QCOMPARE(fx.panel(1), QStringLiteral("No File Open"));
        QCOMPARE(fx.panel(2), QStringLiteral("0 Cards"));
        QVERIFY(!part<QAction>(main, "mnuClose")->isEnabled());
        QVERIFY(!part<QAction>(main, "mnuAddCard")->isEnabled());
        QVERIFY(!part<QAction>(main, "mnuSaveAs")->isEnabled());
    }

    void saveAsCopiesAndLaterWritesGoToTheCopy()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString first = session().CurrentFile();
        // The bytes are kept for two checks: the copy must match them at first, and the first file
        // must still match them after the copy is edited.
        const QByteArray original = readAll(first);
        const QString copy = fx.cardPath("copy.qbox");
        fx.dialogs.chooseFile(fx.cardPath("copy")); // the extension is added
        fx.trigger("mnuSaveAs");
        QCOMPARE(fx.dialogs.last().DialogTitle, QStringLiteral("Save File as"));
        QCOMPARE(fx.dialogs.last().Flags, 6);
        QCOMPARE(fx.dialogs.last().Filter, SaveFilter);
        QCOMPARE(session().CurrentFile(), copy);
        QCOMPARE(fx.panel(1), copy);
        QCOMPARE(readAll(copy), original);
        QVERIFY(fx.setting("PrevFile1").isEmpty());

        fx.clickTitle(1);
        part<CardTextEdit>(main, "txtComments")->setStoredText("only in the copy");
        // Writes the card on show at once, without opening or closing anything, so the check sees
        // where an ordinary write goes after Save As.
        main->UpdateCurrentRecord();
        // Row 1 of the list is record 2, Banana.
        QVERIFY(CardFile(copy).read(2).text().startsWith(QStringLiteral("only in the copy")));
        QCOMPARE(readAll(first), original);
    }

    void saveAsOntoTheOpenFileItself()
    {
        MainWindowFixture fx;
        fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        // Read before the command, so the last check can prove that the refused copy did not empty
        // or alter the file.
        const QByteArray original = readAll(path);
        fx.dialogs.chooseFile(path);
        fx.prompts.expect(OK);
        fx.trigger("mnuSaveAs");
        QCOMPARE(
            fx.prompts.last().text,
            QStringLiteral("File Error\rThe copy would take the place of the card file itself"));
        QCOMPARE(session().CurrentFile(), path);
        QCOMPARE(readAll(path), original);
    }
};

// Because the class with Q_OBJECT is declared in a .cpp file, its generated moc code has to be
// included below, after the class, or the test would not link.
QBOX_TEST_MAIN(FileCommandsTest)
#include "tst_filecommands.moc"
