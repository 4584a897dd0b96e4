// The Properties dialog through the real main window: the frame's tabs, flags and
// buttons, the General tab, and the tray helper program as it is built beside quillbox.

#include "doubles/mainwindowfixture.h"
#include "doubles/modalwindows.h"
#include "doubles/testmain.h"
#include "platform/otherwindows.h"
#include "platform/windowlink.h"
#include "ui/main/qboxmain.h"
#include "ui/main/titlelist.h"
#include "ui/main/toolbarcustomize.h"
#include "ui/options/clicklabel.h"
#include "ui/options/generalpage.h"
#include "ui/options/optionstab.h"
#include "ui/options/traycontrol.h"

#include "ui/main/cardboxes.h"
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

using namespace qbox::test;
using qbox::windowlink::TrayWindowTitle;

namespace
{

// Drives the dialog the way a user would, finding widgets by object name and sending them clicks
// and keys. It then checks what is left behind: stored settings, the main window's geometry, and
// the helper's files and process. The usual path is a Properties object, which stores the given
// settings, starts the main window and opens the dialog from the menu; the test then works on the
// General page and ends with Apply, OK or a close. The save order is tested on a frame filled with
// recording pages instead. Answers for message boxes and file dialogs are queued before the click
// that brings them up, and tests that switch the helper on first copy the built program into the
// application folder.
const QString HelperBuilt = QStringLiteral(QBOX_RUNTIME_DIR "/QboxSysTray.exe");

// A page that writes into one log what the frame asks of it.
class RecordingPage : public OptionsPage
{
public:
    // The name is the caption of the page's tab, read from the frame, so the frame must have its
    // tabs before a page is made. The expected log lines therefore depend on the captions too.
    RecordingPage(OptionsTab& frame, OptionsTab::Tab tab, QStringList& log)
        : OptionsPage(frame, tab), m_log(log), m_name(ownPart<QTabWidget>(&frame, "tbsOptions")->tabText(tab))
    {
    }
    void load() override { m_log << QStringLiteral("load ") + m_name; }
    void save() override
    {
        m_log << QStringLiteral("save ") + m_name;
        // Runs at the frame's next yield.
        QTimer::singleShot(0, this, [this] { m_log << QStringLiteral("yield"); });
        // The hook runs inside save(), while the frame is still in the middle of its sequence.
        if (onSave)
            onSave();
    }
    // Marks the page as changed without touching a control, which is what makes OK save it.
    void edit() { recordChange(); }
    void refusePassword() { setPasswordError(true); }
    std::function<void()> onSave;

private:
    // Held by reference and shared by the pages, so the order across pages can be seen. The list
    // must outlive them.
    QStringList& m_log;
    QString m_name;
};

// The main window with the Properties dialog opened from its menu.
struct Properties {
    // The list is flat: key, value, key, value. Four strings give pairs at i = 0 and i = 2, and a
    // last key without a value is skipped.
    explicit Properties(const QStringList& settings = {})
    {
        // "{cards}" in a value stands for the test's card folder.
        for (int i = 0; i + 1 < settings.size(); i += 2)
            MainWindowFixture::setSetting(
                settings.at(i), QString(settings.at(i + 1)).replace("{cards}", fx.cardDir()));
        // Comes after the settings are stored, so that the main window and the dialog start from
        // them.
        main = fx.start();
        open();
    }
    ~Properties()
    {
        // The body runs before the members are destroyed, so the dialog goes while the fixture and
        // its main window still exist. If the dialog has already closed, the pointer is null and
        // the delete does nothing.
        delete dialog.data();
        // A helper a failed test left running is not left behind.
        qbox::platform::postCloseMessage(TrayWindowTitle);
    }

    void open()
    {
        fx.trigger("mnuProperties");
        // Forgets any earlier dialog, so the check below passes only if a visible one is found
        // now.
        dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* options = qobject_cast<OptionsTab*>(window); options && options->isVisible())
                dialog = options;
        // In a helper like this a failed check returns from open() alone; the test is marked as
        // failed but its body goes on.
        QVERIFY(dialog);
        // A window system may activate a window some time after it is shown, and the keyboard
        // tests need the focus to be in the dialog.
        QTRY_COMPARE(QApplication::activeWindow(), dialog.data());
        // A plain pointer, fetched afresh at each opening because the page of a closed dialog is
        // gone.
        general = dialog->pageOf<GeneralPage>();
    }
    // Closes the dialog and waits until it is gone.
    void closeDialog()
    {
        // The wait ends when the QPointer turns null, that is, when the dialog is destroyed and
        // not merely hidden. Until the next open(), general must not be used.
        dialog->close();
        QTRY_VERIFY(!dialog);
    }

    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    // A real mouse click, so it has an effect only while the button is enabled.
    void apply() { click(ownPart<QPushButton>(dialog, "cmdApply")); }
    void selectTab(int tab) { ownPart<QTabWidget>(dialog, "tbsOptions")->setCurrentIndex(tab); }

    QString setting(const QString& key) const { return MainWindowFixture::setting(key); }

    MainWindowFixture fx;
    qboxmain* main = nullptr;
    QPointer<OptionsTab> dialog;
    GeneralPage* general = nullptr;
};

// Tops of txtName, txtComments, List1, then the heights of txtComments and List1.
QList<int> cardArea(const qboxmain* main)
{
    return {part<QLineEdit>(main, "txtName")->y(), part<CardTextEdit>(main, "txtComments")->y(),
            part<TitleList>(main, "List1")->y(), part<CardTextEdit>(main, "txtComments")->height(),
            part<TitleList>(main, "List1")->height()};
}

QString autostartCopy()
{
    return TrayHelperControl::startupFolder() + QStringLiteral("/QboxSysTray.exe");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Tests that need a main window build their own, so no dialog state passes from one to
// the next.
class OptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithNothingToApply()
    {
        // "true" in small letters: a save would write it back as "True".
        Properties p(
            {"NoSplash", "true", "UseDefaultFile", "True", "DefaultFile", "{cards}/home.qbox"});
        OptionsTab* dialog = p.dialog;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Quillbox Properties"));
        QCOMPARE(ownPart<QTabWidget>(dialog, "tbsOptions")->count(), 6);
        QCOMPARE(ownPart<QTabWidget>(dialog, "tbsOptions")->currentIndex(), 0);
        QCOMPARE(dialog->activeTab(), 0);
        QVERIFY(part<QCheckBox>(p.general, "chkNoSplash")->isChecked());
        QVERIFY(part<QCheckBox>(p.general, "chkUseDefaultFile")->isChecked());
        QCOMPARE(part<ClickLabel>(p.general, "lblDefaultFile")->text(), p.fx.cardPath("home.qbox"));
        // Neither Toolbar nor SysTray was given, so these two lines check the defaults: toolbar
        // on, tray helper off.
        QVERIFY(part<QCheckBox>(p.general, "chkToolbar")->isChecked());
        QVERIFY(!part<QCheckBox>(p.general, "chkSystemTray")->isChecked());
        QVERIFY(!ownPart<QPushButton>(dialog, "cmdApply")->isEnabled());
        // Loading sets the boxes from code, and that must not count as a change on any tab.
        for (int tab = 0; tab < OptionsTab::TabCount; ++tab)
            QVERIFY(!dialog->changes(tab));

        // OK at once saves nothing.
        p.click(ownPart<QPushButton>(dialog, "cmdOK"));
        QTRY_VERIFY(!p.dialog);
        // The spelling is untouched, and the Toolbar key is still empty although its box is on; a
        // save would have written both.
        QCOMPARE(p.setting("NoSplash"), QStringLiteral("true"));
        QVERIFY(p.setting("Toolbar").isEmpty());

        // Opened again it is loaded anew; the command once more only brings it forward.
        p.open();
        dialog = p.dialog;
        // The unsaved click serves as a marker: had the next open() loaded the page again, the box
        // would be back on and Apply off.
        p.click(part<QCheckBox>(p.general, "chkToolbar"));
        p.open();
        QCOMPARE(p.dialog.data(), dialog);
        QVERIFY(!part<QCheckBox>(p.general, "chkToolbar")->isChecked());
        QVERIFY(ownPart<QPushButton>(dialog, "cmdApply")->isEnabled());
    }

    void loadsAndSavesThePagesInTheirOrders()
    {
        MainWindowFixture fx;
        fx.start();
        QStringList log;
        QPointer<OptionsTab> dialog = new OptionsTab(Module1::cardSession(), Module1::mainView());
        // The final wait for the dialog to vanish depends on this, since closing would otherwise
        // only hide it.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        RecordingPage* pages[OptionsTab::TabCount];
        for (int tab = 0; tab < OptionsTab::TabCount; ++tab) {
            pages[tab] = new RecordingPage(*dialog, OptionsTab::Tab(tab), log);
            // Every tab gets its page before Form_Load(), which calls load() on them.
            dialog->setPage(OptionsTab::Tab(tab), pages[tab]);
        }
        dialog->Form_Load();
        dialog->show();
        // Loading and saving follow different orders: General is loaded fifth but saved first.
        QCOMPARE(log, (QStringList{"load Fonts", "load Colors", "load Modem", "load Password",
                                   "load General", "load Background"}));

        log.clear();
        for (RecordingPage* page : pages)
            page->edit();
        QVERIFY(ownPart<QPushButton>(dialog, "cmdApply")->isEnabled());
        // While OK runs, neither a second OK nor Cancel gets in.
        pages[OptionsTab::Fonts]->onSave = [&] {
            // click() runs the button's handler directly, as if the user had pressed it during the
            // save of Fonts. If the second OK got in, pages would appear twice in the log.
            ownPart<QPushButton>(dialog, "cmdOK")->click();
            ownPart<QPushButton>(dialog, "cmdCancel")->click();
            QVERIFY(dialog && dialog->isVisible());
        };
        // A refused password does not stop the sequence.
        pages[OptionsTab::Password]->onSave = [&] { pages[OptionsTab::Password]->refusePassword(); };
        QTest::mouseClick(ownPart<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
        // The click returns only after the whole sequence, so the log can be compared at once.
        // Each of the six saves is followed by its own yield, the last one included.
        QCOMPARE(log, (QStringList{"save General", "yield", "save Fonts", "yield", "save Modem",
                                   "yield", "save Password", "yield", "save Colors", "yield",
                                   "save Background", "yield"}));
        QTRY_VERIFY(!dialog);
    }

    // A screen reader's Toggle or Press changes a box as a click does: the change is
    // recorded and Apply saves it.
    void assistiveTechnologyChangesABoxAsAClickDoes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("saved");
        const QString toggle = QAccessibleActionInterface::toggleAction();
        const QString press = QAccessibleActionInterface::pressAction();
        QTest::newRow("No Splash, Toggle") << "chkNoSplash" << toggle << "NoSplash" << "True";
        QTest::newRow("No Splash, Press") << "chkNoSplash" << press << "NoSplash" << "True";
        // The toolbar box starts on, so one toggle saves "False", while No Splash starts off and
        // ends as "True".
        QTest::newRow("Show Toolbar, Toggle") << "chkToolbar" << toggle << "Toolbar" << "False";
    }
    void assistiveTechnologyChangesABoxAsAClickDoes()
    {
        QFETCH(QString, box);
        QFETCH(QString, action);
        QFETCH(QString, key);
        QFETCH(QString, saved);
        Properties p;
        auto* control = p.general->findChild<QCheckBox*>(box);
        QVERIFY(control);
        const bool before = control->isChecked();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        QVERIFY(face && face->actionInterface());
        QCOMPARE(face->role(), QAccessible::CheckBox);
        QVERIFY(!face->text(QAccessible::Name).isEmpty());
        QVERIFY(face->state().checkable);
        QCOMPARE(bool(face->state().checked), before);
        QVERIFY(face->actionInterface()->actionNames().contains(action));

        // No mouse event is involved here, so a page that recorded changes only from clicks would
        // fail the checks below.
        face->actionInterface()->doAction(action);
        QCOMPARE(control->isChecked(), !before);
        QCOMPARE(bool(face->state().checked), !before);
        QVERIFY(p.dialog->changes(OptionsTab::General));
        QVERIFY(ownPart<QPushButton>(p.dialog, "cmdApply")->isEnabled());
        p.apply();
        QCOMPARE(p.setting(key), saved);
    }

    void applySavesTheTabOnShowAndItStaysChanged()
    {
        Properties p;
        OptionsTab* dialog = p.dialog;
        p.click(part<QCheckBox>(p.general, "chkNoSplash"));
        QVERIFY(ownPart<QPushButton>(dialog, "cmdApply")->isEnabled());
        QVERIFY(dialog->changes(OptionsTab::General));
        p.apply();
        QCOMPARE(p.setting("NoSplash"), QStringLiteral("True"));
        QVERIFY(!ownPart<QPushButton>(dialog, "cmdApply")->isEnabled());
        // Apply turns the button off but leaves the tab marked as changed. Coming back to the tab
        // turns the button on again, and OK will save the tab once more.
        QVERIFY(dialog->changes(OptionsTab::General));

        p.selectTab(OptionsTab::Fonts);
        QCOMPARE(dialog->activeTab(), OptionsTab::Fonts);
        QVERIFY(!ownPart<QPushButton>(dialog, "cmdApply")->isEnabled());
        p.selectTab(OptionsTab::General);
        QVERIFY(ownPart<QPushButton>(dialog, "cmdApply")->isEnabled());

        // Until a password is saved, Apply stays on after every save.
        p.selectTab(OptionsTab::Password);
        p.click(part<QCheckBox>(dialog, "chkUsePassword"));
        // Queued before the click, because the message comes up while the save is still running.
        p.fx.prompts.expect(qbox::platform::OK); // "You cannot have a blank password"
        p.apply();
        QVERIFY(dialog->passwordError());
        p.selectTab(OptionsTab::General);
        // General saves without trouble, yet Apply stays on: the password error belongs to the
        // whole dialog, not to the tab on show.
        p.apply();
        QVERIFY(ownPart<QPushButton>(dialog, "cmdApply")->isEnabled());

        // OK saves the tab once more (and the password, refused again).
        MainWindowFixture::setSetting("NoSplash", "False");
        p.fx.prompts.expect(qbox::platform::OK);
        p.click(ownPart<QPushButton>(dialog, "cmdOK"));
        QCOMPARE(p.setting("NoSplash"), QStringLiteral("True"));
        QTRY_VERIFY(!p.dialog);
    }

    void controlTabWalksTheTabsRoundTheEnds()
    {
        Properties p;
        OptionsTab* dialog = p.dialog;
        p.click(part<QCheckBox>(p.general, "chkNoSplash")); // Apply on for General only
        part<QCheckBox>(p.general, "chkNoSplash")->setFocus();
        // Whatever has the focus: the dialog sees the key first.
        auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            // Switching tabs can move the focus, so the receiver is looked up for each key, with
            // the dialog itself as the fallback.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : dialog, key, modifiers);
            return ownPart<QTabWidget>(dialog, "tbsOptions")->currentIndex();
        };
        // Ctrl+Shift+Tab and Ctrl+Alt+Tab do nothing.
        QCOMPARE(press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), 0);
        QCOMPARE(press(Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier), 0);
        for (int tab = 1; tab <= 5; ++tab) {
            QCOMPARE(press(Qt::Key_Tab, Qt::ControlModifier), tab);
            QCOMPARE(dialog->activeTab(), tab);
        }
        QVERIFY(!ownPart<QPushButton>(dialog, "cmdApply")->isEnabled()); // Modem had nothing, Password kept it
        // From the last tab, 5, the next step wraps round to 0.
        QCOMPARE(press(Qt::Key_Tab, Qt::ControlModifier), 0);
        // Tab without Ctrl may move the focus but leaves the current tab alone.
        QCOMPARE(press(Qt::Key_Tab, Qt::NoModifier), 0);
    }

    void escapeCancelsAndEnterPressesNothing()
    {
        Properties p;
        p.click(part<QCheckBox>(p.general, "chkNoSplash"));
        part<QCheckBox>(p.general, "chkNoSplash")->setFocus();
        // Return and the keypad's Enter are separate keys in Qt, so both are tried. In an ordinary
        // QDialog either could press a default button and close it.
        QTest::keyClick(part<QCheckBox>(p.general, "chkNoSplash"), Qt::Key_Return);
        QTest::keyClick(part<QCheckBox>(p.general, "chkNoSplash"), Qt::Key_Enter);
        QVERIFY(p.dialog && p.dialog->isVisible());
        QTest::keyClick(part<QCheckBox>(p.general, "chkNoSplash"), Qt::Key_Escape);
        QTRY_VERIFY(!p.dialog);
        // The box was on when Escape came, so a save would have left "True" here.
        QCOMPARE(p.setting("NoSplash"), QStringLiteral("False"));
    }

    void defaultFileChoice()
    {
        Properties p;
        OptionsTab* dialog = p.dialog;
        ClickLabel* label = part<ClickLabel>(p.general, "lblDefaultFile");
        QCOMPARE(label->text(), GeneralPage::NoDefaultFile);
        // Without a file the box alone is no change ...
        p.click(part<QCheckBox>(p.general, "chkUseDefaultFile"));
        QVERIFY(part<QCheckBox>(p.general, "chkUseDefaultFile")->isChecked());
        QVERIFY(!ownPart<QPushButton>(dialog, "cmdApply")->isEnabled());
        QVERIFY(!dialog->changes(OptionsTab::General));
        // ... but another change saves it with the caption as the file.
        p.click(part<QCheckBox>(p.general, "chkNoSplash"));
        p.apply();
        QCOMPARE(p.setting("UseDefaultFile"), QStringLiteral("True"));
        QCOMPARE(p.setting("DefaultFile"), GeneralPage::NoDefaultFile);

        const QString path = p.fx.cardPath("home.qbox");
        // The scripted answer must be waiting before the click, since the file dialog is answered
        // within it.
        p.fx.dialogs.chooseFile(path);
        p.click(label);
        const ScriptedDialogs::Shown shown = p.fx.dialogs.last();
        QCOMPARE(shown.kind, QStringLiteral("open"));
        QCOMPARE(shown.DialogTitle, QStringLiteral("Select Default File"));
        QCOMPARE(shown.Filter, QStringLiteral("Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*"));
        QVERIFY(shown.Flags & qbox::platform::cdl::HideReadOnly);
        QCOMPARE(label->text(), path);
        QVERIFY(ownPart<QPushButton>(dialog, "cmdApply")->isEnabled());
        p.apply();

        // A cancelled choice keeps the earlier one and changes nothing.
        p.fx.dialogs.cancel();
        p.click(label);
        QCOMPARE(label->text(), path);
        QVERIFY(!ownPart<QPushButton>(dialog, "cmdApply")->isEnabled());
        // The queued cancel has been used up, which shows that the click really did ask for a
        // file.
        QCOMPARE(p.fx.dialogs.pending(), 0);

        // Blanked so that the path found afterwards can only come from OK. No new edit is needed,
        // because the tab still counts as changed after Apply.
        MainWindowFixture::setSetting("DefaultFile", "");
        p.click(ownPart<QPushButton>(dialog, "cmdOK"));
        QCOMPARE(p.setting("DefaultFile"), path);
        QCOMPARE(p.setting("UseDefaultFile"), QStringLiteral("True"));
    }

    // The tray picture's help menu comes up from the right button and, for keyboard users,
    // from the menu key once Tab has reached the picture.
    void trayPictureHelpFromMouseAndKeyboard_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("right button") << false;
        QTest::newRow("menu key") << true;
    }
    void trayPictureHelpFromMouseAndKeyboard()
    {
        QFETCH(bool, keyboard);
        Properties p;
        ClickLabel* picture = part<ClickLabel>(p.general, "Image4");
        QVERIFY(picture->focusPolicy() & Qt::TabFocus);
        QMenu* menu = part<QMenu>(p.general, "mnuContextHelpSysTray");
        if (keyboard) {
            picture->setFocus();
            const QPoint centre = picture->rect().center();
            // Sent straight to the picture with the keyboard as its reason, in place of a real
            // menu key press; it carries the same point in local and in screen coordinates.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, centre,
                                    picture->mapToGlobal(centre));
            QApplication::sendEvent(picture, &event);
        } else {
            QTest::mouseClick(picture, Qt::RightButton);
        }
        QTRY_VERIFY(menu->isVisible());
        // Closed first, so that the left click is judged from a hidden menu.
        menu->hide();
        QTest::mouseClick(picture, Qt::LeftButton); // a left click is no request for help
        QVERIFY(!menu->isVisible());
    }

    void toolbarHiddenAndShownMovesTheCardAreaOnce()
    {
        Properties p;
        const QList<int> shown = cardArea(p.main);
        QCOMPARE(shown.mid(0, 3), (QList<int>{44, 80, 44}));
        const int band = 30; // the toolbar's band
        // The tops move up by the band (44 - 30 = 14, 80 - 30 = 50) and the two heights grow by
        // the same 30, so the lower edges stay where they were.
        const QList<int> hidden{14, 50, 14, shown[3] + band, shown[4] + band};
        // Going to another tab and back turns Apply on again, because General stays marked as
        // changed. This allows a second save without a new edit.
        auto saveGeneral = [&] {
            p.selectTab(OptionsTab::Fonts);
            p.selectTab(OptionsTab::General);
            p.apply();
        };

        p.click(part<QCheckBox>(p.general, "chkToolbar"));
        saveGeneral();
        QVERIFY(part<QToolBar>(p.main, "Toolbar2")->isHidden());
        QVERIFY(!p.main->toolbarShown());
        QCOMPARE(p.setting("Toolbar"), QStringLiteral("False"));
        QCOMPARE(cardArea(p.main), hidden);
        // Saving the same state again must not move anything: a second shift would put txtName at
        // 14 - 30 = -16.
        saveGeneral();
        QCOMPARE(cardArea(p.main), hidden);

        p.click(part<QCheckBox>(p.general, "chkToolbar"));
        saveGeneral();
        QVERIFY(!part<QToolBar>(p.main, "Toolbar2")->isHidden());
        QVERIFY(p.main->toolbarShown());
        QCOMPARE(p.setting("Toolbar"), QStringLiteral("True"));
        QCOMPARE(cardArea(p.main), shown);
        // The same check for the shown state, where a repeated shift would push txtName down to 44
        // + 30 = 74.
        saveGeneral();
        QCOMPARE(cardArea(p.main), shown);

        // The label beside the box opens the toolbar's customize dialog.
        bool customized = false;
        // Set up before the click, so that the customize dialog is answered when it appears.
        // Rejecting it leaves the toolbar as it was.
        auto answer = whenShown<ToolbarCustomizeDialog>([&](ToolbarCustomizeDialog* customize) {
            customized = true;
            customize->reject();
        });
        p.click(part<ClickLabel>(p.general, "lblShowtoolbr"));
        QVERIFY(customized);
        // Opening the customize dialog is not an edit of the page, so Apply stays off after the
        // last save.
        QVERIFY(!ownPart<QPushButton>(p.dialog, "cmdApply")->isEnabled());
    }

    void trayHelperIsPlacedStartedAndRemoved()
    {
        Properties p;
        // The helper is looked for in the application folder; without this copy, switching it on
        // ends in the "could not find" message.
        QVERIFY(QFile::copy(HelperBuilt, p.fx.appDir() + QStringLiteral("/QboxSysTray.exe")));
        QVERIFY(!part<QCheckBox>(p.general, "chkSystemTray")->isChecked());
        p.click(part<QCheckBox>(p.general, "chkSystemTray"));
        p.apply();

        QFile copy(autostartCopy());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QFile built(HelperBuilt);
        QVERIFY(built.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), built.readAll());
        QFile entry(TrayHelperControl::desktopEntryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray entryText = entry.readAll();
        QVERIFY(entryText.startsWith("[Desktop Entry]\n"));
        // The line breaks on both sides make this match a whole line. The path is expected without
        // escapes, so the test's startup folder must not contain characters that need them.
        QVERIFY(entryText.contains("\nExec=\"" + QFile::encodeName(autostartCopy()) + "\"\n"));
        QCOMPARE(p.setting("SysTray"), QStringLiteral("True"));
        QTRY_VERIFY(TrayHelperControl::helperRuns());

        // Closing and opening again makes the box show what is loaded, not what was clicked.
        p.closeDialog();
        p.open();
        QVERIFY(part<QCheckBox>(p.general, "chkSystemTray")->isChecked());
        p.click(part<QCheckBox>(p.general, "chkSystemTray"));
        p.apply();
        QTRY_VERIFY(!TrayHelperControl::helperRuns());
        QTimer* timer = part<QTimer>(p.general, "DelSysTrayIcon");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);
        // The helper is told to close first, and its copy stays in place until the timer fires.
        QVERIFY(QFile::exists(autostartCopy()));
        // The timer is stopped and fired by hand, which runs the removal without waiting the three
        // seconds.
        timer->stop();
        fire(timer);
        QVERIFY(!QFile::exists(autostartCopy()));
        QVERIFY(!QFile::exists(TrayHelperControl::desktopEntryPath()));
        QCOMPARE(p.setting("SysTray"), QStringLiteral("False"));
    }

    // The path in the entry's Exec line is one quoted argument, whatever it holds: a line
    // break or tab written raw would end the line and make the rest of the path keys of
    // the entry (Hidden=true would switch the helper off).
    void autostartEntryQuotesAndEscapesThePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/home/a b/QboxSysTray.exe"
                               << "\"/home/a b/QboxSysTray.exe\"";
        // Two layers of escaping apply. Quoting puts a backslash before a quote, backtick, dollar
        // or backslash, and the entry's string format then doubles every backslash. So a quote
        // ends up behind two backslashes, and a single backslash becomes four.
        QTest::newRow("special inside quotes") << "/x\"y`z$w\\v/h"
                                               << "\"/x\\\\\"y\\\\`z\\\\$w\\\\\\\\v/h\"";
        // A percent sign begins a field code in an Exec line, so a literal one is doubled.
        QTest::newRow("field code") << "/100%/h"
                                    << "\"/100%%/h\"";
        // The break becomes a backslash and the letter n. Only one backslash is expected, as this
        // escape belongs to the string format and not to the quoting.
        QTest::newRow("line break") << "/a\nHidden=true/h"
                                    << "\"/a\\nHidden=true/h\"";
        QTest::newRow("carriage return and tab") << "/a\rb\tc/h"
                                                 << "\"/a\\rb\\tc/h\"";
    }
    void autostartEntryQuotesAndEscapesThePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(TrayHelperControl::execArgument(path), exec);
    }

    // Switched off with OK, the dialog goes at once: the helper's copy goes with it
    // rather than starting again at the next log-on.
    void trayHelperSwitchedOffByOkLeavesNoCopy()
    {
        Properties p;
        QVERIFY(QFile::copy(HelperBuilt, p.fx.appDir() + QStringLiteral("/QboxSysTray.exe")));
        p.click(part<QCheckBox>(p.general, "chkSystemTray"));
        // Saved with the box on first, so there is a running helper and a copy in place for OK to
        // remove.
        p.apply();
        QTRY_VERIFY(TrayHelperControl::helperRuns());
        p.click(part<QCheckBox>(p.general, "chkSystemTray"));
        p.click(ownPart<QPushButton>(p.dialog, "cmdOK"));
        QTRY_VERIFY(!p.dialog);
        // No timer is fired by hand here; the copy has to be gone by the time the dialog is.
        QVERIFY(!QFile::exists(autostartCopy()));
        QVERIFY(!QFile::exists(TrayHelperControl::desktopEntryPath()));
        QCOMPARE(p.setting("SysTray"), QStringLiteral("False"));
        // The helper is a process of its own and ends in its own time, so this is waited for.
        QTRY_VERIFY(!TrayHelperControl::helperRuns());
    }

    void runningHelperIsFoundAndToldToClose()
    {
        QProcess helper;
        helper.start(HelperBuilt, {});
        QVERIFY(helper.waitForStarted());
        // A started process need not have its window yet, and the window title is what the helper
        // is found by.
        QTRY_VERIFY(qbox::platform::findWindow(TrayWindowTitle));

        // A second copy leaves the first one be.
        QProcess second;
        second.start(HelperBuilt, {});
        QVERIFY(second.waitForFinished());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(helper.state(), QProcess::Running);

        Properties p;
        // No SysTray setting was given and the box is off by default, so it is the running helper
        // that turns it on.
        QVERIFY(part<QCheckBox>(p.general, "chkSystemTray")->isChecked());
        p.click(part<QCheckBox>(p.general, "chkSystemTray"));
        p.apply();
        // The dialog's own yields may have seen it end already.
        QVERIFY(helper.state() == QProcess::NotRunning || helper.waitForFinished());
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 0);
        QVERIFY(!qbox::platform::findWindow(TrayWindowTitle));
    }

    void missingHelperIsReported()
    {
        Properties p;
        // Nothing was copied into the application folder, so there is no helper to place.
        p.click(part<QCheckBox>(p.general, "chkSystemTray"));
        p.fx.prompts.expect(qbox::platform::OK);
        p.apply();
        QCOMPARE(p.fx.prompts.prompts().size(), 1);
        const ScriptedPrompts::Prompt prompt = p.fx.prompts.last();
        QCOMPARE(prompt.text, QStringLiteral("Quillbox could not find QboxSysTray.exe"));
        QCOMPARE(prompt.style, int(qbox::platform::OKOnly));
        QCOMPARE(prompt.title, QStringLiteral("Quillbox"));
        QVERIFY(!QFile::exists(autostartCopy()));
        // A switch that failed is not recorded, so the setting stays empty and does not claim a
        // helper that is not there.
        QVERIFY(p.setting("SysTray").isEmpty());
        // The rest of the tab is saved all the same.
        QCOMPARE(p.setting("Toolbar"), QStringLiteral("True"));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file, and
// it has to come after the class.
QBOX_TEST_MAIN(OptionsTest)
#include "tst_options.moc"
