// The Qt message boxes, input boxes and common dialogs, built and driven by keyboard.

#include "doubles/modalwindows.h"
#include "doubles/scripteddialogs.h"
#include "doubles/testmain.h"
#include "platform/widgets/colorvalue.h"
#include "platform/commondialog.h"
#include "platform/documentsfolder.h"
#include "platform/programfolder.h"
#include "platform/widgets/qtdialogs.h"
#include "platform/widgets/qtprompts.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

using namespace qbox::platform;
using qbox::test::whenShown;

namespace
{

// The longest wait for a file dialog's listing; the waits end as soon as it is there.
constexpr int ListingMs = 20000;

// Reads the rows under the list view's root index, so the result is what the dialog lists at that
// moment, name filter applied, not what is on disk. The listing fills in while events run, so
// callers have to poll this until it matches.
QStringList listedNames(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    // Only Qt's own dialog has a child of this name. Without it the result is empty, which fails a
    // caller's comparison instead of crashing.
    if (!view || !view->model())
        return {};
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    // Makes the result independent of the view's order. QString sorts by character code, so upper
    // case comes before lower: "PIC.GIF", "README", "notes.txt", "photo.gif". Expected lists have
    // to be written in that order.
    names.sort();
    return names;
}

// Creates the file with a single byte in it, or cuts an existing one down to that. The folder must
// exist already; a failed open is passed over in silence and shows only later, as a name missing
// from a listing.
void touch(const QString& path)
{
    // Closed by its destructor, so the file is complete when the function returns.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
}

} // namespace

// Modal calls such as msgBox() or ShowOpen() return only once the user has answered, so a test
// arms whenShown() first and lets its callback press the keys from inside the call. The timer it
// returns must be held in a variable until the modal call is over, as destroying it would stop the
// wait. What the callback sees is copied to locals and mostly checked after the call.
class QtDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // The Qt boxes and dialogs, as the program's start puts them in place.
    void initTestCase() { useQtDialogs(); }

    // --- message and input boxes ---

    void messageBoxOfStyle_data()
    {
        // The expected buttons are held as plain ints, because QFETCH needs the very type the
        // column was declared with.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("escapeButton");
        QTest::addColumn<int>("icon");
        using B = QMessageBox;
        // With a single button, OK is both the default and what Escape gives.
        QTest::newRow("OK") << int(OKOnly) << int(B::Ok) << int(B::Ok) << int(B::Ok)
                            << int(B::NoIcon);
        QTest::newRow("OK/Cancel, information")
            << int(OKCancel | Information) << int(B::Ok | B::Cancel) << int(B::Ok) << int(B::Cancel)
            << int(B::Information);
        // There is no Cancel here, so Abort, the first button, also serves as the Escape button.
        QTest::newRow("Abort/Retry/Ignore, critical")
            << int(AbortRetryIgnore | Critical) << int(B::Abort | B::Retry | B::Ignore)
            << int(B::Abort) << int(B::Abort) << int(B::Critical);
        QTest::newRow("Yes/No/Cancel, question")
            << int(YesNoCancel | Question) << int(B::Yes | B::No | B::Cancel) << int(B::Yes)
            << int(B::Cancel) << int(B::Question);
        // No takes the part of Cancel when the set has none, so Escape can still close the box.
        QTest::newRow("Yes/No, question") << int(YesNo | Question) << int(B::Yes | B::No)
                                          << int(B::Yes) << int(B::No) << int(B::Question);
        QTest::newRow("Retry/Cancel, exclamation")
            << int(RetryCancel | Exclamation) << int(B::Retry | B::Cancel) << int(B::Retry)
            << int(B::Cancel) << int(B::Warning);
    }
    // Builds the box without showing it and reads its properties, so no event loop or key press is
    // involved.
    void messageBoxOfStyle()
    {
        QFETCH(int, style);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, escapeButton);
        QFETCH(int, icon);
        auto box = createMessageBox(QStringLiteral("Text"), style,
                                    QStringLiteral("Quillbox Export"), nullptr);
        QCOMPARE(int(box->standardButtons()), buttons);
        // button() gives null for a button the box lacks, and two null pointers would compare
        // equal below. Checking for a button first keeps that from passing.
        QVERIFY(box->defaultButton());
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::StandardButton(defaultButton)));
        QVERIFY(box->escapeButton());
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::StandardButton(escapeButton)));
        QCOMPARE(int(box->icon()), icon);
        QCOMPARE(box->windowTitle(), QStringLiteral("Quillbox Export"));
    }

    void messageBoxShowsItsTextLiterally()
    {
        // Holds what could go wrong in a label: a lone carriage return twice, a CR LF pair, tags,
        // an ampersand and unpaired angle brackets.
        const QString text = QStringLiteral("Is the follwing text a valid record\r\rStarting "
                                            "here><b>Joe</b> & Co<Ending here\r\nbye");
        auto box = createMessageBox(text, YesNoCancel | Question, QString(), nullptr);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        // The name QMessageBox gives to the label of its main text; the label is looked up to
        // check what is displayed and not only the box's own property.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Each lone \r becomes one \n, and the \r\n pair becomes one \n, not two. The tags and the
        // ampersand stay as characters because the label is plain text.
        QCOMPARE(label->text(), QStringLiteral("Is the follwing text a valid record\n\nStarting "
                                               "here><b>Joe</b> & Co<Ending here\nbye"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Quillbox")); // no title given
    }

    // The expected answers are the values msgBox() returns, not QMessageBox's button values, so
    // the rows also cover the translation from one to the other.
    void messageBoxAnswersKeys_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes/No, Enter") << int(YesNo | Question) << int(Qt::Key_Return) << int(Yes);
        QTest::newRow("Yes/No, Escape") << int(YesNo | Question) << int(Qt::Key_Escape) << int(No);
        // N stands for the button's Alt shortcut; the test adds the modifier for this key alone.
        QTest::newRow("Yes/No, N") << int(YesNo) << int(Qt::Key_N) << int(No);
        QTest::newRow("Retry/Cancel, Enter")
            << int(RetryCancel | Exclamation) << int(Qt::Key_Return) << int(Retry);
        QTest::newRow("Retry/Cancel, Escape")
            << int(RetryCancel | Exclamation) << int(Qt::Key_Escape) << int(Cancel);
        QTest::newRow("Yes/No/Cancel, Escape")
            << int(YesNoCancel) << int(Qt::Key_Escape) << int(Cancel);
        // A box with only OK answers OK to Escape as well, since it has no Cancel to report.
        QTest::newRow("OK, Escape") << int(OKOnly | Information) << int(Qt::Key_Escape) << int(OK);
    }
    void messageBoxAnswersKeys()
    {
        QFETCH(int, style);
        QFETCH(int, key);
        QFETCH(int, answer);
        QWidget window;
        window.show();
        window.activateWindow();
        // msgBox() is given no parent and has to find the window itself. The window must really be
        // active by then, or the parent check at the end would depend on timing.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* parent = nullptr;
        auto hook = whenShown<QMessageBox>([&](QMessageBox* box) {
            // Read while the box is up, as the test holds no pointer to it after msgBox() returns.
            parent = box->parentWidget();
            QTest::keyClick(box, Qt::Key(key), key == Qt::Key_N ? Qt::AltModifier : Qt::NoModifier);
        });
        QtPrompts prompts;
        // Blocks until the callback above has pressed its key; the return value is that key's
        // answer.
        QCOMPARE(
            int(prompts.msgBox(QStringLiteral("Question?"), style, QStringLiteral("Quillbox"))),
            answer);
        QCOMPARE(parent, &window);
    }

    // A box asked at once after another one closed, before the window system has given the
    // focus back to their window (a window manager does so a moment later), belongs to that
    // window too: it is placed over it and kept in front of it, not left in the screen's middle.
    void aBoxRightAfterABoxBelongsToTheSameWindow()
    {
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* firstParent = nullptr;
        QWidget* secondParent = nullptr;
        // Declared out here because it is filled inside the first callback but must live on until
        // the second box has been answered.
        std::unique_ptr<QTimer> second;
        auto first = whenShown<QMessageBox>([&](QMessageBox* box) {
            firstParent = box->parentWidget();
            // Armed only once the first box is up. Both waits look for a QMessageBox, so one armed
            // earlier could take the first box for the second.
            second = whenShown<QMessageBox>([&](QMessageBox* next) {
                secondParent = next->parentWidget();
                QTest::keyClick(next, Qt::Key_Return);
            });
            QTest::keyClick(box, Qt::Key_Return);
        });
        QtPrompts prompts;
        // The two calls follow each other directly. A wait for the window to become active between
        // them would remove the very situation under test.
        prompts.msgBox(QStringLiteral("First"), OKOnly | Information, QStringLiteral("Quillbox"));
        prompts.msgBox(QStringLiteral("Second"), OKOnly | Information, QStringLiteral("Quillbox"));
        QCOMPARE(firstParent, &window);
        QCOMPARE(secondParent, &window);
    }

    void inputBoxShowsItsPromptLiterally()
    {
        auto dialog = createInputBox(
            QStringLiteral("If the file <b>has</b> more than 255 cards,\rplease enter"),
            QStringLiteral("Total Cards To Import"), QStringLiteral("12"), nullptr);
        // The prompt is the label findChild() meets in the dialog; it needs no name here.
        auto* label = dialog->findChild<QLabel*>();
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // The lone \r becomes \n and the tags are shown as typed, the same treatment as for a
        // message box's text.
        QCOMPARE(label->text(),
                 QStringLiteral("If the file <b>has</b> more than 255 cards,\nplease enter"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Total Cards To Import"));
        QCOMPARE(dialog->textValue(), QStringLiteral("12"));
    }

    void helpButtonsOpenTheirTopicAndLeaveTheBoxOpen()
    {
        // Must exist before the Help buttons are clicked: it collects the help requests, which are
        // then read back as records and compared field by field.
        qbox::test::ScriptedDialogs dialogs;
        const HelpTopic topic{QStringLiteral("Qbox.hlp"), 30};
        // The style names no button set, which gives OK alone; the Help flag adds its button
        // beside it, and the topic says what that button opens.
        auto box = createMessageBox(QStringLiteral("Text"), Information | MsgBoxHelpButton,
                                    QStringLiteral("Quillbox Import"), nullptr, topic);
        QCOMPARE(int(box->standardButtons()), int(QMessageBox::Ok | QMessageBox::Help));
        // Help must not become the default, or Enter would open the help instead of answering.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        auto input = createInputBox(QStringLiteral("How many?"), QStringLiteral("Total Cards"),
                                    QStringLiteral("5"), nullptr,
                                    {QPoint(500, 500), HelpTopic{QStringLiteral("Qbox.hlp"), 29}});
        // A twip is 1/1440 inch, so at 96 pixels to the inch a pixel is 15 twips: 500 / 15 = 33.3,
        // cut to 33.
        QCOMPARE(input->pos(), QPoint(33, 33)); // twips
        auto* buttons = input->findChild<QDialogButtonBox*>();
        QVERIFY(buttons && buttons->button(QDialogButtonBox::Help));

        // Shown with show() and not run modally, so that both can be open at once and be clicked
        // from here.
        box->show();
        input->show();
        box->button(QMessageBox::Help)->click();
        buttons->button(QDialogButtonBox::Help)->click();
        // QMessageBox by itself closes on a click of a standard button, Help included, so being
        // visible still is behaviour that createMessageBox() has to arrange.
        QVERIFY(box->isVisible());
        QVERIFY(input->isVisible());
        QCOMPARE(dialogs.shown().size(), 2);
        // The records are in click order: the message box's topic 30 first, the input box's 29
        // last.
        const auto shown = dialogs.shown().first();
        QCOMPARE(shown.kind, QStringLiteral("help"));
        QCOMPARE(shown.HelpCommand, cdl::HelpContext);
        QCOMPARE(shown.HelpContext, 30);
        // The topic named the file without a folder, so the slash shows that a folder was put in
        // front before the request was made.
        QVERIFY(shown.HelpFile.endsWith(QStringLiteral("/Qbox.hlp")));
        QCOMPARE(dialogs.last().HelpContext, 29);

        // Without the style's Help button, and without a topic, there is none.
        QVERIFY(!createMessageBox(QStringLiteral("Text"), Information, QString(), nullptr, topic)
                     ->button(QMessageBox::Help));
        // An input box has no style flags; the topic alone decides whether it gets a Help button,
        // and none is passed here.
        auto plain = createInputBox(QStringLiteral("How many?"), QString(), QString(), nullptr);
        // QInputDialog may put off making its child widgets until it is shown, so the button box
        // is looked up after this.
        plain->show();
        auto* plainButtons = plain->findChild<QDialogButtonBox*>();
        // Finding OK first proves that this is the filled button box, so the missing Help below
        // means something.
        QVERIFY(plainButtons && plainButtons->button(QDialogButtonBox::Ok));
        QVERIFY(!plainButtons->button(QDialogButtonBox::Help));
    }

    void inputBoxReturnsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("typed"); // null: leave the default answer
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        QTest::newRow("typed, Enter")
            << QStringLiteral("export") << int(Qt::Key_Return) << QStringLiteral("export");
        QTest::newRow("default, Enter")
            << QString() << int(Qt::Key_Return) << QStringLiteral("FileName");
        // Escape drops what was typed. QString's comparison treats null and empty alike, so this
        // row does not tell a null result from an empty one.
        QTest::newRow("typed, Escape")
            << QStringLiteral("export") << int(Qt::Key_Escape) << QString();
    }
    void inputBoxReturnsWhatWasTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, result);
        auto hook = whenShown<QInputDialog>([&](QInputDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>();
            QVERIFY(edit);
            // Null, not empty, marks the row that keeps the default, which leaves an empty string
            // free to mean that the field is cleared.
            if (!typed.isNull()) {
                // Typing then replaces the default answer; without the selection the letters could
                // be added to "FileName".
                edit->selectAll();
                QTest::keyClicks(edit, typed);
            }
            // Sent to the line edit, where the user's focus would be; the dialog has to act on
            // Enter and Escape from there.
            QTest::keyClick(edit, Qt::Key(key));
        });
        QtPrompts prompts;
        QCOMPARE(prompts.inputBox(QStringLiteral("Enter the file name to export to."),
                                  QStringLiteral("Quillbox Export"), QStringLiteral("FileName")),
                 result);
    }

    // --- file dialogs ---

    void filterToQtNameFilters_data()
    {
        // The input is a chain of description|pattern pairs. The output is one "description
        // (patterns)" string for each usable pair, in the same order.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("filters");
        // "*.*" turns into "*", because Qt takes the dot literally and "*.*" would leave out a
        // name such as "README".
        QTest::newRow("card files")
            << QStringLiteral("Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*")
            << QStringList{QStringLiteral("Card Files (*.qbox)"), QStringLiteral("All Files (*)")};
        QTest::newRow("all files") << QStringLiteral("All files (*.*)|*.*")
                                   << QStringList{QStringLiteral("All files (*)")};
        // The bracketed part is rewritten from the pattern, so "(*.GIF)" in the description comes
        // out as "(*.gif)".
        QTest::newRow("pictures")
            << QStringLiteral(
                   "OS/2 or Windows Bitmap files (*.bmp)|*.bmp|CompuServe files (*.GIF)|*.gif")
            << QStringList{QStringLiteral("OS/2 or Windows Bitmap files (*.bmp)"),
                           QStringLiteral("CompuServe files (*.gif)")};
        // Semicolons, with or without a space after them, become single spaces, and the second
        // "*.bmp" is dropped as a duplicate.
        QTest::newRow("several patterns") << QStringLiteral("Pictures|*.bmp; *.jpg;*.bmp")
                                          << QStringList{QStringLiteral("Pictures (*.bmp *.jpg)")};
        // Qt filters by what stands in the brackets, so the real pattern has to replace a
        // description that says something else.
        QTest::newRow("description disagrees")
            << QStringLiteral("Text (*.txt)|*.log") << QStringList{QStringLiteral("Text (*.log)")};
        // A pair with no description is still usable and is kept as its pattern alone.
        QTest::newRow("no description")
            << QStringLiteral("|*.crd") << QStringList{QStringLiteral("(*.crd)")};
        QTest::newRow("empty") << QString() << QStringList{};
        // "Odd" has an empty pattern and would filter by nothing, so the pair is left out while
        // the one before it stays.
        QTest::newRow("description without pattern")
            << QStringLiteral("Cards|*.qbox|Odd|") << QStringList{QStringLiteral("Cards (*.qbox)")};
    }
    void filterToQtNameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, filters);
        QCOMPARE(qtNameFilters(filter), filters);
    }

    void fileDialogIsSetUpFromTheProperties()
    {
        QTemporaryDir dir;
        CommonDialog open;
        open.Filter = QStringLiteral("Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*");
        open.DialogTitle = QStringLiteral("Select File to Open");
        open.Flags = cdl::HideReadOnly;
        open.InitDir = dir.path();
        QFileDialog openDialog;
        // The last argument picks the kind of dialog: false for opening, true for saving.
        configureFileDialog(openDialog, open, false);
        // The other tests find "fileNameEdit" and "listView" by name, and these exist only in Qt's
        // own dialog, not in the desktop's.
        QVERIFY(openDialog.testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(openDialog.acceptMode(), QFileDialog::AcceptOpen);
        // AnyFile accepts names of files that do not exist, which ShowOpen() allows; ExistingFile
        // would refuse them.
        QCOMPARE(openDialog.fileMode(), QFileDialog::AnyFile);
        QCOMPARE(openDialog.windowTitle(), QStringLiteral("Select File to Open"));
        // The first pair of the filter is the one in force when the dialog opens.
        QCOMPARE(openDialog.selectedNameFilter(), QStringLiteral("Card Files (*.qbox)"));
        QCOMPARE(openDialog.directory().absolutePath(), QDir(dir.path()).absolutePath());

        CommonDialog save;
        save.Filter = QStringLiteral("All files (*.*)|*.*");
        save.DialogTitle = QStringLiteral("Creating New Card File");
        save.Flags = cdl::HideReadOnly | cdl::OverwritePrompt;
        save.FileName = QStringLiteral("*.qbox");
        QFileDialog saveDialog;
        configureFileDialog(saveDialog, save, true);
        QCOMPARE(saveDialog.acceptMode(), QFileDialog::AcceptSave);
        // The option is worded the other way round from the flag: OverwritePrompt set means
        // DontConfirmOverwrite clear.
        QVERIFY(!saveDialog.testOption(QFileDialog::DontConfirmOverwrite));
        // DefaultExt was not set, so a name typed without an extension is to stay without one.
        QCOMPARE(saveDialog.defaultSuffix(), QString());
        // No InitDir and no folder in FileName: the folder of the user's files, not the
        // working directory (the program's folder).
        QCOMPARE(saveDialog.directory().absolutePath(), documentsFolder(QString()));
        // Makes sure the comparison above tells the two folders apart; were they the same, it
        // would prove nothing.
        QVERIFY(saveDialog.directory().absolutePath() != QDir::currentPath());
        auto* nameEdit = saveDialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        // A preset with a wildcard is put in the name field as it stands.
        QCOMPARE(nameEdit->text(), QStringLiteral("*.qbox"));

        // No title: the dialog's own. No InitDir: the folder of FileName.
        save.DialogTitle.clear();
        // The same properties are used again, now without OverwritePrompt, so the dialog has to be
        // told not to ask.
        save.Flags = cdl::HideReadOnly;
        save.FileName = dir.filePath(QStringLiteral("import.qbox"));
        QFileDialog importDialog;
        configureFileDialog(importDialog, save, true);
        QCOMPARE(importDialog.windowTitle(), QStringLiteral("Save As"));
        QVERIFY(importDialog.testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(importDialog.directory().absolutePath(), QDir(dir.path()).absolutePath());
        // The full path is split: its folder becomes the dialog's directory, and only the last
        // part goes into the name field.
        QCOMPARE(importDialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                 QStringLiteral("import.qbox"));
    }

    void fileDialogMatchesNamesInAnyCase()
    {
        QTemporaryDir dir;
        for (const char* name : {"PIC.GIF", "photo.gif", "notes.txt", "README"})
            touch(dir.filePath(QLatin1String(name)));
        CommonDialog dialog;
        // The pattern is in lower case while one of the files is "PIC.GIF", so the first listing
        // holds both pictures only if case is ignored.
        dialog.Filter = QStringLiteral("CompuServe files (*.GIF)|*.gif|All Files(*.*)|*.*");
        dialog.InitDir = dir.path();
        QFileDialog fileDialog;
        configureFileDialog(fileDialog, dialog, false);
        fileDialog.show();
        const QStringList pictures{QStringLiteral("PIC.GIF"), QStringLiteral("photo.gif")};
        // Polls with events running, as the listing is not ready when show() returns.
        QTRY_COMPARE(listedNames(fileDialog), pictures);
        // The second filter, "*.*" in the properties. "README" has no dot and is listed only
        // because the pattern was turned into "*".
        fileDialog.selectNameFilter(fileDialog.nameFilters().at(1));
        const QStringList all{QStringLiteral("PIC.GIF"), QStringLiteral("README"),
                              QStringLiteral("notes.txt"), QStringLiteral("photo.gif")};
        QTRY_COMPARE(listedNames(fileDialog), all);
    }

    void openReturnsTheTypedNameInFull()
    {
        QTemporaryDir dir;
        CommonDialog dialog;
        dialog.Filter = QStringLiteral("Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*");
        dialog.DialogTitle = QStringLiteral("Select File to Open");
        dialog.Flags = cdl::HideReadOnly;
        dialog.InitDir = dir.path();
        // Makes a cancelled dialog throw DialogCancelled, so a dialog that closes without an
        // answer cannot pass for a successful one.
        dialog.CancelError = true;
        QString title;
        auto hook = whenShown<QFileDialog>([&](QFileDialog* fileDialog) {
            title = fileDialog->windowTitle();
            auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            // Set rather than typed: a completion popup would take the Return key.
            edit->setText(QStringLiteral("new cards"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        dialog.ShowOpen(); // the named file need not exist
        QCOMPARE(title, QStringLiteral("Select File to Open"));
        // The name keeps its space and gets no extension, although "*.qbox" is the filter in
        // force: DefaultExt is empty.
        QCOMPARE(dialog.FileName, QDir(dir.path()).absoluteFilePath(QStringLiteral("new cards")));
    }

    // The extension is added before the dialog looks for a file of that name, so that it
    // asks before replacing "cards.qbox" when "cards" is typed.
    void saveAddsTheExtensionBeforeAskingToReplace()
    {
        QTemporaryDir dir;
        // The file on disk is "cards.qbox" while the name entered is "cards", so a question can
        // come up only if the extension was added first.
        touch(dir.filePath(QStringLiteral("cards.qbox")));
        CommonDialog dialog;
        dialog.Filter = QStringLiteral("All files (*.*)|*.*");
        dialog.Flags = cdl::HideReadOnly | cdl::OverwritePrompt;
        dialog.DefaultExt = QStringLiteral("qbox");
        dialog.InitDir = dir.path();
        dialog.CancelError = true;
        QString asked;
        std::unique_ptr<QTimer> answer;
        auto hook = whenShown<QFileDialog>([&](QFileDialog* fileDialog) {
            auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setText(QStringLiteral("cards"));
            // Armed before Return is pressed, because the question opens from within the handling
            // of that key.
            answer = whenShown<QMessageBox>([&](QMessageBox* box) {
                asked = box->text();
                box->button(QMessageBox::Yes)->click();
            });
            QTest::keyClick(edit, Qt::Key_Return);
        });
        dialog.ShowSave();
        // The message's wording is left open; it only has to name the file with its extension. On
        // failure the text itself is printed.
        QVERIFY2(asked.contains(QStringLiteral("cards.qbox")), qPrintable(asked));
        QCOMPARE(dialog.FileName, QDir(dir.path()).absoluteFilePath(QStringLiteral("cards.qbox")));
    }

    // A name holding wildcards filters the list and is never the answer; the dialog
    // stays open for a real name.
    void patternInTheNameFieldFilters_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("typed"); // null: accept the preset as it stands
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("folder"); // where the dialog ends up, under the test's own
        // Folders are always listed.
        const QStringList cards{QStringLiteral("OLD.QBOX"), QStringLiteral("home.qbox"),
                                QStringLiteral("sub")};
        const QStringList texts{QStringLiteral("notes.txt"), QStringLiteral("sub")};
        // Null for the typed text means Return is pressed on the preset itself: the list stays as
        // it is and the dialog stays open.
        QTest::newRow("save, preset *.qbox")
            << true << QStringLiteral("*.qbox") << QString() << cards << QString();
        QTest::newRow("save, typed *.txt")
            << true << QStringLiteral("*.qbox") << QStringLiteral("*.txt") << texts << QString();
        QTest::newRow("open, typed *.txt")
            << false << QString() << QStringLiteral("*.txt") << texts << QString();
        // "?" stands for exactly one character, so "n?tes.*" finds "notes.txt"; the folder "sub"
        // is listed although it does not match.
        QTest::newRow("open, typed n?tes.*")
            << false << QString() << QStringLiteral("n?tes.*") << texts << QString();
        QTest::newRow("open, typed *.* lists all")
            << false << QString() << QStringLiteral("*.*")
            << QStringList{QStringLiteral("OLD.QBOX"), QStringLiteral("home.qbox"),
                           QStringLiteral("notes.txt"), QStringLiteral("sub")}
            << QString();
        // The part before the slash moves the dialog into "sub" and the rest filters there, so
        // "inner.txt" is listed and the final name belongs to that folder.
        QTest::newRow("open, typed in a subfolder")
            << false << QString() << QStringLiteral("sub/*.txt")
            << QStringList{QStringLiteral("inner.txt")} << QStringLiteral("sub");
    }
    void patternInTheNameFieldFilters()
    {
        QFETCH(bool, save);
        QFETCH(QString, preset);
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        // Has to come before the files, since opening "sub/inner.txt" for writing does not create
        // its folder.
        QDir(dir.path()).mkpath(QStringLiteral("sub"));
        for (const char* name : {"home.qbox", "OLD.QBOX", "notes.txt", "sub/inner.txt"})
            touch(dir.filePath(QLatin1String(name)));
        CommonDialog dialog;
        // For saving, the filter lets everything through, so the preset alone can narrow the list
        // to the card files. For opening there is no preset, and the first filter does it.
        dialog.Filter = save ? QStringLiteral("All files (*.*)|*.*")
                             : QStringLiteral("Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*");
        dialog.Flags = cdl::HideReadOnly;
        dialog.InitDir = dir.path();
        dialog.FileName = preset;
        dialog.CancelError = true;
        QStringList shownFirst, shownAfter;
        QString fieldFirst, fieldAfter;
        bool stayedOpen = false;
        const QStringList cards{QStringLiteral("OLD.QBOX"), QStringLiteral("home.qbox"),
                                QStringLiteral("sub")};
        auto hook = whenShown<QFileDialog>([&](QFileDialog* fileDialog) {
            auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Waits only; what was listed is checked once the dialog is gone. The listing is
            // read in a thread of its own and may come in parts on a busy machine.
            (void)QTest::qWaitFor([&] { return listedNames(*fileDialog) == cards; }, ListingMs);
            // Taken before anything is typed, to show that the filter already applies when the
            // dialog comes up.
            shownFirst = listedNames(*fileDialog);
            fieldFirst = edit->text();
            if (!typed.isNull()) {
                edit->selectAll();
                QTest::keyClicks(edit, typed);
            }
            // The first Return, on a pattern: it is meant to change the list and not to close the
            // dialog.
            QTest::keyClick(edit, Qt::Key_Return);
            (void)QTest::qWaitFor([&] { return listedNames(*fileDialog) == listed; }, ListingMs);
            // Read before the second Return below, which does close the dialog.
            stayedOpen = fileDialog->isVisible();
            shownAfter = listedNames(*fileDialog);
            fieldAfter = edit->text();
            // A plain name is still the answer.
            edit->setText(QStringLiteral("chosen.qbox"));
            // The second Return, on a name without wildcards, ends the dialog and lets ShowSave()
            // or ShowOpen() return.
            QTest::keyClick(edit, Qt::Key_Return);
        });
        if (save)
            dialog.ShowSave();
        else
            dialog.ShowOpen();
        // The checks stand out here because a failing one inside the callback would leave only the
        // callback, with the dialog still open.
        QVERIFY(stayedOpen);
        QCOMPARE(shownAfter, listed);
        QCOMPARE(fieldAfter, typed.isNull() ? preset : typed.mid(typed.lastIndexOf('/') + 1));
        // The card files first: the preset filters from the start, as the open
        // dialog's first filter does.
        QCOMPARE(shownFirst, cards);
        QCOMPARE(fieldFirst, preset);
        // The name is resolved against the folder the dialog ended up in, which for the subfolder
        // row is "sub" and not InitDir.
        QCOMPARE(dialog.FileName,
                 QDir(dir.filePath(folder)).absoluteFilePath(QStringLiteral("chosen.qbox")));
    }

    // Should a pattern get past the dialog, the provider still does not hand it back.
    void patternIsNeverReturned()
    {
        QTemporaryDir dir;
        CommonDialog dialog;
        dialog.InitDir = dir.path();
        dialog.FileName = QStringLiteral("*.qbox");
        dialog.CancelError = true;
        auto hook = whenShown<QFileDialog>([](QFileDialog* fileDialog) {
            // The qualified call skips QFileDialog's override of accept(), so the dialog closes as
            // accepted with the pattern still in its field.
            fileDialog->QDialog::accept(); // past the dialog's own check
        });
        // A pattern as the result counts as no answer, so with CancelError set it ends as a cancel
        // does.
        QVERIFY_THROWS_EXCEPTION(DialogCancelled, dialog.ShowSave());
        // The property keeps its preset; nothing is written to it unless there is a real name to
        // return.
        QCOMPARE(dialog.FileName, QStringLiteral("*.qbox"));
    }

    void escapeCancelsTheFileDialog()
    {
        CommonDialog dialog;
        dialog.FileName = QStringLiteral("*.qbox");
        dialog.CancelError = true;
        auto hook = whenShown<QFileDialog>(
            [](QFileDialog* fileDialog) { QTest::keyClick(fileDialog, Qt::Key_Escape); });
        QVERIFY_THROWS_EXCEPTION(DialogCancelled, dialog.ShowSave());
        // Cancelling leaves FileName as the caller set it.
        QCOMPARE(dialog.FileName, QStringLiteral("*.qbox"));
    }

    void saveAsksBeforeReplacingOnlyWhenTold_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("asks");
        // The brackets are needed: << binds more tightly than |, so without them only the first
        // flag would go into the row.
        QTest::newRow("overwrite prompt") << (cdl::HideReadOnly | cdl::OverwritePrompt) << true;
        QTest::newRow("no overwrite prompt") << cdl::HideReadOnly << false;
    }
    void saveAsksBeforeReplacingOnlyWhenTold()
    {
        QFETCH(int, flags);
        QFETCH(bool, asks);
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("home.qbox"));
        touch(existing);
        CommonDialog dialog;
        dialog.Filter = QStringLiteral("All files (*.*)|*.*");
        dialog.Flags = flags;
        dialog.InitDir = dir.path();
        dialog.FileName = QStringLiteral("*.qbox");
        bool asked = false;
        std::unique_ptr<QTimer> question;
        auto hook = whenShown<QFileDialog>([&](QFileDialog* fileDialog) {
            // Armed for both rows. Where no question is expected the callback does not run,
            // "asked" stays false, and the timer goes away with the test.
            question = whenShown<QMessageBox>([&](QMessageBox* box) {
                asked = true;
                box->button(QMessageBox::Yes)->click();
            });
            auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Replaces the preset pattern with the name of the file that exists, which is what can
            // bring up the question.
            edit->setText(QStringLiteral("home.qbox"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        dialog.ShowSave();
        QCOMPARE(asked, asks);
        // The name comes back in full whether or not the question was asked.
        QCOMPARE(dialog.FileName, QFileInfo(existing).absoluteFilePath());
    }

    // --- colour, font, help ---

    void colorDialogStartsFromColorAndReturnsTheChoice()
    {
        CommonDialog dialog;
        // The flag that makes the dialog start from Color.
        dialog.Flags = cdl::RGBInit;
        // Red is in the lowest byte and blue in the third: 0x00336699 is red 0x99, green 0x66,
        // blue 0x33, the reverse of the usual RRGGBB reading.
        dialog.Color = 0x00336699;
        dialog.CancelError = true;
        QColor shownFirst;
        auto hook = whenShown<QColorDialog>([&](QColorDialog* colorDialog) {
            shownFirst = colorDialog->currentColor();
            colorDialog->setCurrentColor(QColor(1, 2, 3));
            QTest::keyClick(colorDialog, Qt::Key_Return);
        });
        dialog.ShowColor();
        QCOMPARE(shownFirst, QColor(0x99, 0x66, 0x33));
        // Packed the same way on the return: 1 + (2 << 8) + (3 << 16) = 0x00030201.
        QCOMPARE(dialog.Color, 0x00030201u);
    }

    void fontDialogStartsFromThePresets()
    {
        const QString family = QStringLiteral("DejaVu Sans");
        const QStringList styles = QFontDatabase::styles(family);
        // Asks each installed style for its face and accepts italic and oblique alike. If the
        // family is missing its list of styles is empty, none_of() is true, and the test is
        // skipped too.
        if (std::none_of(styles.begin(), styles.end(), [&](const QString& style) {
                const QFont face = QFontDatabase::font(family, style, 14);
                return face.bold() && face.style() != QFont::StyleNormal;
            }))
            QSKIP("the bold italic face this test presets is not installed");
        CommonDialog dialog;
        dialog.FontName = family;
        dialog.FontBold = true;
        dialog.FontItalic = true;
        dialog.FontSize = 14;
        dialog.Flags = cdl::ScreenFonts;
        QFont shownFirst;
        auto hook = whenShown<QFontDialog>([&](QFontDialog* fontDialog) {
            // Read before Return, so it is the font built from the presets and not the result.
            shownFirst = fontDialog->currentFont();
            QTest::keyClick(fontDialog, Qt::Key_Return);
        });
        dialog.ShowFont();
        QCOMPARE(shownFirst.family(), family);
        QVERIFY(shownFirst.bold());
        QVERIFY(shownFirst.italic());
        QCOMPARE(shownFirst.pointSizeF(), 14.0);
        // Accepting without a change has to give back the same family, styles and size, so nothing
        // is lost on the way to QFont and back.
        QCOMPARE(dialog.FontName, family);
        QVERIFY(dialog.FontBold);
        QVERIFY(dialog.FontItalic);
        QCOMPARE(dialog.FontSize, 14.0);
    }

    // "System" 9.75 shows as the desktop's family at its nearest size: what the user leaves
    // as shown comes back as preset, what is changed comes back as chosen.
    void fontDialogHandsBackThePresetsLeftAsShown_data()
    {
        // A new size of 0 means that the callback leaves the font alone and only accepts.
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("newSize");
        QTest::newRow("nothing changed") << false << 0;
        QTest::newRow("bold, nothing changed") << true << 0;
        QTest::newRow("the size changed") << false << 14;
    }
    void fontDialogHandsBackThePresetsLeftAsShown()
    {
        QFETCH(bool, bold);
        QFETCH(int, newSize);
        CommonDialog dialog;
        dialog.FontName = QStringLiteral("System");
        dialog.FontBold = bold;
        // A size with a fraction, which the dialog's list of whole sizes cannot show exactly;
        // returning the shown size would lose the 9.75.
        dialog.FontSize = 9.75;
        auto hook = whenShown<QFontDialog>([&](QFontDialog* fontDialog) {
            if (newSize) {
                // Starts from the font on show and alters the size only, so family and style still
                // count as left alone.
                QFont font = fontDialog->currentFont();
                font.setPointSize(newSize);
                fontDialog->setCurrentFont(font);
            }
            QTest::keyClick(fontDialog, Qt::Key_Return);
        });
        dialog.ShowFont();
        // Expected in every row, the changed size included: each property is judged by itself, so
        // a new size does not replace "System" with the family shown for it.
        QCOMPARE(dialog.FontName, QStringLiteral("System"));
        QCOMPARE(dialog.FontBold, bold);
        QVERIFY(!dialog.FontItalic);
        // In the last row the chosen 14 comes back; in the others the preset 9.75 does, not the
        // size it was shown at.
        QCOMPARE(dialog.FontSize, newSize ? double(newSize) : 9.75);
    }

    void helpOpensTheFileWhateverTheLetterCase()
    {
        QTemporaryDir dir;
        {
            // In a block of its own so that the file is closed, and its text written out, before
            // the help reads it.
            QFile file(dir.filePath(QStringLiteral("Qbox.hlp")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html><body><h1>Quillbox Help</h1><p>Adding a card</p></body></html>");
        }
        QCOMPARE(resolveHelpFile(dir.filePath(QStringLiteral("Qbox.hlp"))),
                 dir.filePath(QStringLiteral("Qbox.hlp")));
        // The answer carries the spelling found on disk, not the one asked for, so it can be
        // opened where file names are case-sensitive.
        QCOMPARE(resolveHelpFile(dir.filePath(QStringLiteral("QBOX.HLP"))),
                 dir.filePath(QStringLiteral("Qbox.hlp")));
        // A file that is not there in any spelling gives an empty string.
        QCOMPARE(resolveHelpFile(dir.filePath(QStringLiteral("other.hlp"))), QString());

        // The page of the help window on show.
        const auto helpWindow = [] {
            // Looks for the window by object name and counts it only while visible, so a closed
            // window that still exists is taken as none.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String("helpWindow") && w->isVisible())
                    return w->findChild<QTextBrowser*>();
            }
            // The cast gives both returns the same type; a bare nullptr would make the lambda's
            // return type ambiguous.
            return static_cast<QTextBrowser*>(nullptr);
        };
        CommonDialog dialog;
        dialog.HelpFile = dir.filePath(QStringLiteral("missing.hlp"));
        dialog.ShowHelp();
        // A missing help file opens no window, and ShowHelp() returns without throwing.
        QVERIFY(!helpWindow());

        dialog.HelpFile = dir.filePath(QStringLiteral("QBOX.HLP"));
        dialog.HelpCommand = cdl::HelpFinder;
        dialog.ShowHelp();
        QTextBrowser* window = helpWindow();
        QVERIFY(window);
        QVERIFY(window->toPlainText().contains(QLatin1String("Adding a card")));
        // With the line above this shows the page was rendered as HTML in spite of its .hlp name;
        // as plain text the tags would be visible.
        QVERIFY(!window->toPlainText().contains(QLatin1String("<h1>")));
        dialog.ShowHelp(); // a second request reuses the window
        QCOMPARE(helpWindow(), window);
        // Closed so that the lookup in the part below can find only a window opened from the box.
        window->window()->close();

        // From a modal box, the help comes up in a window of the box, which it does not block.
        setExecutableFolderForTesting(dir.path());
        // Both pointers serve for comparing addresses after msgBox() has returned; the box is not
        // used through them.
        QWidget* helpParent = nullptr;
        QMessageBox* shownBox = nullptr;
        auto hook = whenShown<QMessageBox>([&](QMessageBox* box) {
            shownBox = box;
            box->button(QMessageBox::Help)->click();
            if (QTextBrowser* help = helpWindow()) {
                helpParent = help->window()->parentWidget();
                // The topic's number becomes the anchor in the page: context 30 is "#context-30".
                QVERIFY(help->source().toString().endsWith(QLatin1String("#context-30")));
            }
            // Help did not end the box, so OK is still there to click and is the answer msgBox()
            // returns.
            box->button(QMessageBox::Ok)->click();
        });
        QtPrompts prompts;
        QCOMPARE(prompts.msgBox(QStringLiteral("Failed"), Information | MsgBoxHelpButton,
                                QStringLiteral("Quillbox Import"),
                                HelpTopic{QStringLiteral("Qbox.hlp"), 30}),
                 OK);
        setExecutableFolderForTesting(QString());
        QVERIFY(shownBox);
        // Being a child of the box is what keeps the help usable: a modal box blocks the program's
        // other windows but not its own children.
        QCOMPARE(helpParent, shownBox);
        QVERIFY(!helpWindow()); // gone with the box
    }
};

QBOX_TEST_MAIN(QtDialogsTest)
#include "tst_qtdialogs.moc"
