// The Search window through the real windows: stepping through matches, the options,
// the end of the matches, the clip or its text stand-in, and the command guard while
// the search lets window events run.

#include "app/commands.h"
#include "cardfile/cardfixtures.h"
#include "doubles/eventcounter.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "ui/animationcontrol.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"
#include "ui/search/search.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <csignal>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{

// The tests write card files with known titles and texts, start the main window on them, open the
// search window from its menu and click Find, then read the selected row, the card on show and
// Jcount. Jcount is the record the next click starts from: 1 at the opening and one past the match
// once it has been shown, so a match in row 2, which is record 3, leaves 4. Where no match is
// expected, expectNoMatches() goes before the click and checkNoMatches() after it. The search
// window is gone after that, and a test that goes on has to call openSearch() for a new pointer.
struct Card {
    QString title;
    QString text;
};

qboxmain* startWithCards(MainWindowFixture& fx, const QList<Card>& cards)
{
    QByteArray bytes;
    // The rows of the list follow this order and are not sorted: with Banana before APPLE pie,
    // Banana is row 0.
    for (const Card& card : cards)
        bytes += recordBytes(card.title, card.text);
    const QString path = fx.cardPath("home.qbox");
    writeAll(path, bytes);
    // Has to come before start(), which opens the default file.
    fx.useDefaultFile(path);
    return fx.start();
}

// Gives null when no search window came up. One that is loaded but not exposed in time is returned
// all the same, with a warning. With the window already open, the same one comes back.
Search* openSearch(MainWindowFixture& fx)
{
    fx.trigger("mnuSearch");
    Search* search = Search::loaded();
    if (search && !QTest::qWaitForWindowExposed(search))
        qWarning("search window not shown");
    return search;
}

// The click returns when the search is over, although window events run during it, so a test can
// check the result on the next line.
void find(Search* search)
{
    QTest::mouseClick(part<QPushButton>(search, "cmdFind"), Qt::LeftButton);
}

// The end of the matches: the message, then the window goes.
void expectNoMatches(MainWindowFixture& fx)
{
    // The message comes up inside the click on Find, so its answer has to be waiting before find()
    // is called.
    fx.prompts.expect(OK);
}
void checkNoMatches(MainWindowFixture& fx)
{
    QCOMPARE(fx.prompts.last().text, QStringLiteral("No matches found"));
    QCOMPARE(fx.prompts.last().title, QStringLiteral("Quillbox"));
    QCOMPARE(fx.prompts.last().style, int(Information));
    // The window may go a little after the click returns, hence the wait. A Search pointer taken
    // earlier must not be used after this.
    QTRY_VERIFY(!Search::loaded());
}

} // namespace

class SearchTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithNothingChosen()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", {"Apple", "Banana"});
        Search* search = openSearch(fx);
        QVERIFY(search);
        QCOMPARE(search->windowTitle(), QStringLiteral("Search For"));
        QCOMPARE(part<QPushButton>(search, "cmdFind")->text(), QStringLiteral("Find"));
        QVERIFY(!part<QRadioButton>(search, "optTitles")->isChecked() && !part<QRadioButton>(search, "optContent")->isChecked());
        QVERIFY(!part<QLabel>(search, "lblSearchIndicator")->isVisible());

        // Neither field chosen: a click searches nothing. Enter does nothing either.
        fx.typeInto(part<QLineEdit>(search, "txtSearchFor"), "Apple");
        find(search);
        fx.pressKey(part<QLineEdit>(search, "txtSearchFor"), Qt::Key_Return);
        // Still at the first record: neither the click nor Enter moved the search on.
        QCOMPARE(search->Jcount, 1);
        QCOMPARE(part<QPushButton>(search, "cmdFind")->text(), QStringLiteral("Find"));
        QCOMPARE(fx.selectedRow(), -1);
        QVERIFY(!part<AnimationControl>(search, "Animation1")->isPlaying());

        // Escape in the text box unloads the window.
        fx.pressKey(part<QLineEdit>(search, "txtSearchFor"), Qt::Key_Escape);
        QTRY_VERIFY(!Search::loaded());
        QVERIFY(main->isVisible());
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    void emptyTextStepsThroughEveryCardToTheEnd()
    {
        MainWindowFixture fx;
        fx.startWith("home.qbox", {"Apple", "Banana", "Cherry"});
        Search* search = openSearch(fx);
        // With the text left empty every title matches, so each click moves on by one card.
        part<QRadioButton>(search, "optTitles")->click();
        for (int row = 0; row < 3; ++row) {
            find(search);
            QCOMPARE(fx.selectedRow(), row);
            // The listed titles carry padding blanks, which the title box does not show.
            QCOMPARE(part<QLineEdit>(fx.window(), "txtName")->text(),
                     fx.listedTitles()[row].trimmed());
            // Row 0 leaves 2, row 1 leaves 3 and row 2 leaves 4, one past the last of the three
            // cards.
            QCOMPARE(search->Jcount, row + 2);
            QCOMPARE(part<QPushButton>(search, "cmdFind")->text(), QStringLiteral("Find Next"));
        }
        // Opening it again only brings it up, where it was.
        QCOMPARE(openSearch(fx), search);
        QCOMPARE(search->Jcount, 4);

        expectNoMatches(fx);
        // Starts at record 4 of 3, so there is nothing left to match.
        find(search);
        checkNoMatches(fx);
        QCOMPARE(fx.selectedRow(), 2); // the last match stays on show

        search = openSearch(fx);
        // The new window starts over at the first record; the place reached before went with the
        // old one.
        QCOMPARE(search->Jcount, 1);
        QCOMPARE(part<QPushButton>(search, "cmdFind")->text(), QStringLiteral("Find"));
    }

    void findsTheText_data()
    {
        QTest::addColumn<bool>("titles");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<int>("row"); // -1: no match
        QTest::newRow("small letters find capitals") << true << "apple" << false << 1;
        QTest::newRow("Match Case: not another case") << true << "apple" << true << -1;
        QTest::newRow("Match Case: the same case") << true << "APPLE" << true << 1;
        // Banana has no blank of its own, so without the padding the first match would be APPLE
        // pie in row 1.
        QTest::newRow("a blank finds a title by its padding") << true << " " << false << 0;
        // The word is in the text of row 1, which a search of titles must not look at.
        QTest::newRow("titles are not texts") << true << "secret" << false << -1;
        QTest::newRow("texts, any case") << false << "BOB" << false << 0;
        QTest::newRow("texts are searched decoded") << false << "secret" << false << 1;
        // The encoded text is what the card file holds, so a search of the raw record would find
        // it.
        QTest::newRow("not in their stored form")
            << false << qbox::cardfile::EncodeText("secret") << false << -1;
    }
    void findsTheText()
    {
        QFETCH(bool, titles);
        QFETCH(QString, text);
        QFETCH(bool, matchCase);
        QFETCH(int, row);
        MainWindowFixture fx;
        startWithCards(fx, {{"Banana", "Call Bob"}, {"APPLE pie", "the secret plans"}});
        Search* search = openSearch(fx);
        (titles ? part<QRadioButton>(search, "optTitles") : part<QRadioButton>(search, "optContent"))->click();
        part<QCheckBox>(search, "chkMatchCase")->setChecked(matchCase);
        fx.typeInto(part<QLineEdit>(search, "txtSearchFor"), text);
        if (row < 0)
            expectNoMatches(fx);
        find(search);
        if (row < 0) {
            checkNoMatches(fx);
            QCOMPARE(fx.selectedRow(), -1);
            return;
        }
        QCOMPARE(fx.selectedRow(), row);
        // Rows count from 0 and records from 1: APPLE pie is row 1 and record 2, and the next
        // search starts at 3. The cast gives QCOMPARE two values of one type.
        QCOMPARE(session().CurrentRecordNo(), qint16(row + 1));
        QCOMPARE(search->Jcount, row + 2);
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    void twoCardsOfOneTitle()
    {
        MainWindowFixture fx;
        // The first two titles differ in case alone and count as one title when a match is shown.
        // The word beta is in record 2, so row 0 is selected while Jcount goes to 3.
        startWithCards(fx, {{"Home", "alpha"}, {"home", "beta"}, {"Zoo", "gamma"}});
        Search* search = openSearch(fx);
        part<QRadioButton>(search, "optContent")->click();
        fx.typeInto(part<QLineEdit>(search, "txtSearchFor"), "beta");
        find(search);
        // The first card of that title is shown; the search goes on after the second.
        QCOMPARE(fx.selectedRow(), 0);
        QCOMPARE(fx.window()->textOnShow(), QStringLiteral("alpha"));
        QCOMPARE(search->Jcount, 3);

        // Another field and another text do not start the search over: it goes on at record 3,
        // which is Zoo. From record 1 the empty text would have matched Home.
        part<QRadioButton>(search, "optTitles")->click();
        part<QLineEdit>(search, "txtSearchFor")->clear();
        find(search);
        QCOMPARE(fx.selectedRow(), 2);
    }

    void aTitleEditEndsBeforeTheMatchIsShown()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", {"Apple", "Banana"});
        fx.clickTitle(0);
        fx.trigger("mnuEditTitle");
        part<QLineEdit>(main, "txtName")->selectAll();
        // Replaces the selected title but does not finish the edit, so Apricot is still pending
        // when the match is found.
        QTest::keyClicks(part<QLineEdit>(main, "txtName"), "Apricot");
        Search* search = openSearch(fx);
        part<QRadioButton>(search, "optTitles")->click();
        fx.typeInto(part<QLineEdit>(search, "txtSearchFor"), "Banana");
        find(search);
        // As a click on another title: the edit is put back as it was, and the match shown.
        QVERIFY(!session().EditingTitle() && !session().CardUnsaved());
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QStringLiteral("Banana"));
        QCOMPARE(fx.fileTitles(session().CurrentFile()), (QStringList{"Apple", "Banana"}));
    }

    // A card being added meets the match: answered Cancel, it stays on show, the match
    // is not shown, and the next click finds that match again.
    void aMatchNotShownIsFoundAgain()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", {"Apple", "Banana", "Cherry"});
        Search* search = openSearch(fx);
        part<QRadioButton>(search, "optTitles")->click();
        // Of the three titles only Banana contains this, so the match is record 2.
        fx.typeInto(part<QLineEdit>(search, "txtSearchFor"), "an");
        fx.trigger("mnuAddCard");
        fx.typeInto(part<QLineEdit>(main, "txtName"), "Kiwi");

        fx.prompts.expect(Cancel);
        find(search);
        QCOMPARE(fx.prompts.last().text, QStringLiteral("Save the new card Kiwi?"));
        QVERIFY(session().CardUnsaved());
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QStringLiteral("Kiwi"));
        // Jcount moves on after a match has been shown, not when it is found. Cancel kept Banana
        // from being shown, so the next click starts at record 1 again.
        QCOMPARE(search->Jcount, 1);
        QCOMPARE(part<QPushButton>(search, "cmdFind")->text(), QStringLiteral("Find"));

        // No drops Kiwi, which clears the way for the match: record 2 is shown and Jcount becomes
        // 3.
        fx.prompts.expect(No);
        find(search);
        QVERIFY(!session().CardUnsaved());
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QStringLiteral("Banana"));
        QCOMPARE(search->Jcount, 3);
        QCOMPARE(part<QPushButton>(search, "cmdFind")->text(), QStringLiteral("Find Next"));
        QCOMPARE(fx.prompts.prompts().size(), 2);
    }

    // Without a file there are no records to go through, and the search ends as it does after the
    // last match.
    void noFileOpen()
    {
        MainWindowFixture fx;
        fx.start();
        Search* search = openSearch(fx);
        part<QRadioButton>(search, "optTitles")->click();
        expectNoMatches(fx);
        find(search);
        checkNoMatches(fx);
    }

    void theClipOrItsTextStandIn_data()
    {
        QTest::addColumn<QByteArray>("clip"); // empty: none
        QTest::addColumn<bool>("plays");
        QFile built(QStringLiteral(QBOX_FINDFILE_CLIP));
        QVERIFY(built.open(QIODevice::ReadOnly));
        QTest::newRow("the clip") << built.readAll() << true;
        QTest::newRow("no clip") << QByteArray() << false;
        // Begins like a clip but has no frames to play, and is treated as if there were none.
        QTest::newRow("a broken clip") << QByteArray("RIFF....AVI LIST") << false;
    }
    void theClipOrItsTextStandIn()
    {
        QFETCH(QByteArray, clip);
        QFETCH(bool, plays);
        MainWindowFixture fx;
        // Put in place before the program starts, so that it is there when the search window looks
        // for it. Without a clip no file is written at all.
        if (!clip.isEmpty())
            writeAll(fx.appDir() + "/Findfile.avi", clip);
        QStringList titles;
        for (int i = 1; i <= 25; ++i)
            titles << QStringLiteral("Card %1").arg(i, 2, 10, QLatin1Char('0'));
        fx.startWith("home.qbox", titles);
        Search* search = openSearch(fx);
        // Counts from before the click, because the label is hidden again by the time find()
        // returns and a check of its visibility would come too late.
        EventCounter indicator(part<QLabel>(search, "lblSearchIndicator"), QEvent::Show);
        part<QRadioButton>(search, "optTitles")->click();
        fx.typeInto(part<QLineEdit>(search, "txtSearchFor"), "Card 25");
        find(search);

        QCOMPARE(fx.selectedRow(), 24);
        QCOMPARE(part<AnimationControl>(search, "Animation1")->isVisible(), plays);
        QCOMPARE(part<AnimationControl>(search, "Animation1")->frameCount() > 1, plays);
        QVERIFY(!part<AnimationControl>(search, "Animation1")->isPlaying());
        // The text stand-in was up while the search ran, with a dot per ten cards.
        QCOMPARE(indicator.count > 0, !plays);
        QVERIFY(!part<QLabel>(search, "lblSearchIndicator")->isVisible());
        // Cards 10 and 20 gave a dot each and card 25 gave none. The text is kept up even when the
        // clip plays and the label stays hidden.
        QCOMPARE(part<QLabel>(search, "lblSearchIndicator")->text(), QStringLiteral("Searching.."));
    }

    // However many dots there are, the text stand-in shows them: "Searching" and its dots
    // always fit the label, and ten records more always show as a change.
    void theTextStandInShowsItsDotsAsTheyGrow()
    {
        MainWindowFixture fx; // no clip: the stand-in shows while the search runs
        QStringList titles;
        // Four digits each, so no title is part of another and a search stops at exactly the card
        // wanted.
        for (int i = 1; i <= 3000; ++i)
            titles << QStringLiteral("Card %1").arg(i, 4, 10, QLatin1Char('0'));
        fx.startWith("home.qbox", titles);
        // The stand-in's text once the search has found the card of this number.
        const auto shownUpTo = [&](int match) {
            Search* search = openSearch(fx);
            part<QRadioButton>(search, "optTitles")->click();
            fx.typeInto(part<QLineEdit>(search, "txtSearchFor"), titles[match - 1]);
            find(search);
            const QLabel* label = part<QLabel>(search, "lblSearchIndicator");
            const QString text = label->text();
            const QFontMetrics metrics = label->fontMetrics();
            const QRect room = label->contentsRect();
            const QStringList lines = text.split(QLatin1Char('\n'));
            // The right card must be selected, or the text would belong to another search. The
            // lines together must fit the label's height, and each of them its width.
            bool fits = fx.selectedRow() == match - 1 && text.startsWith(QLatin1String("Searching")) &&
                        lines.size() * metrics.lineSpacing() <= room.height();
            for (const QString& line : lines)
                fits = fits && metrics.horizontalAdvance(line) <= room.width();
            if (!fits)
                qWarning() << "does not fit:" << text;
            // Left open, the window would go on after this match at the next call and the dots
            // would count from there.
            fx.pressKey(part<QLineEdit>(search, "txtSearchFor"), Qt::Key_Escape);
            if (!QTest::qWaitFor([] { return !Search::loaded(); }))
                return QString();
            return fits ? text : QString();
        };
        QCOMPARE(shownUpTo(25), QStringLiteral("Searching.."));
        // Large numbers, where one dot per ten cards would mean 100 or 290 dots in a row. Ten
        // cards more, 1010 and 2910, are still within the 3000.
        for (const int match : {1000, 2900}) {
            const QString before = shownUpTo(match);
            const QString tenMore = shownUpTo(match + 10);
            QVERIFY(!before.isEmpty() && !tenMore.isEmpty());
            QVERIFY2(tenMore != before, qPrintable(before));
        }
    }

    void noCommandStartsWhileItSearches()
    {
        MainWindowFixture fx;
        QStringList titles;
        for (int i = 0; i < 30; ++i)
            titles << QStringLiteral("Card %1").arg(i);
        qboxmain* main = fx.startWith("home.qbox", titles);
        Search* search = openSearch(fx);
        part<QRadioButton>(search, "optTitles")->click();
        fx.typeInto(part<QLineEdit>(search, "txtSearchFor"), "nothing like it");

        bool guarded = false;
        // Fires when the search first lets events run, which is inside find() below. The locals it
        // captures are therefore still alive, and its findings are checked after the search has
        // returned.
        QTimer::singleShot(0, search, [&] {
            guarded = qbox::commandRunning();
            part<QAction>(main, "mnuAddCard")->trigger(); // refused
            part<QPushButton>(search, "cmdFind")->click();                     // ignored: no second search
            search->close();                              // the search stops, then the window goes
        });
        find(search);

        QVERIFY(guarded);
        // A command let through would have left a new card being added.
        QVERIFY(!session().CardUnsaved());
        QTRY_VERIFY(!Search::loaded());
        QCOMPARE(fx.prompts.prompts().size(), 0); // stopped before "No matches found"
    }

    // Asked to end while it searches (SIGTERM), the program stops the search as closing
    // its window does, then ends.
    void aStopSignalStopsTheSearch()
    {
        MainWindowFixture fx;
        QStringList titles;
        for (int i = 0; i < 30; ++i)
            titles << QStringLiteral("Card %1").arg(i);
        // Turns null when the main window is deleted, which is how the end of the program is seen
        // below.
        QPointer<qboxmain> main = fx.startWith("home.qbox", titles);
        Search* search = openSearch(fx);
        part<QRadioButton>(search, "optTitles")->click();
        fx.typeInto(part<QLineEdit>(search, "txtSearchFor"), "nothing like it");
        // The signal goes to the test's own process. By default it would end the test run, so
        // getting to the next lines already shows that the program handles it.
        QTimer::singleShot(0, search, [] { std::raise(SIGTERM); }); // at its first step
        find(search);
        QCOMPARE(fx.prompts.prompts().size(), 0); // stopped before "No matches found"
        QTRY_VERIFY(!Search::loaded());
        QTRY_VERIFY(!main);
    }
};

QBOX_TEST_MAIN(SearchTest)
#include "tst_search.moc"
