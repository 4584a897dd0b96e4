// New, Open, Close and Save As through the real main window and the scripted dialogs.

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
#include <QLineEdit>
#include <QScopeGuard>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{
// Three cards: the list sizes of 3 and the panel text " 3 Cards" in the tests below follow from
// this list.
const QStringList Fruit{"Apple", "Banana", "Cherry"};
// New and Save As are both held to this one filter, compared whole: a description and its pattern,
// parted by a bar.
const QString SaveFilter = QStringLiteral("All files (*.*)|*.*");
const QString OpenFilter = QStringLiteral("Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*");
} // namespace

// Each test builds its own main window in a MainWindowFixture and scripts the answers to dialogs
// and prompts before it triggers the command that asks for them. It then checks three places that
// must agree: the session's current file, the window (title list, panels, enabled menus) and the
// files on disk. Rows of the title list count from 0 and cards in the file from 1, so
// clickTitle(0) shows the card that CardFile reads as 1.
class FileCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds the object name of a menu action, which the test looks up with findChild.
    void cancelInAnyDialogChangesNothing_data()
    {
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
        // Taken before the command runs, so that a file made by New or a copy made by Save As
        // would show up as a new name.
        const QStringList before = QDir(fx.cardDir()).entryList(QDir::Files);
        fx.dialogs.cancel();
        fx.trigger(main->findChild<QAction*>(command));
        // One dialog and no more: the command did get as far as asking, so the unchanged state
        // below is the work of the cancel, and it did not ask again.
        QCOMPARE(fx.dialogs.shown().size(), 1);
        QCOMPARE(session().CurrentFile(), path);
        QCOMPARE(QDir(fx.cardDir()).entryList(QDir::Files), before);
        QCOMPARE(fx.listedTitles().size(), 3);
        // A cancel is no error and brings up no message.
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    void newFile()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        // A typed name without extension gets the card files' own.
        const QString path = fx.cardPath("cards.qbox");
        fx.dialogs.chooseFile(fx.cardPath("cards"));
        fx.trigger(main->mnuNewFile);
        const auto shown = fx.dialogs.last();
        QCOMPARE(shown.kind, QStringLiteral("save"));
        QCOMPARE(shown.DialogTitle, QStringLiteral("Creating New Card File"));
        QCOMPARE(shown.Filter, SaveFilter);
        QCOMPARE(shown.Flags, 6);
        QCOMPARE(shown.FileName, QStringLiteral("*.qbox"));
        QVERIFY(shown.CancelError);
        QCOMPARE(session().CurrentFile(), path);
        QVERIFY(QFile::exists(path));
        // The extension has to be added before the file is made; otherwise an empty file would be
        // left under the bare name.
        QVERIFY(!QFile::exists(fx.cardPath("cards")));
        QCOMPARE(fx.panel(1), path);
        // After New the count stands in the panel at once, while after Open it only comes later.
        QCOMPARE(fx.panel(2), QStringLiteral("0 Cards"));
        QVERIFY(main->mnuClose->isEnabled());
        QVERIFY(main->mnuSaveAs->isEnabled());
        QCOMPARE(fx.listedTitles(), QStringList{});
        // New, Save As and the default file do not enter the recent files.
        QVERIFY(fx.setting("PrevFile1").isEmpty());
    }

    // The file chosen is the one already open, with a card on show.
    void newOntoAnExistingCardFileEmptiesIt()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        // With this card on show, New must also clear the boxes and must not write the card into
        // the emptied file, which would give it a size above 0.
        fx.clickTitle(0);
        fx.dialogs.chooseFile(path);
        fx.trigger(main->mnuNewFile);
        // A card file without cards is zero bytes long; there is no header to keep.
        QCOMPARE(QFileInfo(path).size(), 0);
        QCOMPARE(fx.listedTitles(), QStringList{});
        QVERIFY(main->txtName->text().isEmpty());
        QCOMPARE(fx.panel(2), QStringLiteral("0 Cards"));
    }

    void newThatCannotBeMadeKeepsTheOpenFile()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        // The folders of this path do not exist, so the file cannot be created.
        fx.dialogs.chooseFile(fx.cardPath("no/such/folder/x.qbox"));
        fx.prompts.expect(OK);
        fx.trigger(main->mnuNewFile);
        QCOMPARE(fx.prompts.last().text, QStringLiteral("File Error")); // never a silent failure
        QCOMPARE(fx.prompts.last().style, int(OKOnly | Exclamation));
        // The session moves to a new file only once that file has been made; after a failure the
        // old path and its three titles are still in place.
        QCOMPARE(session().CurrentFile(), path);
        QCOMPARE(fx.listedTitles().size(), 3);
    }

    void openFile()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        const QString path = fx.cardPath("home.qbox");
        writeAll(path, cardFileBytes(Fruit));
        fx.dialogs.chooseFile(path);
        // Goes through the tool bar button, so the button's way to the command is covered as well.
        fx.trigger(main->toolbarButton("Open"));
        const auto shown = fx.dialogs.last();
        QCOMPARE(shown.kind, QStringLiteral("open"));
        QCOMPARE(shown.DialogTitle, QStringLiteral("Select File to Open"));
        QCOMPARE(shown.Filter, OpenFilter);
        QCOMPARE(shown.Flags, 4);
        QCOMPARE(shown.FileName, QString());
        QCOMPARE(session().CurrentFile(), path);
        QCOMPARE(fx.listedTitles(),
                 (QStringList{padded("Apple"), padded("Banana"), padded("Cherry")}));
        // Opening a file lists its titles but puts no card on show.
        QVERIFY(main->txtName->text().isEmpty());
        // The count is not there when the command returns. It arrives while events run, with a
        // leading blank, so the next check keeps trying for up to 2.5 seconds.
        QCOMPARE(fx.panel(2), QString());
        QTRY_COMPARE_WITH_TIMEOUT(fx.panel(2), QStringLiteral(" 3 Cards"), 2500);
        // Open enters the file in the recent files, unlike New and Save As.
        QCOMPARE(fx.setting("PrevFile1"), path);
        QVERIFY(main->mnuClose->isEnabled());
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
        // A failed check returns from the test at once, and the guard still removes the folder on
        // that way out.
        const auto removeDocuments = qScopeGuard([&] { QDir(documents).removeRecursively(); });
        MainWindowFixture fx;
        QTemporaryDir chosenBefore;
        QString expected = documents;
        qboxmain* main = nullptr;
        if (situation == QLatin1String("open")) {
            main = fx.startWith("home.qbox", Fruit);
            expected = fx.cardDir();
        } else {
            main = fx.start();
            if (situation == QLatin1String("chosen")) {
                // Nothing exists under this name yet; Open creates it. Closing it afterwards
                // leaves no file open, so only the remembered folder can decide where the dialogs
                // start.
                fx.dialogs.chooseFile(QDir(chosenBefore.path()).filePath("home.qbox"));
                fx.trigger(main->mnuOpenFile);
                fx.trigger(main->mnuClose);
                expected = chosenBefore.path();
            }
        }
        // Forgets the dialog used to set up the "chosen" case, which would otherwise be counted
        // and checked below.
        fx.dialogs.clear();

        // Each dialog is cancelled, which leaves the folder as it was.
        const QList<QAction*> commands{main->mnuNewFile, main->mnuOpenFile, main->mnuImport,
                                       main->mnuSaveAs};
        for (QAction* command : commands) {
            // Save As is disabled while no file is open, and a disabled command shows no dialog.
            if (!command->isEnabled())
                continue;
            fx.dialogs.cancel();
            fx.trigger(command);
        }
        OptionsTab* options = fx.openProperties();
        QVERIFY(options);
        const auto* background =
            static_cast<BackgroundPage*>(options->page(OptionsTab::Background));
        const std::pair<int, QWidget*> choices[] = {
            {OptionsTab::General, options->generalPage()->lblDefaultFile},
            {OptionsTab::Background, background->Image2}};
        for (const auto& [tab, choice] : choices) {
            // The page must be in front before its widget is clicked, since widgets on the other
            // pages are hidden.
            options->tbsOptions->setCurrentIndex(tab);
            fx.dialogs.cancel();
            QTest::mouseClick(choice, Qt::LeftButton);
        }
        delete options;

        // Four commands and two choices in the options make 6 dialogs; without an open file Save
        // As drops out and 5 remain. The count also keeps the loop below from passing over an
        // empty list.
        QCOMPARE(fx.dialogs.shown().size(), situation == QLatin1String("open") ? 6 : 5);
        for (const ScriptedDialogs::Shown& shown : fx.dialogs.shown())
            QVERIFY2(shown.InitDir == expected,
                     qPrintable(shown.DialogTitle + QStringLiteral(" starts in ") + shown.InitDir));
    }

    // Open does not insist that the file exists: a new name gives an empty card file that is
    // opened at once.
    void openAMissingFileCreatesIt()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        const QString path = fx.cardPath("fresh.qbox");
        fx.dialogs.chooseFile(path);
        fx.trigger(main->mnuOpenFile);
        QVERIFY(QFile::exists(path));
        QCOMPARE(fx.listedTitles(), QStringList{});
    }

    void openAnOldFileConvertsIt()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        const QString path = fx.cardPath("old.qbox");
        // One card in the old layout: a title and a text, each filled to its old length, with
        // nothing before or between them.
        writeAll(path,
                 fitField("Alpha", OldTitleLength) + fitField("alpha text", OldContentsLength));
        fx.dialogs.chooseFile(path);
        fx.prompts.expect(OK);
        fx.trigger(main->mnuOpenFile);
        QVERIFY(
            fx.prompts.last().text.contains(QStringLiteral(" in version 1.02 has been saved as")));
        // The old file is kept beside the converted one, under the same name with the extension
        // bak.
        QVERIFY(QFile::exists(fx.cardPath("old.bak")));
        QCOMPARE(fx.listedTitles(), QStringList{padded("Alpha")});
    }

    // The open file is opened again over an unsaved change, so the card has to be written before
    // the titles are read anew.
    void openWritesBackTheCardOnShow()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        fx.clickTitle(0);
        main->txtComments->setStoredText("changed");
        fx.dialogs.chooseFile(path);
        fx.trigger(main->mnuOpenFile);
        // Two blanks are needed to prove the old text is gone. "Text of" is as long as "changed",
        // so a write without filling would leave "changed Apple", which has only one blank there.
        QVERIFY(CardFile(path).read(1).text().startsWith(QStringLiteral("changed  ")));
    }

    // The text alone decides: with an empty text even a changed name is dropped.
    void closeWritesBackOnlyACardWithText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("written");
        QTest::newRow("empty text") << QString() << false;
        QTest::newRow("some text") << QStringLiteral("kept") << true;
    }
    void closeWritesBackOnlyACardWithText()
    {
        QFETCH(QString, text);
        QFETCH(bool, written);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        fx.clickTitle(0);
        // The name is changed in both rows, so the title later found in the file tells whether the
        // card was written.
        main->txtName->setText("Renamed");
        main->txtComments->setStoredText(text);
        fx.trigger(main->toolbarButton("Close"));
        QCOMPARE(fx.fileTitles(path).first(),
                 written ? QStringLiteral("Renamed") : QStringLiteral("Apple"));
        QVERIFY(session().CurrentFile().isEmpty());
        // Cards count from 1, so 0 means that no card is on show.
        QCOMPARE(session().CurrentRecordNo(), qint16(0));
        QCOMPARE(fx.listedTitles(), QStringList{});
        QVERIFY(main->txtName->text().isEmpty());
        QCOMPARE(fx.panel(1), QStringLiteral("No File Open"));
        QCOMPARE(fx.panel(2), QStringLiteral("0 Cards"));
        QVERIFY(!main->mnuClose->isEnabled());
        QVERIFY(!main->mnuAddCard->isEnabled());
        QVERIFY(!main->mnuSaveAs->isEnabled());
    }

    void saveAsCopiesAndLaterWritesGoToTheCopy()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString first = session().CurrentFile();
        const QByteArray original = readAll(first);
        const QString copy = fx.cardPath("copy.qbox");
        fx.dialogs.chooseFile(fx.cardPath("copy")); // the extension is added
        fx.trigger(main->mnuSaveAs);
        QCOMPARE(fx.dialogs.last().DialogTitle, QStringLiteral("Save File as"));
        QCOMPARE(fx.dialogs.last().Flags, 6);
        QCOMPARE(fx.dialogs.last().Filter, SaveFilter);
        QCOMPARE(session().CurrentFile(), copy);
        QCOMPARE(fx.panel(1), copy);
        // The copy is the same byte for byte, not just the same cards.
        QCOMPARE(readAll(copy), original);
        QVERIFY(fx.setting("PrevFile1").isEmpty());

        // Row 1 is card 2, the one read back from the copy below. The first file is compared
        // whole, so a write to any of its cards would be noticed.
        fx.clickTitle(1);
        main->txtComments->setStoredText("only in the copy");
        main->UpdateCurrentRecord();
        QVERIFY(CardFile(copy).read(2).text().startsWith(QStringLiteral("only in the copy")));
        QCOMPARE(readAll(first), original);
    }

    // Saving a file onto itself is refused with a message. The bytes are compared because a copy
    // that emptied its target first would lose all the cards here.
    void saveAsOntoTheOpenFileItself()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        const QByteArray original = readAll(path);
        fx.dialogs.chooseFile(path);
        fx.prompts.expect(OK);
        fx.trigger(main->mnuSaveAs);
        QCOMPARE(fx.prompts.last().text, QStringLiteral("File Error"));
        QCOMPARE(session().CurrentFile(), path);
        QCOMPARE(readAll(path), original);
    }
};

// The class is declared in this source file, so the moc output has to be included after it.
QBOX_TEST_MAIN(FileCommandsTest)
#include "tst_filecommands.moc"
