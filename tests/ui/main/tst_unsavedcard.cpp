// A card being added, or a title under edit, meets every command that would take it off
// the screen: nothing typed goes without the user's word.

#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"
#include "ui/main/statusbar.h"
#include "ui/main/titlelist.h"
#include "ui/search/search.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{

// In alphabetical order, as the file's titles are expected back, so a stored Blueberry belongs
// between Banana and Cherry.
const QStringList Fruit{"Apple", "Banana", "Cherry"};

// Starts with Banana on show and a new card typed: title and text.
qboxmain* startAdding(MainWindowFixture& fx, const QString& title, const QString& text)
{
    // The order matters: a card is put on show first, so there is one to go back to, and Add Card
    // comes before the typing, so that the words go into the new card and not into Banana.
    qboxmain* main = fx.startWith("home.qbox", Fruit);
    fx.clickTitle(1);
    fx.trigger("mnuAddCard");
    fx.typeInto(part<QLineEdit>(main, "txtName"), title);
    fx.typeInto(part<CardTextEdit>(main, "txtComments"), text);
    return main;
}

// Looks at the session and at the screen together: a card is unsaved, it is a new one and not a
// title under edit, and the window still shows the typed title and the warning.
bool stillAdding(qboxmain* main, const QString& title)
{
    return session().CardUnsaved() && !session().EditingTitle() &&
           part<QLineEdit>(main, "txtName")->text() == title && part<QLineEdit>(main, "txtWarning")->isVisible();
}

} // namespace

class UnsavedCardTest : public QObject
{
    Q_OBJECT

private slots:
    // Every command that would leave the card asks first; Yes stores it and runs the
    // command, No drops it and runs the command, Cancel keeps it and runs nothing.
    void aCardBeingAddedIsAskedAbout_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        for (const char* command : {"list click", "search match", "open", "new", "close",
                                    "recent file", "exit", "close box", "add card"})
            for (const auto& [name, answer] : {std::pair{"Yes", Yes}, {"No", No}, {"Cancel", Cancel}})
                QTest::addRow("%s, %s", command, name) << command << int(answer);
    }
    void aCardBeingAddedIsAskedAbout()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        MainWindowFixture fx;
        const QString other = fx.cardPath("other.qbox");
        writeAll(other, cardFileBytes({"Orange"}));
        qboxmain* main = startAdding(fx, "Blueberry", "fresh");
        qbox::settings().setRecentFiles({other, {}, {}}); // the menu shows it
        const QString home = session().CurrentFile();
        const int selectedBefore = fx.selectedRow();

        // What running the command shows, once it has run.
        std::function<bool()> ran;
        fx.prompts.expect(MsgResult(answer));
        const bool goesOn = answer != Cancel;
        if (command == "list click") {
            fx.clickTitle(0);
            ran = [&] { return part<QLineEdit>(main, "txtName")->text() == "Apple"; };
        } else if (command == "search match") {
            fx.trigger("mnuSearch");
            Search* search = Search::loaded();
            QVERIFY(search);
            part<QRadioButton>(search, "optTitles")->click();
            fx.typeInto(part<QLineEdit>(search, "txtSearchFor"), "Cherry");
            QTest::mouseClick(part<QPushButton>(search, "cmdFind"), Qt::LeftButton);
            ran = [&] { return part<QLineEdit>(main, "txtName")->text() == "Cherry"; };
        } else if (command == "open") {
            if (goesOn)
                fx.dialogs.chooseFile(other);
            fx.trigger("mnuOpenFile");
            ran = [&] { return session().CurrentFile() == other; };
        } else if (command == "new") {
            if (goesOn)
                fx.dialogs.chooseFile(fx.cardPath("new.qbox"));
            fx.trigger("mnuNewFile");
            ran = [&] { return session().CurrentFile() == fx.cardPath("new.qbox"); };
        } else if (command == "close") {
            fx.trigger("mnuClose");
            ran = [&] { return !session().isOpen(); };
        } else if (command == "recent file") {
            fx.trigger("mnuPrevFile1");
            ran = [&] { return session().CurrentFile() == other; };
        } else if (command == "exit") {
            fx.trigger("mnuExit");
            ran = [&] { return main->unloaded(); };
        } else if (command == "close box") {
            main->close();
            ran = [&] { return main->unloaded(); };
        } else {
            fx.trigger("mnuAddCard");
            ran = [&] { return stillAdding(main, QString()); };
        }

        QCOMPARE(fx.prompts.prompts().size(), 1);
        QCOMPARE(fx.prompts.last().text, QStringLiteral("Save the new card Blueberry?"));
        QCOMPARE(fx.prompts.last().title, QStringLiteral("Quillbox"));
        QCOMPARE(fx.prompts.last().style, int(YesNoCancel | Question));
        QCOMPARE(ran(), goesOn);
        const QStringList stored = answer == Yes ? QStringList{"Apple", "Banana", "Blueberry", "Cherry"} : Fruit;
        QCOMPARE(fx.fileTitles(home), stored);
        if (answer == Cancel) {
            QVERIFY(stillAdding(main, "Blueberry"));
            QCOMPARE(main->textOnShow(), QStringLiteral("fresh"));
            QCOMPARE(fx.selectedRow(), selectedBefore);
        }
    }

    // The question names no title when none was typed; Yes then meets Save Card's own
    // refusal and the card stays. A card with nothing typed goes without a question.
    void aCardWithoutATitle()
    {
        MainWindowFixture fx;
        qboxmain* main = startAdding(fx, QString(), "only text");
        fx.prompts.expect(Yes);
        fx.prompts.expect(OK);
        fx.trigger("mnuClose");
        QCOMPARE(fx.prompts.prompts().size(), 2);
        QCOMPARE(fx.prompts.prompts().at(0).text, QStringLiteral("Save the new card?"));
        QCOMPARE(fx.prompts.last().text, QStringLiteral("A new card must have a title."));
        QVERIFY(stillAdding(main, QString()));
        QVERIFY(session().isOpen());

        part<CardTextEdit>(main, "txtComments")->clear();
        fx.clickTitle(2);
        QCOMPARE(fx.prompts.prompts().size(), 2);
        QVERIFY(!session().CardUnsaved());
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QStringLiteral("Cherry"));
    }

    // A card with a title and no text is a card too: it is asked about, and Yes stores
    // it with its empty text.
    void aCardWithoutText()
    {
        MainWindowFixture fx;
        startAdding(fx, "Blueberry", QString());
        const QString home = session().CurrentFile();
        fx.prompts.expect(Yes);
        fx.trigger("mnuClose");
        QCOMPARE(fx.prompts.prompts().size(), 1);
        QCOMPARE(fx.prompts.last().text, QStringLiteral("Save the new card Blueberry?"));
        QVERIFY(!session().isOpen());
        QCOMPARE(fx.fileTitles(home), (QStringList{"Apple", "Banana", "Blueberry", "Cherry"}));
        QCOMPARE(readAll(home).mid(2 * qbox::cardfile::RecordLength + qbox::cardfile::TitleLength,
                                   qbox::cardfile::ContentsLength),
                 QByteArray(qbox::cardfile::ContentsLength, ' '));
    }

    // The reload the Background tab runs carries a card being added, or a title under
    // edit, into the new window as it stood, asking nothing.
    void theReloadCarriesTheCardAcross_data()
    {
        QTest::addColumn<bool>("titleEdit");
        QTest::newRow("adding") << false;
        QTest::newRow("title edit") << true;
    }
    void theReloadCarriesTheCardAcross()
    {
        QFETCH(bool, titleEdit);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString home = session().CurrentFile();
        fx.clickTitle(1);
        if (titleEdit) {
            fx.trigger("mnuEditTitle");
            part<QLineEdit>(main, "txtName")->selectAll();
            QTest::keyClicks(part<QLineEdit>(main, "txtName"), "Blackberry");
        } else {
            fx.trigger("mnuAddCard");
            fx.typeInto(part<QLineEdit>(main, "txtName"), "Blueberry");
        }
        part<CardTextEdit>(main, "txtComments")->clear();
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "typed here");
        QTest::keyClick(part<CardTextEdit>(main, "txtComments"), Qt::Key_Left);
        QTest::keyClick(part<CardTextEdit>(main, "txtComments"), Qt::Key_Left);

        qboxmain* reloaded = fx.reloadByBackgroundTab();
        QVERIFY(reloaded);

        QCOMPARE(fx.prompts.prompts().size(), 0);
        QCOMPARE(fx.fileTitles(home), Fruit);
        QCOMPARE(session().CardUnsaved(), true);
        QCOMPARE(session().EditingTitle(), titleEdit);
        const QString title = titleEdit ? "Blackberry" : "Blueberry";
        QCOMPARE(part<QLineEdit>(reloaded, "txtName")->text(), title);
        QCOMPARE(reloaded->textOnShow(), QStringLiteral("typed here"));
        QCOMPARE(part<CardTextEdit>(reloaded, "txtComments")->textCursor().position(), QString("typed here").size() - 2);
        QCOMPARE(part<StatusBar>(reloaded, "StatusBar1")->panelText(2),
                 titleEdit ? QStringLiteral("Editing Title") : QStringLiteral("Adding Card"));
        QCOMPARE(part<QLineEdit>(reloaded, "txtWarning")->text(),
                 titleEdit ? QStringLiteral(" Title Edit Not Saved") : QStringLiteral(" New Card Not Saved"));
        QVERIFY(!part<QLineEdit>(reloaded, "txtWarning")->isHidden());
        QVERIFY(part<QAction>(reloaded, "mnuCancel")->isEnabled());

        // And it is stored from there as it would have been before.
        fx.trigger("mnuSaveCard");
        const QStringList stored = titleEdit ? QStringList{"Apple", "Blackberry", "Cherry"}
                                             : QStringList{"Apple", "Banana", "Blueberry", "Cherry"};
        QCOMPARE(fx.fileTitles(home), stored);
    }
};

QBOX_TEST_MAIN(UnsavedCardTest)
#include "tst_unsavedcard.moc"
