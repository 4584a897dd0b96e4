// Cut, copy and paste on the card text, the clipboard viewer, the technical notes, the
// help and the about box, through the main window's commands.

#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "ui/main/cardboxes.h"
#include "ui/main/titlelist.h"
#include "ui/viewers/qboxabout.h"
#include "ui/viewers/qboxclipboard.h"
#include "ui/viewers/qboxtextviewer.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

#include <sys/stat.h>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{

QClipboard* clipboard()
{
    return QApplication::clipboard();
}

// Matches on type, object name and visibility together, so a window that is hidden but not yet
// deleted counts as closed. Gives null when nothing matches, which lets the same call check both
// that a window opened and that it has gone.
template <class T> T* openWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(window);
            found && found->objectName() == name && found->isVisible())
            return found;
    return nullptr;
}

// The main window with the card "Apple" on show.
qboxmain* startWithCardOnShow(MainWindowFixture& fx)
{
    // The titles are in order, so "Apple" is row 0 in the title list and record 1 in the card
    // file; storedText(1) below reads the card clicked here.
    qboxmain* main = fx.startWith("home.qbox", {"Apple", "Banana"});
    fx.clickTitle(0);
    return main;
}

// Positions count characters in the text box, where a line break is one character although
// textOnShow() gives it as CR LF. Equal positions leave a bare caret with nothing selected.
void selectInText(qboxmain* main, int from, int to)
{
    QTextCursor cursor = part<CardTextEdit>(main, "txtComments")->textCursor();
    // The first setPosition moves the anchor along with the caret; the second keeps the anchor and
    // so spans the selection. The cursor is a copy, and the box sees the change only through
    // setTextCursor.
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    part<CardTextEdit>(main, "txtComments")->setTextCursor(cursor);
}

// Reads the record back through a CardFile of its own, so it shows what was written and not what
// the window holds. Trimming drops white space at both ends, so a difference there goes unnoticed.
QString storedText(int record)
{
    return CardFile(session().CurrentFile()).read(record).text().trimmed();
}

} // namespace

// Each test that needs the main window builds its own MainWindowFixture. The clipboard and the
// top-level windows belong to the whole process, and cleanup() resets them between tests.
class ViewersTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, also after a failed one, so
    // a viewer left open cannot be found by the next test's openWindow().
    void cleanup()
    {
        // topLevelWidgets() returns a list of its own, so deleting a window does not disturb the
        // loop.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits("qboxClipboard") || window->inherits("qboxTextViewer"))
                delete window;
        clipboard()->clear();
    }

    // The text goes to the card text whichever box has the focus, at its caret, through
    // the box's own rule on length; a change so made is written back to the card.
    void pasteGoesToTheCardText()
    {
        MainWindowFixture fx;
        qboxmain* main = startWithCardOnShow(fx);
        QCOMPARE(main->textOnShow(), QStringLiteral("Text of Apple\r\nsecond line"));
        // Puts the caret after "Text", at position 4, so " and\nmore" lands between "Text" and "
        // of Apple".
        selectInText(main, 4, 4);
        part<QLineEdit>(main, "txtName")->setFocus();
        // "App" is selected in the focused title box; a paste that followed the focus would
        // replace it and change the title checked below.
        part<QLineEdit>(main, "txtName")->setSelection(0, 3);
        clipboard()->setText(QStringLiteral(" and\nmore"));
        fire(part<QTimer>(main, "ToolBarTimer"));
        fx.trigger("mnuPaste");
        QCOMPARE(main->textOnShow(), QStringLiteral("Text and\r\nmore of Apple\r\nsecond line"));
        QCOMPARE(part<QLineEdit>(main, "txtName")->text(), QStringLiteral("Apple"));
        // The line break becomes CR LF in the card only; the clipboard keeps its plain LF.
        QCOMPARE(clipboard()->text(), QStringLiteral(" and\nmore"));
        QCOMPARE(storedText(1), main->textOnShow());

        // The text that does not fit is refused whole: the 36 characters on show stay as they
        // were, with no part of the 600 added.
        clipboard()->setText(QString(600, QLatin1Char('x')));
        fx.trigger(toolbarButton(main, QStringLiteral("Paste")));
        QCOMPARE(main->textOnShow(), QStringLiteral("Text and\r\nmore of Apple\r\nsecond line"));
    }

    void cutAndCopyTakeTheSelectedCardText()
    {
        MainWindowFixture fx;
        qboxmain* main = startWithCardOnShow(fx);
        // "Text of " takes positions 0 to 7, "Apple" 8 to 12, the break 13 and "second" 14 to 19,
        // so the end position is 20.
        selectInText(main, 8, 20); // "Apple", the line break and "second"
        // The focus is on the title list, so the copied text has to come from the card text
        // without its having the focus.
        part<TitleList>(main, "List1")->setFocus();
        fire(part<QTimer>(main, "ToolBarTimer"));
        fx.trigger("mnuCopy");
        QCOMPARE(clipboard()->text(), QStringLiteral("Apple\nsecond"));
        QCOMPARE(main->textOnShow(), QStringLiteral("Text of Apple\r\nsecond line"));
        // A rich text box's own copy would offer HTML beside the plain text.
        QVERIFY(!clipboard()->mimeData()->hasHtml());

        fx.trigger("mnuCut");
        QCOMPARE(clipboard()->text(), QStringLiteral("Apple\nsecond"));
        // The space before "Apple" and the one after "second" both stay, hence two spaces in a
        // row.
        QCOMPARE(main->textOnShow(), QStringLiteral("Text of  line"));
        QCOMPARE(storedText(1), QStringLiteral("Text of  line"));
    }

    void clipboardViewerShowsTheText_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text") << QStringLiteral("one\ntwo") << QStringLiteral("one\ntwo");
        QTest::newRow("no text") << QString() << QString();
        // Only a text equal to the placeholder shows as empty; the next row adds one trailing
        // space and is shown unchanged.
        QTest::newRow("the placeholder") << QStringLiteral("Clipboard.GetText()") << QString();
        QTest::newRow("the placeholder and more")
            << QStringLiteral("Clipboard.GetText() ") << QStringLiteral("Clipboard.GetText() ");
    }
    void clipboardViewerShowsTheText()
    {
        QFETCH(QString, held);
        QFETCH(QString, shown);
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        // The clipboard is filled before the viewer opens, since an open viewer does not follow
        // later changes.
        clipboard()->setText(held);
        fx.trigger(toolbarButton(main, QStringLiteral("ClipboardContents")));
        auto* viewer = openWindow<qboxClipboard>(QStringLiteral("qboxClipboard"));
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Clipboard Contents"));
        QCOMPARE(part<QPlainTextEdit>(viewer, "txtContents")->toPlainText(), shown);
        QVERIFY(part<QPlainTextEdit>(viewer, "txtContents")->isReadOnly());
    }

    // Clear empties the system clipboard, so Paste goes off at the next tick; showing the
    // viewer again only brings it forward; Close and Escape close it.
    void clipboardViewerClearsAndCloses()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        clipboard()->setText(QStringLiteral("held"));
        fire(part<QTimer>(main, "ToolBarTimer"));
        QVERIFY(part<QAction>(main, "mnuPaste")->isEnabled());
        fx.trigger("mnuClipboardContents");
        // The QPointer turns null when the window is destroyed, which is how closing is checked
        // below.
        QPointer<qboxClipboard> viewer = openWindow<qboxClipboard>(QStringLiteral("qboxClipboard"));
        // A different text between the two commands shows that the second one neither makes a new
        // window nor reads the clipboard again: "held" stays.
        clipboard()->setText(QStringLiteral("changed"));
        fx.trigger("mnuClipboardContents");
        QCOMPARE(openWindow<qboxClipboard>(QStringLiteral("qboxClipboard")), viewer.data());
        QCOMPARE(part<QPlainTextEdit>(viewer, "txtContents")->toPlainText(), QStringLiteral("held"));

        QTest::mouseClick(part<QPushButton>(viewer, "cmdClear"), Qt::LeftButton);
        QCOMPARE(clipboard()->text(), QString());
        QCOMPARE(part<QPlainTextEdit>(viewer, "txtContents")->toPlainText(), QString());
        fire(part<QTimer>(main, "ToolBarTimer"));
        QVERIFY(!part<QAction>(main, "mnuPaste")->isEnabled());

        // The key goes to the read-only text box, so Escape has to work from there and not just on
        // the window itself.
        QTest::keyClick(part<QPlainTextEdit>(viewer, "txtContents"), Qt::Key_Escape);
        QTRY_VERIFY(!viewer);
        // The first viewer has been destroyed, so this command has to make a new one for the Close
        // button to be tried on.
        fx.trigger("mnuClipboardContents");
        viewer = openWindow<qboxClipboard>(QStringLiteral("qboxClipboard"));
        QTest::mouseClick(part<QPushButton>(viewer, "cmdClose"), Qt::LeftButton);
        QTRY_VERIFY(!viewer);
    }

    void technicalNotesShowTheFileLineByLine()
    {
        MainWindowFixture fx;
        fx.start();
        writeAll(fx.appDir() + QStringLiteral("/QBOXTECHNOTES.TXT"),
                 "First line\r\n\r\nThird \xe9\r\nlast, ended by LF\n");
        // Moves to the card folder first, so that the check on the current path below shows the
        // command's own change of folder.
        QDir::setCurrent(fx.cardDir());
        fx.trigger("mnuTechNotes");
        auto* viewer = openWindow<qboxTextViewer>(QStringLiteral("qboxTextViewer"));
        QVERIFY(viewer);
        QCOMPARE(part<QPlainTextEdit>(viewer, "Text1")->toPlainText(),
                 QStringLiteral("First line\n\nThird \u00e9\nlast, ended by LF\n"));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Vesion 1.4 Technical Notes"));
        QCOMPARE(QDir::currentPath(), Module1::AppPath());
        viewer->resize(500, 300);
        // The text box has to fill the window from corner to corner after a resize.
        QTRY_COMPARE(part<QPlainTextEdit>(viewer, "Text1")->geometry(), QRect(0, 0, 500, 300));
        QTest::keyClick(part<QPlainTextEdit>(viewer, "Text1"), Qt::Key_Escape);
        QTRY_VERIFY(!openWindow<qboxTextViewer>(QStringLiteral("qboxTextViewer")));
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    // Missing, or a named pipe in its place, which is refused at once, never waited on.
    void technicalNotesMissing_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("missing") << false;
        QTest::newRow("a named pipe") << true;
    }
    void technicalNotesMissing()
    {
        QFETCH(bool, pipe);
        MainWindowFixture fx;
        // Opening a named pipe for reading normally blocks until a writer opens it, and there is
        // none here, so a plain open would hang the test.
        if (pipe)
            QCOMPARE(
                ::mkfifo(QFile::encodeName(fx.appDir() + "/qboxtechnotes.txt").constData(), 0600),
                0);
        fx.start();
        // The answer is set up before the command, because the message comes up while the command
        // runs.
        fx.prompts.expect(OK);
        fx.trigger("mnuTechNotes");
        QCOMPARE(fx.prompts.last().text,
                 QStringLiteral("Could not find qboxTechNotes.txt\r\rPlease move this file to the\r"
                                "Quillbox application folder."));
        QCOMPARE(fx.prompts.last().title, QStringLiteral("Quillbox"));
        QCOMPARE(fx.prompts.last().style, int(OKOnly | Exclamation));
        // The viewer must not stay open behind the message once that is answered.
        QTRY_VERIFY(!openWindow<qboxTextViewer>(QStringLiteral("qboxTextViewer")));
    }

    // The notes and the help the build puts beside the program: lines ended by CR LF, and
    // a help page with a topic for every window and for each context the import names,
    // every link of it leading somewhere.
    void programFilesBesideTheExecutable()
    {
        const QString folder = QStringLiteral(QBOX_RUNTIME_DIR);
        const QByteArray notes = readAll(folder + QStringLiteral("/qboxtechnotes.txt"));
        QVERIFY(notes.contains("qboxDevices"));
        QVERIFY(notes.endsWith("\r\n"));
        // Equal counts mean that each LF has a CR before it; a single bare LF would make the first
        // count one higher.
        QCOMPARE(notes.count('\n'), notes.count("\r\n"));
        QVERIFY(!notes.contains('@'));

        const QString help = QString::fromUtf8(readAll(folder + QStringLiteral("/Qbox.hlp")));
        // The anchors are gathered first, as both the topics and the links are checked against
        // them. The comparison is exact, including case.
        QStringList anchors;
        for (const auto& match :
             QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(help))
            anchors << match.captured(1);
        for (const char* topic : {"contents", "context-29", "context-30", "qboxmain", "qboxIntro",
                                  "qboxPWenter", "Import", "Search", "Dialing", "OptionsTab",
                                  "qboxFormColor", "qboxClipboard", "qboxTextViewer", "qboxAbout"})
            QVERIFY2(anchors.contains(QString::fromLatin1(topic)), topic);
        // Looks only at links within the page, those starting with "#"; the failure message names
        // the link that leads nowhere.
        for (const auto& link :
             QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(help))
            QVERIFY2(anchors.contains(link.captured(1)), qPrintable(link.captured(1)));
    }

    void helpOpensTheHelpFileTopics()
    {
        MainWindowFixture fx;
        fx.start();
        fx.trigger("mnuHelpContents");
        QCOMPARE(fx.dialogs.last().kind, QStringLiteral("help"));
        QCOMPARE(fx.dialogs.last().HelpFile, fx.appDir() + QStringLiteral("/QBOX.HLP"));
        QCOMPARE(fx.dialogs.last().HelpCommand, 11);

        // With no help file there, the path ended in the default name QBOX.HLP; once the file
        // exists, its name as spelled on disk is used. QFile::copy never overwrites, so its
        // success also shows that no such file was there before.
        QVERIFY(QFile::copy(QStringLiteral(QBOX_RUNTIME_DIR "/Qbox.hlp"),
                            fx.appDir() + QStringLiteral("/Qbox.hlp")));
        fx.trigger("mnuHelpContents");
        QCOMPARE(fx.dialogs.last().HelpFile, fx.appDir() + QStringLiteral("/Qbox.hlp"));
    }

    // The card on show is written back before the box shows.
    void aboutBox()
    {
        MainWindowFixture fx;
        qboxmain* main = startWithCardOnShow(fx);
        // The edit is left unsaved on purpose: the card is neither left nor changed for another,
        // so only the About command can have written it to the file.
        part<CardTextEdit>(main, "txtComments")
            ->setStoredText(QStringLiteral("edited, not yet left"));
        fx.trigger("mnuAbout");
        QCOMPARE(storedText(1), QStringLiteral("edited, not yet left"));
        auto* box = main->findChild<qboxAbout*>();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("Quillbox   Version 1.4"));
        QCOMPARE(box->palette().color(QPalette::Window), QColor(66, 132, 108));
        // The place is relative to the main window: with that at (200, 150) the box would be at
        // (233, 250).
        QCOMPARE(box->pos(), main->pos() + QPoint(33, 100));
        QCOMPARE(box->size(), QSize(313, 146));
        // A second command while the box is open must not add another one.
        fx.trigger("mnuAbout");
        QCOMPARE(main->findChildren<qboxAbout*>().size(), 1);
        QTest::keyClick(box, Qt::Key_Escape);
        // Closing has to destroy the box, not just hide it, since a hidden child would still be
        // found. The wait leaves time for a deletion that comes through the event loop.
        QTRY_VERIFY(!main->findChild<qboxAbout*>());
    }
};

QBOX_TEST_MAIN(ViewersTest)
#include "tst_viewers.moc"
