// Start-up, the title list and the card on show, driven through the real main window.

#include "cardfile/cardfilelock.h"
#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/readonlyfolder.h"
#include "doubles/testmain.h"
#include "platform/osversion.h"
#include "platform/programfolder.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"
#include "ui/main/statusbar.h"
#include "ui/main/titlelist.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace qbox::test;
using namespace qbox::platform;

// Runs the main window through its start with different settings, folders and card files, then
// reads back what the user would see: title list, status panels, menu commands, card fields and
// messages. A test builds a MainWindowFixture, puts settings, card files and expected answers in
// place, and only then calls fx.start(), because the start itself reads the settings, opens the
// default file and raises its messages. Results come from three sides: the widgets found by object
// name, the shared session() and the files on disk. Qt Test runs the private slots, and a slot
// ending in _data supplies the rows for the test of the same name, which fetches them by column
// name with QFETCH.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void firstRunWithEmptyStore()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        // A failed QVERIFY returns from the test function, so the lines below never dereference a
        // null window.
        QVERIFY(main);
        QCOMPARE(main->windowTitle(), QStringLiteral("Quillbox"));
        QVERIFY(main->isVisible());
        QCOMPARE(fx.setting("NoSplash"), QStringLiteral("False"));
        QCOMPARE(fx.setting("AppDir"), fx.appDir());
        QCOMPARE(fx.panel(1), QStringLiteral("No File Open"));
        // The counts in panel 2 carry a leading blank, which is part of the text compared: " 0
        // Cards" here, "Viewing  2 of  3" with two blanks before each number later on.
        QCOMPARE(fx.panel(2), QStringLiteral(" 0 Cards"));
        QCOMPARE(part<StatusBar>(main, "StatusBar1")->panelToolTip(1),
                 QStringLiteral("Current File Path"));
        QCOMPARE(part<StatusBar>(main, "StatusBar1")->panelToolTip(2),
                 QStringLiteral("Card Status"));
        QVERIFY(session().CurrentFile().isEmpty());
        QVERIFY(!part<QAction>(main, "mnuClose")->isEnabled());
        QVERIFY(part<TitleList>(main, "List1")->isVisible());
        QVERIFY(part<QLineEdit>(main, "txtName")->isVisible());
        // The start leaves nothing behind in the program folder and, by the next line, asks the
        // user nothing.
        QCOMPARE(folderEntries(fx.appDir()), QStringList{});
        QCOMPARE(fx.prompts.prompts().size(), 0);
        // The list of an empty file scrolls as wide as seven "x".
        QFont design(QStringLiteral("Arial"));
        // The expected width is measured with the same font on the same machine instead of being a
        // fixed pixel count, so the check holds whatever font really stands in for Arial. Size and
        // italics both change the advance and must match the list's.
        design.setPointSizeF(8.25);
        design.setItalic(true);
        QCOMPARE(part<TitleList>(main, "List1")->horizontalExtent(),
                 QFontMetrics(design).horizontalAdvance(QStringLiteral("xxxxxxx")));
    }

    // A system-wide install: the program folder may not be written, so the program
    // works in a per-user one and the start goes as from a folder of its own.
    void startFromAReadOnlyProgramFolder_data() { addReadOnlyRows(); }
    void startFromAReadOnlyProgramFolder()
    {
        // Rows come from addReadOnlyRows(). Those that rely on the folder's mode are skipped where
        // the mode has no effect, since the folder would still be writable and the per-user one
        // would not be needed.
        QFETCH(bool, byMode);
        if (byMode && modeIsIgnored())
            QSKIP("root may write any folder, whatever its mode");
        MainWindowFixture fx;
        const QString own = perUserProgramFolder();
        // Anything left by an earlier run would make the check at the end, that the per-user
        // folder is empty, fail for the wrong reason.
        QDir(own).removeRecursively();
        // A named object, not a temporary, so that it lasts through the start and the checks.
        // Being declared after fx, it is destroyed before the fixture is.
        const ReadOnlyProgramFolder readOnly(fx.appDir(), byMode);

        qboxmain* main = fx.start();
        QVERIFY(main);
        QCOMPARE(fx.prompts.prompts().size(), 0); // no "No File Specified"
        QCOMPARE(Module1::AppPath(), own);
        QCOMPARE(fx.setting("AppDir"), own);
        // The working directory moves as well, so relative paths resolve in the per-user folder
        // and not in the read-only one.
        QCOMPARE(QDir::currentPath(), own);
        QVERIFY(main->isVisible());
        QVERIFY(part<QLineEdit>(main, "txtName")->isVisible());
        QVERIFY(part<CardTextEdit>(main, "txtComments")->isVisible());
        QVERIFY(part<TitleList>(main, "List1")->isVisible());
        QCOMPARE(fx.panel(1), QStringLiteral("No File Open"));
        QCOMPARE(fx.panel(2), QStringLiteral(" 0 Cards"));
        QCOMPARE(folderEntries(fx.appDir()), QStringList{});
        QCOMPARE(folderEntries(own), QStringList{});
    }

    // The rows lie on both sides of the limit: 3.10 is refused, 3.51 is accepted, and 4.00 shows
    // that a higher major number passes with a minor number of 0.
    void versionTest_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("starts");
        QTest::newRow("3.10") << 3 << 10 << false;
        QTest::newRow("3.51") << 3 << 51 << true;
        QTest::newRow("4.00") << 4 << 0 << true;
    }
    void versionTest()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, starts);
        MainWindowFixture fx;
        // The pretended version must be set before the start, which is where it is checked. The
        // answer to the refusal is queued beforehand too, as the message comes up inside
        // fx.start().
        setVersionForTesting(major, minor);
        if (!starts)
            fx.prompts.expect(OK);
        qboxmain* main = fx.start();
        // Put back before the first check: a failing QCOMPARE leaves the function at once, and the
        // pretended version would then reach the tests that follow.
        setVersionForTesting(-1, 0);
        // A refused start hands back no window, so in that case only the prompt is looked at.
        QCOMPARE(main != nullptr, starts);
        if (!starts) {
            QCOMPARE(fx.prompts.last().text, QStringLiteral("Quillbox requires Windows 95"));
            QCOMPARE(fx.prompts.last().title, QStringLiteral("Quillbox"));
            QCOMPARE(fx.prompts.last().style, int(OKOnly | Information));
        }
    }

    void splashSettingIsReadNotRewritten()
    {
        MainWindowFixture fx;
        // The spelling matters: a first start stores "False" in mixed case, so a value read and
        // written back in the program's own form would no longer be "TRUE".
        fx.setSetting("NoSplash", "TRUE");
        QVERIFY(fx.start());
        QCOMPARE(fx.setting("NoSplash"), QStringLiteral("TRUE"));
    }

    void defaultFileIsOpenedAndListed()
    {
        MainWindowFixture fx;
        const QString path = fx.cardPath("home.qbox");
        writeAll(path, cardFileBytes({"Apple", "Banana", "Cherry"}));
        fx.setSetting("UseDefaultFile", "true");
        fx.setSetting("DefaultFile", path);
        qboxmain* main = fx.start();
        // List rows hold titles padded to their stored width, hence padded(); the name field shows
        // them without the padding.
        QCOMPARE(fx.listedTitles(),
                 (QStringList{padded("Apple"), padded("Banana"), padded("Cherry")}));
        QCOMPARE(fx.panel(1), path);
        QCOMPARE(fx.panel(2), QStringLiteral(" 3 Cards"));
        QCOMPARE(session().CurrentFile(), path);
        QVERIFY(part<QAction>(main, "mnuClose")->isEnabled());
        QVERIFY(part<QAction>(main, "mnuAddCard")->isEnabled());
        QVERIFY(!part<QAction>(main, "mnuCancel")->isEnabled());
        // Opening a file selects no card: the name field is empty and panel 2 gives the count, not
        // a "Viewing" text.
        QVERIFY(part<QLineEdit>(main, "txtName")->text().isEmpty());
    }

    void defaultFileNotUsedUnlessAsked_data()
    {
        QTest::addColumn<QString>("useDefault");
        // A null QString stands for a setting that is not stored at all. The test asks isNull(),
        // not isEmpty(), before it writes the key.
        QTest::newRow("missing") << QString();
        QTest::newRow("False") << QStringLiteral("False");
        QTest::newRow("no truth value") << QStringLiteral("yes");
    }
    void defaultFileNotUsedUnlessAsked()
    {
        QFETCH(QString, useDefault);
        MainWindowFixture fx;
        const QString path = fx.cardPath("home.qbox");
        // The file exists and is well formed, so UseDefaultFile alone can be the reason that it
        // stays closed.
        writeAll(path, cardFileBytes({"Apple"}));
        if (!useDefault.isNull())
            fx.setSetting("UseDefaultFile", useDefault);
        fx.setSetting("DefaultFile", path);
        fx.start();
        QVERIFY(session().CurrentFile().isEmpty());
        QCOMPARE(fx.panel(1), QStringLiteral("No File Open"));
        QCOMPARE(fx.listedTitles(), QStringList{});
    }

    // A default file in a folder that does not exist stays the file named, its commands
    // enabled, and the list's refresh says it cannot be read; one in a folder that takes
    // no lock file is not opened, so nothing is ever written into it unlocked. Neither
    // file is made.
    void defaultFileWhereItCannotBeUsed_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("missing folder") << false;
        QTest::newRow("folder refusing the lock") << true;
    }
    void defaultFileWhereItCannotBeUsed()
    {
        QFETCH(bool, folderExists);
        MainWindowFixture fx;
        // A folder no one may make a file in, root included.
        const QString path =
            folderExists ? QStringLiteral("/proc/home.qbox") : fx.cardPath("gone/home.qbox");
        fx.useDefaultFile(path);
        fx.prompts.expect(OK);
        qboxmain* main = fx.start();
        // One message and no more: a start that reported the same failure at both the opening and
        // the refresh would be caught here.
        QCOMPARE(fx.prompts.prompts().size(), 1);
        if (folderExists) {
            // Only the beginning is compared, up to the line break; what follows it is left open.
            // On failure the whole text is printed.
            QVERIFY2(fx.prompts.last().text.startsWith(
                         QStringLiteral("The card file ") + path +
                         QStringLiteral(" cannot be used: no lock file can be made beside it.\r")),
                     qPrintable(fx.prompts.last().text));
            QCOMPARE(fx.prompts.last().style, int(OKOnly | Exclamation));
            QVERIFY(!session().isOpen());
            QCOMPARE(fx.panel(1), QStringLiteral("No File Open"));
        } else {
            QCOMPARE(fx.prompts.last().text,
                     QStringLiteral("No File Specified\rNo such file or directory"));
            QCOMPARE(fx.prompts.last().style, int(OKOnly | Information));
            QCOMPARE(session().CurrentFile(), path);
            QCOMPARE(fx.panel(1), path);
            QCOMPARE(fx.panel(2), QStringLiteral(" 0 Cards"));
        }
        // Close follows whether a file is named: enabled for the missing folder, where the path
        // stays current, and disabled where the lock was refused.
        QCOMPARE(part<QAction>(main, "mnuClose")->isEnabled(), !folderExists);
        QVERIFY(!QFile::exists(path));
        QVERIFY(part<QWidget>(main, "Picture1")->isHidden());
    }

    // Unlike the missing folder above, an existing one lets the start create the file, with a size
    // of 0 bytes. An empty file is thus a valid card file with no records.
    void defaultFileMissingInExistingFolderIsCreated()
    {
        MainWindowFixture fx;
        const QString path = fx.cardPath("new.qbox");
        fx.useDefaultFile(path);
        fx.start();
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
        QCOMPARE(fx.panel(2), QStringLiteral(" 0 Cards"));
    }

    void oldFormatFileIsConvertedAtStart()
    {
        MainWindowFixture fx;
        const QString path = fx.cardPath("home.qbox");
        QByteArray old;
        // Builds three records in the old layout, each a title and a text filled to the old field
        // lengths with no separator, so a record is OldTitleLength + OldContentsLength bytes long.
        for (const char* title : {"Alpha", "Beta", "Gamma"})
            old += fitField(title, OldTitleLength) +
                   fitField(QByteArray("stored ") + title, OldContentsLength);
        writeAll(path, old);
        fx.useDefaultFile(path);
        fx.prompts.expect(OK);
        fx.start();
        const QString backup = fx.cardPath("home.bak");
        QCOMPARE(fx.prompts.last().text,
                 path + QStringLiteral("\r in version 1.02 has been saved as\r") + backup);
        QCOMPARE(fx.prompts.last().style, int(OKOnly | Information));
        // The backup must equal the old file byte for byte, while the file under the original name
        // now holds three records of the new length.
        QCOMPARE(readAll(backup), old);
        QCOMPARE(QFileInfo(path).size(), 3 * RecordLength);
        QCOMPARE(fx.listedTitles(),
                 (QStringList{padded("Alpha"), padded("Beta"), padded("Gamma")}));
        QCOMPARE(fx.panel(2), QStringLiteral(" 3 Cards"));
    }

    // A reload unloads the window and loads a new one: the card file stays open, now
    // held by the new window, and the default file is not consulted again.
    void aReloadMakesANewWindowThatKeepsTheFile()
    {
        MainWindowFixture fx;
        qboxmain* first = fx.startWith("home.qbox", {"Apple", "Banana"});
        const QString path = session().CurrentFile();
        // A reload that looked at the default file again would find other.qbox named here, and the
        // current file would no longer be the one compared below.
        fx.setSetting("DefaultFile", fx.cardPath("other.qbox"));
        // QPointer turns null when the window is deleted, which a plain pointer cannot tell. It
        // has to be taken while the window is still alive.
        QPointer<qboxmain> old = first;
        first->unloadForReload();
        QVERIFY(first->unloaded());
        qboxmain* second = Module1::LoadMainWindow();
        QVERIFY(second != first);
        QCOMPARE(Module1::mainWindow(), second);
        QCOMPARE(session().CurrentFile(), path);
        QCOMPARE(part<TitleList>(second, "List1")->count(), 2);
        // QTRY_VERIFY runs the event loop while it waits, so a deletion that is put off until
        // control returns to the loop can take place.
        QTRY_VERIFY(!old); // the unloaded window goes
        // The new window holds the file: its writes go in.
        second->show();
        fx.clickTitle(0);
        part<CardTextEdit>(second, "txtComments")
            ->setStoredText(QStringLiteral("after the reload"));
        second->UpdateCurrentRecord();
        // Read through a separate CardFile, so the text comes from the file and not from the
        // window. Row 0 of the list is record 1; trimmed() drops the padding of the stored field.
        QCOMPARE(CardFile(path).read(1).text().trimmed(), QStringLiteral("after the reload"));
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    void clickingTitlesShowsCards()
    {
        MainWindowFixture fx;
        const QString path = fx.cardPath("home.qbox");
        writeAll(path, cardFileBytes({"Apple", "Banana", "Cherry"}));
        fx.useDefaultFile(path);
        qboxmain* main = fx.start();
        fx.clickTitle(1);
        // Rows count from 0 and records from 1, so row 1 is record 2, shown as "Viewing  2 of  3".
        QCOMPARE(session().CurrentRecordNo(), qint16(2));
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString("Banana"));
        const QString text = QStringLiteral("Text of Banana\r\nsecond line");
        QCOMPARE(main->textOnShow(), text); // shown without the padding it is stored with
        QCOMPARE(fx.panel(2), QStringLiteral("Viewing  2 of  3"));
        fx.clickTitle(2);
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString("Cherry"));
        QCOMPARE(fx.panel(2), QStringLiteral("Viewing  3 of  3"));

        // Taking the selection away chooses no card: the card on show stays, and so does
        // the record its text is written back to.
        part<TitleList>(main, "List1")->setCurrentRow(-1);
        QCOMPARE(session().CurrentRecordNo(), qint16(3));
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString("Cherry"));
    }

    void duplicateTitlesShowTheFirst()
    {
        MainWindowFixture fx;
        const QString path = fx.cardPath("home.qbox");
        // Two records with the same title can be told apart only by their text, "first" and
        // "second".
        writeAll(path, recordBytes("Home", "first") + recordBytes("Home", "second"));
        fx.useDefaultFile(path);
        qboxmain* main = fx.start();
        fx.clickTitle(1);
        // A click goes by row, not by title: the second "Home" is shown although the first one
        // matches as well.
        QVERIFY(main->textOnShow().startsWith(QStringLiteral("second")));
        QCOMPARE(session().CurrentRecordNo(), qint16(2));
        // A title edit ended by Escape stores the card and shows it as just saved: the
        // first card of its title is the one shown.
        fx.trigger("mnuEditTitle");
        fx.pressKey(part<QLineEdit>(main, "txtName"), Qt::Key_Escape);
        // The selection moves from row 1 to row 0, and the current record from 2 to 1 with it; the
        // record number must follow the card shown, as later writes go to that record.
        QCOMPARE(fx.selectedRow(), 0);
        QCOMPARE(session().CurrentRecordNo(), qint16(1));
        QVERIFY(main->textOnShow().startsWith(QStringLiteral("first")));
        QCOMPARE(fx.panel(2), QStringLiteral("Viewing  1 of  2"));
    }

    void emptyFileHasNoRecordToShow()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", {"Apple"});
        const QString path = session().CurrentFile();
        fx.clickTitle(0);
        // A card being added is dropped, and the card on show before it is asked for
        // again: the file has been emptied meanwhile.
        fx.trigger("mnuAddCard");
        // Empties the file behind the window's back, so the list still holds "Apple" when Cancel
        // asks for its record.
        writeAll(path, {});
        fx.prompts.expect(OK);
        fx.trigger("mnuCancel");
        QCOMPARE(fx.prompts.last().text, QStringLiteral("There are no records in this file"));
        QCOMPARE(fx.prompts.last().style, int(OKOnly));
        // After the message both fields are blank, so neither the dropped card nor the former one
        // stays on show.
        QVERIFY(part<QLineEdit>(main, "txtName")->text().isEmpty());
        QVERIFY(part<CardTextEdit>(main, "txtComments")->toPlainText().isEmpty());
    }

    void countComesBackToAnEmptiedPanel()
    {
        MainWindowFixture fx;
        const QString path = fx.cardPath("home.qbox");
        writeAll(path, cardFileBytes({"Apple", "Banana"}));
        fx.useDefaultFile(path);
        qboxmain* main = fx.start();
        part<StatusBar>(main, "StatusBar1")->setPanelText(2, QString());
        // Waits for the window's own timer to refill the panel, and goes on as soon as the text
        // appears; 2.5 seconds is only the upper limit.
        QTRY_COMPARE_WITH_TIMEOUT(fx.panel(2), QStringLiteral(" 2 Cards"), 2500);
        // Not over a text that is there.
        part<StatusBar>(main, "StatusBar1")->setPanelText(2, QStringLiteral("Adding Card"));
        // Fires the timer by hand instead of waiting, since a text that must stay unchanged gives
        // nothing to wait for.
        fire(part<QTimer>(main, "Displayer"));
        QCOMPARE(fx.panel(2), QStringLiteral("Adding Card"));
    }

    // A settings store edited by hand can hold values past any use: a path longer than
    // the system takes, a font name longer than any font, a number past any window or
    // font. Each is its key's bad value: the start goes on quietly, as it does with an
    // ordinary bad value there (how fast: bench/bench_start.cpp).
    void valuesPastTheirBoundsAreBadValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("pastBounds");
        QTest::addColumn<QString>("badValue"); // what the key takes as bad in the ordinary way
        // The two paths break different limits: the first is 5005 characters long as a whole,
        // while the second is short enough overall but has a single name of 300 characters, more
        // than the 255 bytes common file systems allow.
        const QString longPath = QStringLiteral("/tmp/") + QString(5000, QLatin1Char('p'));
        const QString longName =
            QDir::tempPath() + QLatin1Char('/') + QString(300, QLatin1Char('n'));
        QTest::newRow("default file past the path limit") << "DefaultFile" << longPath << "";
        QTest::newRow("default file, a name past the limit") << "DefaultFile" << longName << "";
        QTest::newRow("recent file past the path limit") << "PrevFile1" << longPath << "";
        QTest::newRow("picture past the path limit") << "BmpName" << longPath << "";
        QTest::newRow("font name longer than any font")
            << "FontName" << QString(1 << 20, QLatin1Char('f')) << "No Such Font Anywhere";
        // 1e30 still fits a double but is no usable size; 1e309 is beyond the largest double,
        // about 1.8e308, so the conversion itself fails or gives infinity.
        QTest::newRow("font size past any font") << "FontListFontSize" << "1e30" << "big";
        QTest::newRow("font size past any number") << "FontListFontSize" << "1e309" << "big";
        // 2147483647 is the largest 32-bit int, so any sum or scaling done on it in int would
        // overflow.
        QTest::newRow("window width past any window") << "FormWidth" << "2147483647" << "wide";
        QTest::newRow("window top past any window") << "FormTop" << "-1e12" << "high";
    }
    void valuesPastTheirBoundsAreBadValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, pastBounds);
        QFETCH(QString, badValue);
        // Does one whole start with its own fixture, which ends when the lambda returns, so the
        // two runs compared below never overlap. The results are copied into strings while the
        // window still exists.
        auto startWith = [&](const QString& value) {
            MainWindowFixture fx;
            const QString geometry[] = {"TitleWidth", "ContentsWidth", "ContentsHeight",
                                        "ListLeft",   "ListWidth",     "ListHeight",
                                        "FormTop",    "FormLeft",      "FormHeight",
                                        "FormWidth"};
            const QString values[] = {"300", "300", "150", "330", "140", "190",
                                      "900", "1200", "6300", "9000"};
            for (int i = 0; i < 10; ++i)
                fx.setSetting(geometry[i], values[i]);
            fx.setSetting("UseDefaultFile", "True");
            fx.setSetting("BmpBack", "True");
            // Set last so that it replaces the ordinary value given above, for instance the "9000"
            // of FormWidth. The other keys are the same in both runs, so a difference can come
            // only from the key under test.
            fx.setSetting(key, value);
            qboxmain* main = fx.start();
            // What the start made of the settings.
            return QStringList{
                fx.panel(1),
                QString::number(part<QAction>(main, "mnuPrevFile1")->isVisible()),
                QString::number(showsTiledBackground(main)),
                QStringLiteral("%1 %2 %3 %4").arg(main->x()).arg(main->y()).arg(main->width())
                    .arg(main->height()),
                part<QLineEdit>(main, "txtName")->font().family(),
                QString::number(part<TitleList>(main, "List1")->font().pointSizeF()),
            };
        };
        // No fixed outcome is written down: a value out of bounds must leave the same window,
        // font, background, panel and recent-file entry as the key's ordinary bad value.
        QCOMPARE(startWith(pastBounds), startWith(badValue));
    }

    // A message names a long path as status panel 1 shows it.
    void messagesShortenAPathAsPanelOneDoes()
    {
        MainWindowFixture fx;
        const QString folder = fx.cardPath(QString(80, QLatin1Char('d')));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/cards.qbox");
        writeAll(path, cardFileBytes({"Apple"}));
        // The test plays the other window by holding the lock itself. It must be taken before the
        // start and last until the function ends; the next line makes sure it was really obtained.
        qbox::cardfile::CardFileLock otherWindow(path);
        QCOMPARE(otherWindow.tryLock(), qbox::cardfile::CardFileLock::Result::Locked);
        fx.useDefaultFile(path);
        fx.prompts.expect(OK);
        fx.start();
        // The first 49 characters, three dots and the last part with its slash: 49 + 3 + 11 = 63
        // characters.
        const QString shown = path.left(49) + QStringLiteral("...") + QStringLiteral("/cards.qbox");
        QCOMPARE(fx.prompts.last().text,
                 QStringLiteral("The card file ") + shown +
                     QStringLiteral(" is open in another Quillbox window."));
    }

    void pathShortening_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        const QString tail = QStringLiteral("/cards.qbox");
        // "/cards.qbox" has 11 characters, so 52 times "d" and the leading slash give exactly 64,
        // the longest path shown whole. The next row has one "d" more, 65 in all, and is cut to
        // 63.
        const QString exact =
            QStringLiteral("/") + QString(64 - 1 - tail.size(), QLatin1Char('d')) + tail;
        QTest::newRow("64 shown whole") << exact << exact;
        const QString longer =
            QStringLiteral("/") + QString(65 - 1 - tail.size(), QLatin1Char('d')) + tail;
        QTest::newRow("65 shortened") << longer << longer.left(49) + QStringLiteral("...") + tail;
        // The path has 67 characters, 61 of them in the last part. The folder is dropped
        // altogether and the name stands alone, without dots.
        const QString name = QString(61, QLatin1Char('n'));
        QTest::newRow("long last part") << QStringLiteral("/home/") + name << name;
        // With no slash to cut at, the end of the name is kept: three dots and the last 60 of 70
        // characters, 63 in all.
        const QString bare = QString(70, QLatin1Char('b'));
        QTest::newRow("no folder") << bare << QStringLiteral("...") + bare.right(60);
    }
    void pathShortening()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        MainWindowFixture fx;
        fx.start();
        // Only the name is handed to the session; no such file is made or opened, so the rows can
        // use paths that do not exist.
        session().setCurrentFile(path); // the window shows the file it is told of
        QCOMPARE(fx.panel(1), shown);
        // Checks the row itself: an expected text longer than 64 characters would contradict the
        // limit the rows are built on.
        QVERIFY(shown.size() <= 64);
        QCOMPARE(fx.panel(2), QString()); // no card on show
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included here, after the
// class is complete; without it the meta-object code would be missing at link time.
QBOX_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
