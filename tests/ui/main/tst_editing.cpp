// Card editing through the real main window: every move between viewing, adding and
// title editing, the messages on the way, and the card file after each.

#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "platform/events.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"
#include "ui/main/statusbar.h"
#include "ui/main/titlelist.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

#include <fcntl.h>
#include <optional>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{

// Runs each case against a real main window opened on a small card file, usually the three fruit
// cards, and works it through menu actions, toolbar buttons, clicks and keys. After a command the
// tests compare the bytes or records on disk, the flags and record number in the shared session,
// and what the widgets show, so that a disagreement between them is caught. Answers to message
// boxes and file dialogs are queued before the command that asks for them. Disk failures come from
// a FileOps object put in place by InstalledOps, which has to outlive it. Rows in the list count
// from 0 and records in the file from 1, so row 1 is record 2.
const QStringList Fruit{"Apple", "Banana", "Cherry"};

// Must agree with the text the fixture gives a card of this title: tests compare it with what the
// window shows for cards the fixture wrote. The line break is a CR LF pair, the form in which text
// is stored.
QString textOf(const QString& title)
{
    return QStringLiteral("Text of %1\r\nsecond line").arg(title);
}

// A card's stored text, as shown: decoded and padded to 600.
QString shownText(const QString& text)
{
    // The last argument also cuts longer text, so the result is exactly 600 characters whatever
    // goes in. An empty text gives 600 spaces, which is how an emptied card is expected to read
    // back.
    return text.leftJustified(600, QLatin1Char(' '), true);
}

// Replaces the title by real key presses, so the box sees the input a user would give. Everything
// is selected first because keys alone would add to the old title, as fx.typeInto does.
void setTitle(qboxmain* main, const QString& title)
{
    part<QLineEdit>(main, "txtName")->setFocus();
    part<QLineEdit>(main, "txtName")->selectAll();
    QTest::keyClicks(part<QLineEdit>(main, "txtName"), title);
}

// True when neither an add nor a title edit is under way. A title edit sets both flags and an add
// sets CardUnsaved alone, so tests that must tell the two apart check the flags one by one.
bool idle()
{
    return !session().CardUnsaved() && !session().EditingTitle();
}

} // namespace

// Qt Test calls each private slot as a test, and a slot with a _data partner once for every row. A
// failed QCOMPARE or QVERIFY returns from the slot at once, so later steps may rely on the earlier
// checks.
class EditingTest : public QObject
{
    Q_OBJECT

private slots:
    void addedCardLandsInTitleOrder_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("byEnter");
        // The record number the new card should get, counted from 1. The test subtracts 1 to place
        // the title in its expected list.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown"); // the first card bearing the title, letter case aside
        QTest::newRow("first") << "Aardvark" << false << 1 << "Aardvark";
        QTest::newRow("middle") << "Blueberry" << true << 3 << "Blueberry";
        // The file becomes Apple, apple, Banana, Cherry. The new card is record 2, but the window
        // looks its title up without regard to case and stops at record 1, so Apple is what is
        // shown.
        QTest::newRow("equal key goes after") << "apple" << false << 2 << "Apple";
        QTest::newRow("last, appended") << "Zebra" << true << 4 << "Zebra";
    }
    void addedCardLandsInTitleOrder()
    {
        QFETCH(QString, title);
        QFETCH(bool, byEnter);
        QFETCH(int, position);
        QFETCH(QString, shown);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        // Puts Banana on show first, so that the empty boxes checked below prove that the add
        // cleared them and did not merely find them empty.
        fx.clickTitle(1);

        fx.trigger("mnuAddCard");
        QVERIFY(session().CardUnsaved());
        QVERIFY(!session().EditingTitle());
        QCOMPARE(fx.panel(2), QStringLiteral("Adding Card"));
        QVERIFY(part<QLineEdit>(main, "txtWarning")->isVisible());
        QCOMPARE(part<QLineEdit>(main, "txtWarning")->text(),
                 QStringLiteral(" New Card Not Saved"));
        QVERIFY(part<QAction>(main, "mnuCancel")->isEnabled());
        QVERIFY(toolbarButton(main, "Cancel")->isEnabled());
        QVERIFY(part<QLineEdit>(main, "txtName")->text().isEmpty());
        QVERIFY(part<CardTextEdit>(main, "txtComments")->toPlainText().isEmpty());
        QCOMPARE(fx.fileTitles(path), Fruit); // nothing written yet

        fx.typeInto(part<QLineEdit>(main, "txtName"), title);
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "new");
        // Return inside the text box breaks the line and does not save. The break is expected as
        // CR LF, both on show and in the file.
        QTest::keyClick(part<CardTextEdit>(main, "txtComments"), Qt::Key_Return);
        QTest::keyClicks(part<CardTextEdit>(main, "txtComments"), "lines");
        if (byEnter)
            fx.pressKey(part<QLineEdit>(main, "txtName"), Qt::Key_Return);
        else
            fx.trigger("mnuSaveCard");

        QStringList expected = Fruit;
        expected.insert(position - 1, title);
        QCOMPARE(fx.fileTitles(path), expected);
        QVERIFY(idle());
        // An exact-case search, turned into a record number. For Blueberry the index is 2, so
        // record 3, list row 2 and the panel text "Viewing  3 of  4" are expected.
        const int shownAt = int(expected.indexOf(shown)) + 1;
        QCOMPARE(session().CurrentRecordNo(), qint16(shownAt));
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString(shown));
        // In the equal-key row the card on show is the old Apple, so its text is not the one
        // typed. The new card's own text is checked through its record below, for every row.
        if (shown == title)
            QCOMPARE(main->textOnShow(), QString("new\r\nlines"));
        QCOMPARE(fx.selectedRow(), shownAt - 1);
        QCOMPARE(fx.panel(2), QStringLiteral("Viewing  %1 of  4").arg(shownAt));
        QCOMPARE(CardFile(path).read(qint16(position)).text(), shownText("new\r\nlines"));
        QVERIFY(!part<QLineEdit>(main, "txtWarning")->isVisible());
        // Save Card switches Cancel off; Enter leaves it as it was.
        QCOMPARE(part<QAction>(main, "mnuCancel")->isEnabled(), byEnter);
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    // Save Card and Enter both refuse a card without a title, but only Save Card says so. The
    // refusal must not end the add or lose the text already typed.
    void newCardNeedsATitle()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        fx.trigger("mnuAddCard");
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "orphan text");
        fx.pressKey(part<QLineEdit>(main, "txtName"), Qt::Key_Return); // Enter says nothing
        QCOMPARE(fx.prompts.prompts().size(), 0);
        // Queued only after Enter has been tried, so a message raised by Enter could not use up
        // this answer unnoticed.
        fx.prompts.expect(OK);
        fx.trigger("mnuSaveCard");
        QCOMPARE(fx.prompts.last().text, QStringLiteral("A new card must have a title."));
        QCOMPARE(fx.prompts.last().style, int(OKOnly | Information));
        QVERIFY(session().CardUnsaved());
        QVERIFY(part<QAction>(main, "mnuCancel")->isEnabled());
        QCOMPARE(part<CardTextEdit>(main, "txtComments")->toPlainText(),
                 QStringLiteral("orphan text"));
        QCOMPARE(fx.fileTitles(session().CurrentFile()), Fruit);
    }

    // With neither an add nor a title edit under way, both Save Card and Enter ask whether to
    // store a copy. No leaves the file alone; Yes inserts a second card behind the first one of
    // the same title.
    void savingAStoredCardAsksForADuplicate()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        fx.clickTitle(1);
        fx.prompts.expect(No);
        fx.trigger("mnuSaveCard");
        QCOMPARE(fx.prompts.last().text,
                 QStringLiteral("You Are Not Adding A New Card Or Editing A Title,\r"
                                "    Would You Like To Make A Duplicate Card."));
        QCOMPARE(fx.prompts.last().style, int(YesNo | Question));
        QCOMPARE(fx.fileTitles(path), Fruit);

        fx.prompts.expect(Yes);
        fx.pressKey(part<QLineEdit>(main, "txtName"), Qt::Key_Return);
        QCOMPARE(fx.fileTitles(path), (QStringList{"Apple", "Banana", "Banana", "Cherry"}));
        // The copy went after the old card; the first of the two is shown.
        QCOMPARE(session().CurrentRecordNo(), qint16(2));
        QCOMPARE(main->textOnShow(), QString(textOf("Banana")));
    }

    void cancelAndEscapeDropANewCard_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelAndEscapeDropANewCard()
    {
        QFETCH(bool, byEscape);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        // The whole file is kept, not just its titles, so a write that changed only a text or the
        // padding would show too.
        const QByteArray before = readAll(session().CurrentFile());
        fx.clickTitle(1);
        fx.trigger("mnuAddCard");
        fx.typeInto(part<QLineEdit>(main, "txtName"), "Draft");
        if (byEscape)
            fx.pressKey(part<QLineEdit>(main, "txtName"), Qt::Key_Escape);
        else
            fx.trigger("mnuCancel");
        QVERIFY(idle());
        QCOMPARE(readAll(session().CurrentFile()), before);
        // Dropping the draft brings back the card that was on show before the add: row 1 is still
        // selected, so Banana returns as record 2.
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString("Banana"));
        QCOMPARE(session().CurrentRecordNo(), qint16(2));
        QVERIFY(!part<QLineEdit>(main, "txtWarning")->isVisible());
        // Escape only hides the strip; Cancel also switches itself off.
        QCOMPARE(part<QAction>(main, "mnuCancel")->isEnabled(), byEscape);
        QVERIFY(part<TitleList>(main, "List1")->hasFocus());
    }

    // A new card with nothing typed yet is let go without a question by a click on a
    // title, which then shows its card; nothing is written meanwhile.
    void clickingATitleBeforeTypingEndsTheAdd()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        fx.trigger("mnuAddCard");
        // The click then takes the focus out of the text box, which is the moment a changed card
        // is written back. This is where an empty draft could wrongly reach the file.
        part<CardTextEdit>(main, "txtComments")->setFocus();
        fx.clickTitle(2);
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString("Cherry"));
        QVERIFY(idle());
        // isHidden is true only for a widget that was itself hidden, whereas a failed isVisible
        // could also mean that a parent is not showing.
        QVERIFY(part<QLineEdit>(main, "txtWarning")->isHidden());
        QCOMPARE(fx.fileTitles(path), Fruit);
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    // The card on show follows the selected title, however the selection moves, and
    // only the selection: a row that is merely current chooses nothing.
    void aTitleClickAfterAnAbandonedAddShowsItsCard_data()
    {
        QTest::addColumn<QString>("how");
        for (const char* how : {"cancel", "escape", "delete card"})
            QTest::newRow(how) << how;
    }
    // No title is chosen before the add, so dropping the draft leaves both boxes empty. The click
    // that follows must still load its card, even on the first row.
    void aTitleClickAfterAnAbandonedAddShowsItsCard()
    {
        QFETCH(QString, how);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        fx.trigger("mnuAddCard");
        fx.typeInto(part<QLineEdit>(main, "txtName"), "Draft");
        if (how == "cancel") {
            fx.trigger("mnuCancel");
        } else if (how == "escape") {
            fx.pressKey(part<QLineEdit>(main, "txtName"), Qt::Key_Escape);
        } else {
            // Delete Card on a draft asks its question as it does for a stored card; Yes throws
            // the draft away.
            fx.prompts.expect(Yes);
            fx.trigger("mnuDeleteCard");
        }
        QVERIFY(part<QLineEdit>(main, "txtName")->text().isEmpty());
        fx.clickTitle(0);
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString("Apple"));
        QCOMPARE(session().CurrentRecordNo(), qint16(1));
    }

    // Moving the focus into the list can make a row current without selecting it. Such a row must
    // not load a card, switch the delete commands on or answer the Delete key.
    void focusArrivingInTheListChoosesNothing()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        part<CardTextEdit>(main, "txtComments")->setFocus();
        QTest::keyClick(part<CardTextEdit>(main, "txtComments"), Qt::Key_Tab);
        QTRY_VERIFY(part<TitleList>(main, "List1")->hasFocus());
        QVERIFY(part<QLineEdit>(main, "txtName")->text().isEmpty());
        // Record number 0 stands for no card on show.
        QCOMPARE(session().CurrentRecordNo(), qint16(0));
        // The timer brings the delete commands into line with the selection. Firing it by hand
        // spares the test from waiting for its interval.
        fire(part<QTimer>(main, "ToolBarTimer"));
        QVERIFY(!part<QAction>(main, "mnuDeleteCard")
                     ->isEnabled()); // a current row is no selected title
        QVERIFY(!toolbarButton(main, "DeleteCard")->isEnabled());
        QTest::keyClick(part<TitleList>(main, "List1"),
                        Qt::Key_Delete); // nothing to delete: no question
        QCOMPARE(fx.prompts.prompts().size(), 0);
        QCOMPARE(fx.fileTitles(session().CurrentFile()), Fruit);
    }

    // The click lands on a row that is already selected, so the selection does not change. The
    // window has to react to the click itself, or the user could not get back to that card.
    void aClickWhileAddingShowsEvenTheHighlightedCard()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        fx.clickTitle(1);
        fx.trigger("mnuAddCard");
        QCOMPARE(fx.selectedRow(), 1); // still highlighted, its card no longer on show
        fx.clickTitle(1);
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString("Banana"));
        QVERIFY(idle());
    }

    // Choosing another title during a title edit ends the edit as Cancel does, then
    // shows the card that was chosen.
    void choosingATitleDuringATitleEditShowsIt_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("arrow key") << true;
    }
    void choosingATitleDuringATitleEditShowsIt()
    {
        QFETCH(bool, byKey);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        // Starting on row 1 lets both ways end on the same row: Down moves one row on to Cherry,
        // and the click picks row 2 directly.
        fx.clickTitle(1);
        fx.trigger("mnuEditTitle");
        setTitle(main, "Aardvark");
        if (byKey)
            fx.pressKey(part<TitleList>(main, "List1"), Qt::Key_Down);
        else
            fx.clickTitle(2);
        QVERIFY(idle());
        QCOMPARE(fx.fileTitles(session().CurrentFile()), Fruit); // back under its old title
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString("Cherry"));
        QCOMPARE(session().CurrentRecordNo(), qint16(3));
        QCOMPARE(fx.selectedRow(), 2);
    }

    // Stored, the card moves in one replacement of the file: a disk taking a single rename
    // is enough, and never sees the card taken out without being put back.
    void titleEditMovesTheCard_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("after");
        // How many renames the disk grants before it refuses the rest. It is the measure of how
        // many times storing the edit replaces the file.
        QTest::addColumn<int>("renames"); // the disk refuses any after these; -1: none refused
        const QStringList last{"Apple", "Cherry", "Zucchini"};
        QTest::newRow("Save Card stores the new title") << "save"
                                                        << "Zucchini" << last << -1;
        // Aardvark sorts first, so the file has to be rebuilt. Taking Banana out and putting the
        // card in as two separate replacements would need two renames and fail here, where only
        // one is granted.
        QTest::newRow("Save Card stores it in one replacement")
            << "save"
            << "Aardvark" << QStringList{"Aardvark", "Apple", "Cherry"} << 1;
        QTest::newRow("Enter stores the new title") << "enter"
                                                    << "Zucchini" << last << -1;
        QTest::newRow("Escape stores the title as typed") << "escape"
                                                          << "Zucchini" << last << -1;
        // Cancel gives up only the new title. The test expects the text typed during the edit to
        // be kept, in this row as in the others.
        QTest::newRow("Cancel puts the old title back")
            << "cancel"
            << "Zucchini" << QStringList{"Apple", "Banana", "Cherry"} << -1;
    }
    // Follows one title edit from start to end: nothing is written when it begins, a second Edit
    // Title does not restart it, and each way out leaves the file, the list and the selected row
    // in agreement.
    void titleEditMovesTheCard()
    {
        QFETCH(QString, how);
        QFETCH(QString, title);
        QFETCH(QStringList, after);
        QFETCH(int, renames);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        fx.clickTitle(1);
        const QByteArray before = readAll(path);
        fx.trigger("mnuEditTitle");
        QVERIFY(session().CardUnsaved() && session().EditingTitle());
        QCOMPARE(session().TitleBeforeEdit(), QStringLiteral("Banana"));
        QCOMPARE(readAll(path), before); // the card stays in the file until the edit ends
        QCOMPARE(fx.listedTitles().size(), 3);
        QCOMPARE(fx.panel(2), QStringLiteral("Editing Title"));
        QCOMPARE(part<QLineEdit>(main, "txtWarning")->text(),
                 QStringLiteral(" Title Edit Not Saved"));
        QVERIFY(part<QAction>(main, "mnuCancel")->isEnabled());

        // Editing Title again only puts the focus back in the title.
        part<TitleList>(main, "List1")->setFocus();
        fx.trigger("mnuEditTitle");
        QVERIFY(part<QLineEdit>(main, "txtName")->hasFocus());
        QCOMPARE(readAll(path), before);

        // Goes in front of the old text, so the card should later begin with "changed Text of
        // Banana". That shows the text travels with the card whichever title it ends up under.
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "changed ");
        setTitle(main, title);
        // Declared before the InstalledOps that points to it: locals are destroyed in reverse
        // order, so the disk is still there when the operations are taken out again. Both stay
        // empty when no refusal is wanted.
        std::optional<NoRenames> disk;
        std::optional<InstalledOps> installed;
        if (renames >= 0)
            installed.emplace(&disk.emplace(renames));
        if (how == "save")
            fx.trigger("mnuSaveCard");
        else if (how == "enter")
            fx.pressKey(part<QLineEdit>(main, "txtName"), Qt::Key_Return);
        else if (how == "escape")
            fx.pressKey(part<QLineEdit>(main, "txtName"), Qt::Key_Escape);
        else
            fx.trigger("mnuCancel");

        QCOMPARE(fx.fileTitles(path), after);
        QVERIFY(idle());
        const QString shown = how == "cancel" ? QStringLiteral("Banana") : title;
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), shown);
        QVERIFY(main->textOnShow().startsWith(QStringLiteral("changed Text of Banana")));
        // The list shows padded titles, so the expected ones are padded as well. Comparing whole
        // lists also proves that the moved card was listed again in its new place.
        QCOMPARE(fx.listedTitles(), [&] {
            QStringList listed;
            for (const QString& t : after)
                listed << padded(t);
            return listed;
        }());
        QCOMPARE(fx.listedTitles().at(fx.selectedRow()), padded(shown));
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    // A card that sorts last is appended; a disk that fills up on the way takes part of
    // it. The file is cut back to what it was, the card stays on show unsaved, the
    // message says why, and once the disk has room Save stores the card once.
    void anAppendTheDiskCutsShortLeavesNoTornCard()
    {
        // The numbers are padded to two digits so that text order is number order, from "Card 01"
        // to "Card 36". Zebra sorts after them all and is therefore appended.
        QStringList titles;
        for (int i = 1; i <= 36; ++i)
            titles << QStringLiteral("Card %1").arg(i, 2, 10, QLatin1Char('0'));
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", titles);
        const QString path = session().CurrentFile();
        const QByteArray before = readAll(path);
        fx.trigger("mnuAddCard");
        fx.typeInto(part<QLineEdit>(main, "txtName"), "Zebra");
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "striped");
        {
            // The full disk is in place only within this block, so the second save below runs on a
            // disk with room.
            FullDisk nearlyFull(456);
            InstalledOps installed(&nearlyFull);
            fx.prompts.expect(OK);
            fx.trigger("mnuSaveCard");
        }
        QCOMPARE(fx.prompts.last().text,
                 QStringLiteral("No File Specified\rNo space left on device"));
        // Comparing bytes, not titles, also catches a partial record left at the end of the file.
        QCOMPARE(readAll(path), before);
        QVERIFY(session().CardUnsaved() && !session().EditingTitle());
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QStringLiteral("Zebra"));
        QCOMPARE(main->textOnShow(), QStringLiteral("striped"));
        QVERIFY(part<QLineEdit>(main, "txtWarning")->isVisible());

        // The card is still being added, so a plain Save Card is enough. Comparing the full title
        // list would expose a second Zebra left over from the first try.
        fx.trigger("mnuSaveCard");
        QCOMPARE(fx.fileTitles(path), titles + QStringList{"Zebra"});
        QVERIFY(!session().CardUnsaved());
    }

    // The disk refuses to take the card back: it stays on show, still under edit.
    void aCardThatCannotBeStoredStaysOnShow_data()
    {
        QTest::addColumn<QString>("how");
        for (const char* how : {"cancel", "escape", "save", "enter", "open"})
            QTest::newRow(how) << how;
    }
    void aCardThatCannotBeStoredStaysOnShow()
    {
        QFETCH(QString, how);
        // Refuses every rename when made without a count. It stands outside the block below, so it
        // outlives the InstalledOps that uses it.
        NoRenames failing;
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        fx.clickTitle(1);
        fx.trigger("mnuEditTitle");
        setTitle(main, "Aardvark"); // sorts first: storing it means rebuilding the file
        {
            InstalledOps refuse(&failing);
            fx.prompts.expect(OK);
            if (how == "cancel") {
                fx.trigger("mnuCancel");
            } else if (how == "escape") {
                fx.pressKey(part<QLineEdit>(main, "txtName"), Qt::Key_Escape);
            } else if (how == "save") {
                fx.trigger("mnuSaveCard");
            } else if (how == "enter") {
                fx.pressKey(part<QLineEdit>(main, "txtName"), Qt::Key_Return);
            } else {
                // Open has to end the title edit before it can leave this file, so it meets the
                // same refusal as Cancel and must go no further.
                fx.dialogs.chooseFile(path);
                fx.trigger("mnuOpenFile");
            }
            QCOMPARE(fx.prompts.last().text,
                     QStringLiteral("No File Specified\rInput/output error"));
        }
        // Both flags have to survive the failure. With EditingTitle lost, the next save would
        // treat the card as a new one and leave Banana in the file beside it.
        QVERIFY(session().CardUnsaved() && session().EditingTitle());
        QVERIFY(main->textOnShow().startsWith(QStringLiteral("Text of Banana")));
        QVERIFY(part<QLineEdit>(main, "txtWarning")->isVisible());
        QVERIFY(part<QAction>(main, "mnuCancel")->isEnabled());
        QCOMPARE(fx.fileTitles(path), Fruit); // the card is still in the file, as it was
        // Drops a file choice still waiting from the "open" row, so that it cannot answer a later
        // dialog.
        fx.dialogs.clear();

        // Once the disk takes it again, Save Card stores it.
        fx.trigger("mnuSaveCard");
        const bool oldTitle = how == "cancel" || how == "open"; // both end the edit as Cancel does
        // After a refused Cancel or Open the later save stores Banana, and the file reads Apple,
        // Banana, Cherry. After a refused Save, Enter or Escape the typed title still counts,
        // giving Aardvark, Apple, Cherry.
        const QStringList stored = oldTitle ? Fruit : QStringList{"Aardvark", "Apple", "Cherry"};
        QCOMPARE(fx.fileTitles(path), stored);
        QVERIFY(idle());
    }

    // Leaving the program in the middle of a title edit while the disk refuses every new
    // file: the card was never taken out of the file, so it is still there as it was.
    void exitDuringATitleEditTheDiskRefuses()
    {
        // Fails only the opens that would create a file; existing files open as usual. It sets
        // errno and returns -1 as the system call does, and the message shown to the user carries
        // the text for that errno.
        struct NoNewFiles : FileOps {
            int open(const char* path, int flags, mode_t mode) override
            {
                if (flags & O_CREAT) {
                    errno = ENOSPC;
                    return -1;
                }
                return FileOps::open(path, flags, mode);
            }
        } failing;
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        const QByteArray before = readAll(path);
        fx.clickTitle(1);
        fx.trigger("mnuEditTitle");
        setTitle(main, "Aardvark");
        // Declared last, so it is destroyed first and the fixture is taken down with the ordinary
        // file operations back in place.
        InstalledOps refuse(&failing);
        fx.prompts.expect(OK);
        fx.trigger("mnuExit");
        QCOMPARE(fx.prompts.last().text,
                 QStringLiteral("No File Specified\rNo space left on device"));
        QCOMPARE(readAll(path), before);
    }

    // The last card is the edge case, having no record after it. It must keep number 3 during the
    // edit and still have it after Cancel.
    void titleEditOfTheLastCardThenCancel()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        fx.clickTitle(2);
        fx.trigger("mnuEditTitle");
        QCOMPARE(session().CurrentRecordNo(), qint16(3)); // the card keeps its record meanwhile
        fx.trigger("mnuCancel");
        QCOMPARE(fx.fileTitles(session().CurrentFile()), Fruit);
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString("Cherry"));
        QCOMPARE(session().CurrentRecordNo(), qint16(3));
        QCOMPARE(main->textOnShow(), QString(textOf("Cherry")));
    }

    void deleteCard_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("row");
        // The title on show once the card is gone; empty when the file has no cards left.
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("only card") << QStringList{"Apple"} << 0 << QString();
        // There is no next card to move up, so the one before it is shown. In the two rows below,
        // the card that followed takes over the freed record number.
        QTest::newRow("last card shows the new last") << Fruit << 2 << "Banana";
        QTest::newRow("middle card shows the next") << Fruit << 1 << "Cherry";
        QTest::newRow("first card shows the next") << Fruit << 0 << "Banana";
    }
    void deleteCard()
    {
        QFETCH(QStringList, titles);
        QFETCH(int, row);
        QFETCH(QString, shownAfter);
        // Each data row is run twice, from the menu and from the Delete key, with a new fixture
        // each time so that the second run starts from the full file.
        for (const bool byKey : {false, true}) {
            MainWindowFixture fx;
            qboxmain* main = fx.startWith("home.qbox", titles);
            const QString path = session().CurrentFile();
            fx.clickTitle(row);
            // Answered No first, to show that the question alone changes nothing; the same command
            // is then repeated with Yes.
            fx.prompts.expect(No);
            if (byKey)
                fx.pressKey(part<TitleList>(main, "List1"), Qt::Key_Delete);
            else
                fx.trigger("mnuDeleteCard");
            QCOMPARE(fx.fileTitles(path), titles);
            // The two ways word the question differently: the key gives the padded title on a line
            // of its own after CR LF, the menu a single CR and the plain title in quotes.
            const QString message =
                byKey ? QStringLiteral("Are you sure you want to delete\r\n") + padded(titles[row])
                      : QStringLiteral("Are you sure you want to delete \r'") + titles[row] + "'";
            QCOMPARE(fx.prompts.last().text, message);
            QCOMPARE(fx.prompts.last().style, int(YesNo | Question));

            fx.prompts.expect(Yes);
            if (byKey)
                fx.pressKey(part<TitleList>(main, "List1"), Qt::Key_Delete);
            else
                fx.trigger("mnuDeleteCard");
            QStringList left = titles;
            left.removeAt(row);
            QCOMPARE(fx.fileTitles(path), left);
            // The file has to shrink by a whole record, down to 0 bytes when the only card goes. A
            // removed card leaves no gap and no tail.
            QCOMPARE(QFileInfo(path).size(), qint64(left.size()) * RecordLength);
            QCOMPARE(fx.listedTitles().size(), left.size());
            if (shownAfter.isEmpty()) {
                QVERIFY(part<QLineEdit>(main, "txtName")->text().isEmpty());
                QVERIFY(part<CardTextEdit>(main, "txtComments")->toPlainText().isEmpty());
                QCOMPARE(session().CurrentRecordNo(), qint16(0));
            } else {
                QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString(shownAfter));
                QCOMPARE(main->textOnShow(), QString(textOf(shownAfter)));
            }
        }
    }

    // The timer is stopped before the click because its next tick could switch the button off, and
    // the command would then not be reached.
    void deleteWithNoFileOpen()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        // The toolbar button, on as the window starts, reaches the command with no file open.
        part<QTimer>(main, "ToolBarTimer")->stop();
        fx.prompts.expect(OK);
        fx.trigger(toolbarButton(main, "DeleteCard"));
        QCOMPARE(fx.prompts.last().text, QStringLiteral("No file open"));
        QCOMPARE(fx.prompts.last().style, int(OKOnly));
        QCOMPARE(fx.prompts.last().title, QStringLiteral("Quillbox"));
    }

    // Answering No must not lead on to the file dialog. Answering Yes creates and opens the file
    // but stops there, so the user has to choose Add Card again to begin a card.
    void addCardWithNoFileOpenOffersANewFile()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        fx.prompts.expect(No);
        fx.trigger(toolbarButton(main, "AddCard"));
        QCOMPARE(fx.prompts.last().text,
                 QStringLiteral("A card file isn't open\rWould you like to create one?"));
        QCOMPARE(fx.prompts.last().style, int(YesNo | Question));
        QCOMPARE(fx.dialogs.shown().size(), 0);
        QVERIFY(!session().CardUnsaved());

        const QString path = fx.cardPath("fresh.qbox");
        fx.prompts.expect(Yes);
        fx.dialogs.chooseFile(path);
        fx.trigger(toolbarButton(main, "AddCard"));
        QCOMPARE(fx.dialogs.last().DialogTitle, QStringLiteral("Creating New Card File"));
        QCOMPARE(session().CurrentFile(), path);
        QVERIFY(QFile::exists(path));
        QVERIFY(!session().CardUnsaved()); // adding does not start
        QVERIFY(part<QAction>(main, "mnuAddCard")->isEnabled());
    }

    void changedTextIsWrittenBackInPlace()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        fx.clickTitle(0);
        part<CardTextEdit>(main, "txtComments")->setFocus();
        part<CardTextEdit>(main, "txtComments")->moveCursor(QTextCursor::Start);
        QTest::keyClicks(part<CardTextEdit>(main, "txtComments"), "Edited ");
        // A title typed over in place goes into the same record, which does not move.
        setTitle(main, "Zulu");
        // The title box had the focus last. It goes back to the text box so that the click on
        // another title leaves that box, which is what triggers the write.
        part<CardTextEdit>(main, "txtComments")->setFocus();
        fx.clickTitle(2); // leaving the text box writes the card back
        // Zulu stays in record 1 although it now sorts last. Only an add or a title edit places a
        // card by its title; a write-back keeps the record where it is.
        QCOMPARE(fx.fileTitles(path), (QStringList{"Zulu", "Banana", "Cherry"}));
        QCOMPARE(CardFile(path).read(1).text(), shownText("Edited " + textOf("Apple")));
        QCOMPARE(fx.listedTitles().at(0), padded("Apple")); // until the next reload
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString("Cherry"));
    }

    // Add Card empties the boxes, so the change must be written before the command runs.
    // Triggering the action moves no focus, so leaving the box cannot be what saves it here.
    void changedTextReachesTheFileBeforeAMenuCommand()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        fx.clickTitle(1);
        part<CardTextEdit>(main, "txtComments")->setFocus();
        part<CardTextEdit>(main, "txtComments")->moveCursor(QTextCursor::Start);
        QTest::keyClicks(part<CardTextEdit>(main, "txtComments"), "Kept ");
        // A menu item leaves the focus in the box: the change is written all the same.
        fx.trigger("mnuAddCard");
        QCOMPARE(CardFile(path).read(2).text(), shownText("Kept " + textOf("Banana")));
    }

    // A stored card whose text the user empties is stored with an empty text, whether the
    // box is emptied by keys or by the toolbar's Cut, and however the box or the file is
    // left. With no card on show, what is typed into the empty boxes is written nowhere.
    void anEmptiedTextIsStored_data()
    {
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("leave");
        // Three ways of clearing times six ways of leaving make 18 rows, each named after its
        // pair, such as "cut, close".
        for (const char* clear : {"keys", "cut", "no card on show"})
            for (const char* leave :
                 {"leave the box", "close", "open", "new", "exit", "close window"})
                QTest::addRow("%s, %s", clear, leave) << clear << leave;
    }
    void anEmptiedTextIsStored()
    {
        QFETCH(QString, clear);
        QFETCH(QString, leave);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        const QByteArray before = readAll(path);
        auto* box = part<CardTextEdit>(main, "txtComments");
        if (clear == "no card on show") {
            fx.typeInto(part<QLineEdit>(main, "txtName"), "Stray");
            fx.typeInto(box, "stray text");
        } else {
            fx.clickTitle(1);
            box->setFocus();
            box->selectAll();
            if (clear == "keys") {
                QTest::keyClick(box, Qt::Key_Delete);
            } else {
                // The Cut button is switched on some time after the selection is made, so the test
                // polls for it instead of checking once.
                QTRY_VERIFY(toolbarButton(main, "Cut")->isEnabled());
                fx.trigger(toolbarButton(main, "Cut"));
            }
            QVERIFY(box->toPlainText().isEmpty());
            // The focus has to be in the box still, or the change might have been written already
            // and the way of leaving would prove nothing.
            QVERIFY(box->hasFocus());
        }

        if (leave == "leave the box") {
            part<TitleList>(main, "List1")->setFocus();
        } else if (leave == "close") {
            fx.trigger("mnuClose");
        } else if (leave == "open") {
            fx.dialogs.chooseFile(path);
            fx.trigger("mnuOpenFile");
        } else if (leave == "new") {
            // Names a file that does not exist yet, so the new file cannot overwrite the one being
            // checked.
            fx.dialogs.chooseFile(fx.cardPath("other.qbox"));
            fx.trigger("mnuNewFile");
        } else if (leave == "exit") {
            fx.trigger("mnuExit");
        } else {
            main->close();
        }
        if (clear == "no card on show") {
            QCOMPARE(readAll(path), before);
        } else {
            QCOMPARE(fx.fileTitles(path), Fruit);
            QCOMPARE(CardFile(path).read(2).text(), shownText(QString()));
            // The neighbouring record is read as well, to show that the empty text went into
            // record 2 alone.
            QCOMPARE(CardFile(path).read(1).text(), shownText(textOf("Apple")));
        }
    }

    void textTypedWithNoCardOnShowOverwritesNothing()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        const QByteArray before = readAll(path);
        fx.typeInto(part<QLineEdit>(main, "txtName"), "Stray");
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "stray text");
        part<TitleList>(main, "List1")->setFocus(); // leaves the text box
        QCOMPARE(readAll(path), before);

        // The same after Open, and at the end of the program.
        fx.dialogs.chooseFile(path);
        // Opens the same file again, which must leave no card on show. A record number kept from
        // before would let the stray text overwrite that card.
        fx.trigger("mnuOpenFile");
        fx.typeInto(part<QLineEdit>(main, "txtName"), "Stray");
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "stray text");
        part<TitleList>(main, "List1")->setFocus();
        QCOMPARE(readAll(path), before);
        fx.trigger("mnuExit");
        QCOMPARE(readAll(path), before);
    }

    // A card under title edit has left the file: every way out of the edit must put it back.
    void titleEditIsNeverLost_data()
    {
        // Holds the name of the way out of the edit, not a file path; the card file's path is in
        // the variable "file".
        QTest::addColumn<QString>("path");
        for (const char* way :
             {"add card", "delete card", "delete key", "new", "open", "close", "save as",
              "recent file", "click another title", "close window", "exit"})
            QTest::newRow(way) << way;
    }
    void titleEditIsNeverLost()
    {
        QFETCH(QString, path);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString file = session().CurrentFile();
        qbox::settings().setRecentFiles({file, {}, {}}); // the menu shows it
        fx.clickTitle(1);
        fx.trigger("mnuEditTitle");
        // All three titles are still in the file while the edit runs, so a way out that gives up
        // the new title has nothing to insert again.
        QCOMPARE(fx.fileTitles(file), Fruit);
        setTitle(main, "Typed");
        // The text changed during the edit goes back with the card.
        part<CardTextEdit>(main, "txtComments")->setStoredText("Changed " + textOf("Banana"));

        if (path == "add card") {
            fx.trigger("mnuAddCard");
            // CardUnsaved is set again here, but now for the new card: the title edit was ended
            // first, and only then did the add begin.
            QVERIFY(session().CardUnsaved() && !session().EditingTitle());
        } else if (path == "delete card") {
            // Even when the deletion is declined the edit is over, since it is ended before the
            // question is settled. Banana keeps its old title and its changed text.
            fx.prompts.expect(No);
            fx.trigger("mnuDeleteCard");
        } else if (path == "delete key") {
            fx.prompts.expect(No);
            fx.pressKey(part<TitleList>(main, "List1"), Qt::Key_Delete);
        } else if (path == "new") {
            fx.dialogs.chooseFile(fx.cardPath("other.qbox"));
            fx.trigger("mnuNewFile");
        } else if (path == "open") {
            writeAll(fx.cardPath("other.qbox"), {});
            fx.dialogs.chooseFile(fx.cardPath("other.qbox"));
            fx.trigger("mnuOpenFile");
        } else if (path == "close") {
            fx.trigger("mnuClose");
        } else if (path == "save as") {
            fx.dialogs.chooseFile(fx.cardPath("copy.qbox"));
            fx.trigger("mnuSaveAs");
            // The copy is made after the edit has ended, so it holds Banana and not the
            // half-finished "Typed".
            QCOMPARE(fx.fileTitles(fx.cardPath("copy.qbox")), Fruit);
        } else if (path == "recent file") {
            fx.trigger("mnuPrevFile1");
        } else if (path == "click another title") {
            fx.clickTitle(0);
        } else if (path == "close window") {
            main->close();
        } else {
            fx.trigger("mnuExit");
        }
        QCOMPARE(fx.fileTitles(file), Fruit);
        QVERIFY(!session().EditingTitle());
        // The old title with the new text in record 2 is the result expected of every way out, as
        // when Cancel is chosen.
        QCOMPARE(CardFile(file).read(2).text(), shownText("Changed " + textOf("Banana")));
    }

    // The removal handles events while it copies, so clicks and keys can arrive in the middle of
    // it. Commands let through then would work on a half-changed file or close the window, so all
    // of them must be ignored.
    void commandsWaitWhileACardIsRemoved()
    {
        MainWindowFixture fx;
        QStringList titles;
        // A file this large keeps the removal going long enough to handle events. Padding to five
        // digits keeps the titles in number order, so row 10 is "Card 00010".
        for (int i = 0; i < 3000; ++i)
            titles << QStringLiteral("Card %1").arg(i, 5, 10, QLatin1Char('0'));
        qboxmain* main = fx.startWith("many.qbox", titles);
        const QString path = session().CurrentFile();
        fx.clickTitle(10);

        // While the removal copies the file, a person clicks about the window.
        int tries = 0;
        QTimer clicker;
        // With an interval of 0 the timer fires whenever events are handled, so it gets its turn
        // each time the removal yields.
        clicker.setInterval(0);
        connect(&clicker, &QTimer::timeout, main, [&] {
            // Acts only while the window is busy. Without this check the clicks could also land
            // before or after the removal, where they are allowed to work.
            if (!BusyGuard::isBusy())
                return;
            ++tries;
            part<QAction>(main, "mnuAddCard")->trigger();
            part<QAction>(main, "mnuDeleteCard")->trigger();
            toolbarButton(main, "EditTitle")->trigger();
            part<QAction>(main, "mnuClose")->trigger();
            QTest::keyClick(part<TitleList>(main, "List1"), Qt::Key_Delete);
            part<TitleList>(main, "List1")->setCurrentRow(tries % 50);
            main->close();
        });
        clicker.start();
        // One answer for one question. If a delete made by the clicker got through, it would ask
        // again, and the count of prompts below would no longer be 1.
        fx.prompts.expect(Yes);
        fx.trigger("mnuDeleteCard");
        clicker.stop();

        // Without this the test would pass even if no click had ever fallen inside the removal.
        QVERIFY2(tries > 0, "the removal never yielded");
        QCOMPARE(fx.prompts.prompts().size(), 1);
        titles.removeAt(10);
        QCOMPARE(fx.fileTitles(path), titles);
        QCOMPARE(QFileInfo(path).size(), qint64(titles.size()) * RecordLength);
        QVERIFY(main->isVisible());
        QVERIFY(idle());
        // The list has been shortened above, so index 10 is now "Card 00011", the card that moved
        // up into the freed place.
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QString(titles[10]));
        QCOMPARE(session().CurrentFile(), path);
    }
};

// The generated moc source is included after this line because the Q_OBJECT class is defined in
// this source file and not in a header.
QBOX_TEST_MAIN(EditingTest)
#include "tst_editing.moc"
