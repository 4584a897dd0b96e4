// Another program changes the open card file behind the window's back (a sync tool renames
// a new file over it, a script empties it): no write of the window lands in it, the user
// is told, the titles are read again, and what was typed stays on show as a new card.

#include "cardfile/cardfile.h"
#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"
#include "ui/main/statusbar.h"

#include <QAction>
#include <QLineEdit>

#include <QPointer>

#include <csignal>
#include <cstdio>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{

const QStringList Cards{"Card 1", "Card 2", "Card 3"};
const QString Changed = QStringLiteral("The card file was changed by another program");
const QString Removed = QStringLiteral("The card file was deleted or moved by another program");

enum class Change { Replaced, Emptied, TruncatedToOne, CardsInFront, Vanished };
enum class Write { WriteBack, SaveNewCard, TitleEdit, DeleteCard };

// What the other program does to the file at path; returns where its result lies and
// the bytes it holds there.
std::pair<QString, QByteArray> change(Change how, const QString& path)
{
    const auto inPlace = [&](const QByteArray& bytes) {
        QFile file(path); // the same file, written over where it lies
        if (file.open(QIODevice::ReadWrite | QIODevice::Truncate))
            file.write(bytes);
        return std::pair{path, bytes};
    };
    switch (how) {
    case Change::Replaced: {
        const QString other = path + QStringLiteral(".sync");
        const QByteArray bytes = cardFileBytes({"Other 1", "Other 2", "Other 3"});
        writeAll(other, bytes);
        std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData());
        return {path, bytes};
    }
    case Change::Emptied:
        return inPlace({});
    case Change::TruncatedToOne:
        return inPlace(readAll(path).left(qbox::cardfile::RecordLength));
    case Change::CardsInFront:
        return inPlace(cardFileBytes({"Card 0", "Card 00"}) + readAll(path));
    case Change::Vanished: {
        const QString moved = path + QStringLiteral(".moved");
        const QByteArray bytes = readAll(path);
        std::rename(QFile::encodeName(path).constData(), QFile::encodeName(moved).constData());
        return {moved, bytes};
    }
    }
    return {};
}

} // namespace

class ChangedFileTest : public QObject
{
    Q_OBJECT

private slots:
    void aWriteFindsTheFileItRead_data()
    {
        QTest::addColumn<Change>("how");
        QTest::addColumn<Write>("write");
        QTest::addColumn<bool>("refused");
        const std::pair<const char*, Change> changes[] = {
            {"replaced", Change::Replaced},
            {"emptied", Change::Emptied},
            {"truncated to one card", Change::TruncatedToOne},
            {"cards put in front", Change::CardsInFront},
            {"vanished", Change::Vanished},
        };
        const std::pair<const char*, Write> writes[] = {
            {"write-back", Write::WriteBack},
            {"save card", Write::SaveNewCard},
            {"title edit", Write::TitleEdit},
            {"delete card", Write::DeleteCard},
        };
        for (const auto& [changeName, how] : changes)
            for (const auto& [writeName, write] : writes) {
                // A new card goes into whatever the file holds now, as long as it is the
                // file read: it takes no other card's place.
                const bool refused = write != Write::SaveNewCard || how == Change::Replaced ||
                                     how == Change::Vanished;
                QTest::addRow("%s, %s", changeName, writeName) << how << write << refused;
            }
    }
    void aWriteFindsTheFileItRead()
    {
        QFETCH(Change, how);
        QFETCH(Write, write);
        QFETCH(bool, refused);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("cards.qbox", Cards);
        const QString path = session().CurrentFile();
        auto* title = part<QLineEdit>(main, "txtName");
        auto* text = part<CardTextEdit>(main, "txtComments");
        fx.clickTitle(1);

        switch (write) {
        case Write::WriteBack:
            fx.typeInto(text, "EDITED ");
            break;
        case Write::SaveNewCard:
            fx.trigger("mnuAddCard");
            fx.typeInto(title, "New card");
            fx.typeInto(text, "typed");
            break;
        case Write::TitleEdit:
            fx.trigger("mnuEditTitle");
            title->selectAll();
            QTest::keyClicks(title, "Card 2b");
            break;
        case Write::DeleteCard:
            break;
        }
        const QString typedTitle = title->text();
        const QString typedText = main->textOnShow();
        const auto [otherPath, otherBytes] = change(how, path);

        fx.prompts.expect(OK);
        switch (write) {
        case Write::WriteBack:
            // The issue as met: another title is clicked, which leaves the text box.
            if (refused && fx.fileTitles(otherPath).size() > 2 && how != Change::Vanished)
                fx.prompts.expect(Cancel); // "Save the new card ...?": kept on show
            fx.clickTitle(2);
            break;
        case Write::SaveNewCard:
            fx.trigger("mnuSaveCard");
            break;
        case Write::TitleEdit:
            fx.pressKey(title, Qt::Key_Return);
            break;
        case Write::DeleteCard:
            fx.prompts.clear();
            fx.prompts.expect(Yes);
            fx.prompts.expect(OK);
            fx.trigger("mnuDeleteCard");
            break;
        }

        if (!refused) {
            QCOMPARE(fx.prompts.prompts().size(), 0);
            QStringList expected = titlesOf(otherBytes) + QStringList{"New card"};
            expected.sort(Qt::CaseInsensitive);
            QCOMPARE(fx.fileTitles(path), expected);
            return;
        }
        QCOMPARE(readAll(otherPath), otherBytes);
        const int message = write == Write::DeleteCard ? 1 : 0;
        QVERIFY(fx.prompts.prompts().size() > message);
        const QString cause = how == Change::Vanished ? Removed : Changed;
        const QString said = write == Write::WriteBack
                                 ? QStringLiteral("The change to the card could not be saved.")
                                 : QStringLiteral("No File Specified");
        QCOMPARE(fx.prompts.prompts().at(message).text, said + QLatin1Char('\r') + cause);
        QCOMPARE(fx.prompts.pending(), 0);

        // What was typed is on show as a card being added; the list is the file's now.
        QCOMPARE(title->text(), typedTitle);
        QCOMPARE(main->textOnShow(), typedText);
        QVERIFY(session().CardUnsaved() && !session().EditingTitle());
        QCOMPARE(session().CurrentRecordNo(), qint16(0));
        QVERIFY(part<QLineEdit>(main, "txtWarning")->isVisible());
        QCOMPARE(part<QLineEdit>(main, "txtWarning")->text(),
                 QStringLiteral(" New Card Not Saved"));
        QCOMPARE(part<StatusBar>(main, "StatusBar1")->panelText(2), QStringLiteral("Adding Card"));
        QVERIFY(part<QAction>(main, "mnuCancel")->isEnabled());
        QStringList listed;
        for (const QString& row : fx.listedTitles())
            listed << row.trimmed();
        QCOMPARE(listed, fx.fileTitles(path));

        // From there it is stored into the file as it is now, beside the other cards.
        const QStringList before = fx.fileTitles(path);
        fx.prompts.clear();
        fx.trigger("mnuSaveCard");
        QCOMPARE(fx.prompts.prompts().size(), 0);
        QStringList expected = before + QStringList{typedTitle};
        expected.sort(Qt::CaseInsensitive);
        QCOMPARE(fx.fileTitles(path), expected);
        QVERIFY(!session().CardUnsaved());
        if (how == Change::Vanished)
            QCOMPARE(readAll(otherPath), otherBytes);
    }

    // A command that would take the card off the screen writes it back first; when the
    // file took nothing, the command stops there and the card stays on show, being added.
    void aCommandLeavingTheCardStopsWhenItIsNotWritten_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* command :
             {"mnuExit", "close box", "mnuClose", "mnuOpenFile", "mnuNewFile"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }
    void aCommandLeavingTheCardStopsWhenItIsNotWritten()
    {
        QFETCH(QString, command);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("cards.qbox", Cards);
        const QString path = session().CurrentFile();
        fx.clickTitle(1);
        // A title typed over in place: the text box, never entered, writes nothing back
        // before the command.
        auto* title = part<QLineEdit>(main, "txtName");
        fx.typeInto(title, " renamed");
        const auto [otherPath, otherBytes] = change(Change::Replaced, path);

        fx.prompts.expect(OK);
        if (command == "close box")
            main->close();
        else
            fx.trigger(command);
        QCOMPARE(fx.prompts.prompts().size(), 1);
        QCOMPARE(fx.prompts.last().text,
                 QStringLiteral("The change to the card could not be saved.\r") + Changed);
        QCOMPARE(readAll(path), otherBytes);
        QVERIFY(!main->unloaded());
        QCOMPARE(session().CurrentFile(), path);
        QCOMPARE(title->text(), QStringLiteral("Card 2 renamed"));
        QVERIFY(session().CardUnsaved() && !session().EditingTitle());
    }

    // Ended from outside while a card is edited, the file changed meanwhile: the store the
    // stop makes is refused, and what was typed goes into the file as it is now, as a new card.
    void aStopStoresWhatTheChangedFileRefused_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<Change>("how");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("text of a card, replaced")
            << Write::WriteBack << Change::Replaced
            << QStringList{"Card 2", "Other 1", "Other 2", "Other 3"};
        QTest::newRow("title edit, replaced")
            << Write::TitleEdit << Change::Replaced
            << QStringList{"Card 2b", "Other 1", "Other 2", "Other 3"};
        QTest::newRow("new card, moved away")
            << Write::SaveNewCard << Change::Vanished << QStringList{"New card"};
    }
    void aStopStoresWhatTheChangedFileRefused()
    {
        QFETCH(Write, write);
        QFETCH(Change, how);
        QFETCH(QStringList, titles);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("cards.qbox", Cards);
        const QString path = session().CurrentFile();
        auto* title = part<QLineEdit>(main, "txtName");
        fx.clickTitle(1);
        if (write == Write::TitleEdit) {
            fx.trigger("mnuEditTitle");
            title->selectAll();
            QTest::keyClicks(title, "Card 2b");
        } else if (write == Write::SaveNewCard) {
            fx.trigger("mnuAddCard");
            fx.typeInto(title, "New card");
        }
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "EDITED ");
        const auto [otherPath, otherBytes] = change(how, path);

        fx.prompts.expect(OK); // the refusal, answered as the stop answers it
        QPointer<qboxmain> alive(main);
        std::raise(SIGTERM);
        QTRY_VERIFY(!alive);
        QCOMPARE(MainWindowFixture::fileTitles(path), titles);
        QVERIFY(qbox::cardfile::CardFile(path).read(1).text().startsWith("EDITED "));
        if (otherPath != path)
            QCOMPARE(readAll(otherPath), otherBytes);
    }

    // The reload the Background tab runs writes the card back first: refused, the card
    // goes across into the new window as one being added.
    void theReloadCarriesACardTheFileRefused()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("cards.qbox", Cards);
        const QString path = session().CurrentFile();
        fx.clickTitle(1);
        fx.typeInto(part<QLineEdit>(main, "txtName"), " renamed");
        const auto [otherPath, otherBytes] = change(Change::Replaced, path);

        fx.prompts.expect(OK);
        qboxmain* reloaded = fx.reloadByBackgroundTab();
        QVERIFY(reloaded);

        QCOMPARE(fx.prompts.prompts().size(), 1);
        QCOMPARE(fx.prompts.last().text,
                 QStringLiteral("The change to the card could not be saved.\r") + Changed);
        QCOMPARE(readAll(path), otherBytes);
        QCOMPARE(part<QLineEdit>(reloaded, "txtName")->text(), QStringLiteral("Card 2 renamed"));
        QVERIFY(session().CardUnsaved() && !session().EditingTitle());
        QCOMPARE(part<QLineEdit>(reloaded, "txtWarning")->text(),
                 QStringLiteral(" New Card Not Saved"));
    }
};

QBOX_TEST_MAIN(ChangedFileTest)
#include "tst_changedfile.moc"
