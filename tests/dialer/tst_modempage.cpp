// The Modem tab of the Properties dialog, opened from the real main window: saved values
// in red, the tab's change flag, what Apply and OK write, and the search for the modem's
// port against fake modems on pseudo-terminals.

#include "dialer/comporttest.h"
#include "dialer/modempage.h"
#include "dialer/serial/mscomm.h"
#include "doubles/fakemodem.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "platform/events.h"
#include "platform/settingsstore.h"
#include "ui/options/clicklabel.h"
#include "ui/options/optionstab.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

using namespace qbox::test;

namespace
{

// A box shows its text in red while it equals the saved value and in black once it has been edited
// away from it.
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// The main window, the Properties dialog opened from its menu, its Modem tab on show.
struct ModemTab {
    // Settings as key, value, key, value ...
    explicit ModemTab(const QStringList& settings = {})
    {
        // fx is already built at this point and its constructor has emptied the store, so these
        // values survive. They must be in place before start() and the opening of the dialog. A
        // last key without a value is ignored.
        for (int i = 0; i + 1 < settings.size(); i += 2)
            MainWindowFixture::setSetting(settings.at(i), settings.at(i + 1));
        fx.trigger(part<QAction>(fx.start(), "mnuProperties"));
        // The assignment is part of the retried expression: it is repeated until the active window
        // is the dialog, and dialog keeps the result.
        QTRY_VERIFY((dialog = qobject_cast<OptionsTab*>(QApplication::activeWindow())));
        ownPart<QTabWidget>(dialog, "tbsOptions")->setCurrentIndex(OptionsTab::Modem);
        page = qobject_cast<ModemPage*>(dialog->page(OptionsTab::Modem));
        // A failure here leaves only the constructor, so the test body would go on with a null
        // page.
        QVERIFY(page);
    }
    // Usually the dialog has closed and deleted itself by now and the pointer is null, which
    // delete accepts. Otherwise it goes here, before fx takes down the main window.
    ~ModemTab() { delete dialog.data(); }

    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    // Takes the last character off the box, then types the text, as a person does.
    void retype(QLineEdit* box, const QString& text)
    {
        // Only one character is removed, so this replaces the text of a one-character box: "9"
        // becomes "8". Longer text keeps its beginning.
        fx.pressKey(box, Qt::Key_Backspace);
        fx.typeInto(box, text);
    }
    // The port belongs to the tab's own port test and is not the one the main window dials with.
    qbox::serial::MSComm* port() const { return part<qbox::dialer::ComPortTest>(page, "comPortTest")->MSCommTest; }
    QString result() const { return part<QLabel>(page, "Label6")->text(); }

    // Declared first, so it is built before the dialog and destroyed after it.
    MainWindowFixture fx;
    QPointer<OptionsTab> dialog;
    ModemPage* page = nullptr;
};

QColor textColour(const QLineEdit* box)
{
    return box->palette().color(QPalette::Text);
}

// isHidden() reports the lamp's own state, whereas isVisible() would also depend on the panel and
// the dialog around it. Both lamps must be on.
bool lampsShown(const ModemPage* page)
{
    return !part<QFrame>(page, "Shape1")->isHidden() && !part<QFrame>(page, "Shape2")->isHidden();
}

} // namespace

class ModemPageTest : public QObject
{
    Q_OBJECT

private slots:
    void savedValuesAreRedAndEditsBlack()
    {
        // LongAccess is left out on purpose, to show a box that has no saved value.
        ModemTab t({"ComPort", "2", "OutLine", "9"});
        ModemPage* page = t.page;
        QCOMPARE(part<QLabel>(page, "Label11")->text(), QStringLiteral("* Red values indicate saved settings"));
        QCOMPARE(part<QLineEdit>(page, "txtComPort")->text(), QStringLiteral("2"));
        QCOMPARE(textColour(part<QLineEdit>(page, "txtComPort")), Red);
        QCOMPARE(part<QLineEdit>(page, "txtOutLine")->text(), QStringLiteral("9"));
        QCOMPARE(textColour(part<QLineEdit>(page, "txtOutLine")), Red);
        QCOMPARE(part<QLineEdit>(page, "txtLongAccess")->text(), QString());
        // With nothing saved the box keeps the default text colour of a line edit, whatever the
        // desktop's palette makes that.
        QCOMPARE(textColour(part<QLineEdit>(page, "txtLongAccess")), QLineEdit().palette().color(QPalette::Text));
        QVERIFY(!t.dialog->changes(OptionsTab::Modem));
        QVERIFY(!ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());

        t.retype(part<QLineEdit>(page, "txtOutLine"), "8");
        QCOMPARE(textColour(part<QLineEdit>(page, "txtOutLine")), Black);
        QVERIFY(t.dialog->changes(OptionsTab::Modem));
        QVERIFY(ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        // Typing the saved value again turns the text red and clears the change flag, but Apply,
        // once enabled, stays enabled.
        t.retype(part<QLineEdit>(page, "txtOutLine"), "9");
        QCOMPARE(textColour(part<QLineEdit>(page, "txtOutLine")), Red);
        QVERIFY(!t.dialog->changes(OptionsTab::Modem));
        QVERIFY(ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());

        // One flag for the tab: the box edited last decides it, and OK then saves nothing.
        t.retype(part<QLineEdit>(page, "txtComPort"), "3");
        // The box returns to its saved empty text, which clears the flag for the whole tab
        // although the port box still holds "3" against a saved "2". OK then goes by the flag, and
        // the setting stays "2".
        t.fx.typeInto(part<QLineEdit>(page, "txtLongAccess"), "1");
        t.fx.pressKey(part<QLineEdit>(page, "txtLongAccess"), Qt::Key_Backspace);
        QCOMPARE(textColour(part<QLineEdit>(page, "txtComPort")), Black);
        QVERIFY(!t.dialog->changes(OptionsTab::Modem));
        t.click(ownPart<QPushButton>(t.dialog, "cmdOK"));
        QTRY_VERIFY(!t.dialog);
        QCOMPARE(MainWindowFixture::setting("ComPort"), QStringLiteral("2"));
    }

    void applyAndOkSaveTheThreeBoxes()
    {
        ModemTab t({"ComPort", "2", "OutLine", "9"});
        ModemPage* page = t.page;
        // Only this box is edited, yet after Apply all three settings must hold what their boxes
        // show.
        t.fx.typeInto(part<QLineEdit>(page, "txtLongAccess"), "1");
        t.click(ownPart<QPushButton>(t.dialog, "cmdApply"));
        QCOMPARE(MainWindowFixture::setting("ComPort"), QStringLiteral("2"));
        QCOMPARE(MainWindowFixture::setting("OutLine"), QStringLiteral("9"));
        QCOMPARE(MainWindowFixture::setting("LongAccess"), QStringLiteral("1"));
        QVERIFY(!t.dialog->changes(OptionsTab::Modem));
        QVERIFY(!ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        // The boxes keep comparing with the values read when the dialog opened.
        QCOMPARE(textColour(part<QLineEdit>(page, "txtLongAccess")), Black);

        // Any text is taken as typed; emptied boxes are saved empty.
        t.fx.pressKey(part<QLineEdit>(page, "txtLongAccess"), Qt::Key_Backspace);
        // Typing adds to what is there, so "9" becomes "9, " and the trailing space has to survive
        // the saving.
        t.fx.typeInto(part<QLineEdit>(page, "txtOutLine"), ", ");
        t.retype(part<QLineEdit>(page, "txtComPort"), "x");
        QVERIFY(t.dialog->changes(OptionsTab::Modem));
        t.click(ownPart<QPushButton>(t.dialog, "cmdOK"));
        QTRY_VERIFY(!t.dialog);
        QCOMPARE(MainWindowFixture::setting("ComPort"), QStringLiteral("x"));
        QCOMPARE(MainWindowFixture::setting("OutLine"), QStringLiteral("9, "));
        // Reading an empty string would not prove that anything was written, so the presence of
        // the key is checked separately.
        QVERIFY(qbox::platform::hasSetting("Marlow", "qboxOptions", "LongAccess"));
        QCOMPARE(MainWindowFixture::setting("LongAccess"), QString());
    }

    // The port test is the tab's own: a command running meanwhile (a Dial) changes nothing.
    void portTestFindsTheModemThatAnswers_data()
    {
        QTest::addColumn<bool>("duringACommand");
        QTest::newRow("nothing else running") << false;
        QTest::newRow("while a command runs") << true;
    }
    void portTestFindsTheModemThatAnswers()
    {
        // The second row repeats the whole search with a busy guard held, to show that the search
        // does not wait for or refuse because of it.
        QFETCH(bool, duringACommand);
        ModemTab t({"ComPort", "1"});
        FakeModem modem(FakeModem::Echoing);
        modem.attachAs(3);
        ModemPage* page = t.page;
        // The test panel starts hidden, and so do the lamps. A click on Image1 switches the panel
        // on and the next click switches it off.
        QVERIFY(part<QFrame>(page, "picComTest")->isHidden());
        QVERIFY(part<QFrame>(page, "Shape1")->isHidden() && part<QFrame>(page, "Shape2")->isHidden());
        t.click(part<ClickLabel>(page, "Image1"));
        QVERIFY(part<QFrame>(page, "picComTest")->isVisible());
        QVERIFY(part<QLabel>(page, "Label6")->isVisible());

        // The optional lets the guard exist in one row only and be released in the middle of the
        // test, ahead of the click on OK.
        std::optional<qbox::platform::BusyGuard> command;
        if (duringACommand)
            command.emplace();
        t.click(part<ClickLabel>(page, "lblcom3test"));
        QCOMPARE(part<qbox::dialer::ComPortTest>(page, "comPortTest")->ComPortNum, qint16(3));
        // The port number is set during the click, but the modem's answer arrives through the
        // event loop, so the result needs a retrying check. The two spaces come from "com "
        // followed by " 3".
        QTRY_COMPARE(t.result(), QStringLiteral("Modem found on com  3"));
        QCOMPARE(part<QLabel>(page, "Label6")->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(part<QLabel>(page, "Label6")->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(part<QLabel>(page, "Label6")->font().bold());
        // The port found is written into the box with a leading space. It differs from the saved
        // "1", so it counts as an edit: black text and Apply enabled.
        QCOMPARE(part<QLineEdit>(page, "txtComPort")->text(), QStringLiteral(" 3"));
        QCOMPARE(textColour(part<QLineEdit>(page, "txtComPort")), Black);
        QVERIFY(ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        QVERIFY(lampsShown(page));
        QVERIFY(!t.port()->portOpen());
        // The search sends this one command and closes the port again after the answer.
        QCOMPARE(modem.received(), QByteArray("AT&F\r"));
        command.reset();

        // Hidden with the panel and shown again, the result line still reads the same.
        t.click(part<ClickLabel>(page, "Image1"));
        QVERIFY(part<QFrame>(page, "picComTest")->isHidden() && part<QLabel>(page, "Label6")->isHidden());
        t.click(part<ClickLabel>(page, "Image1"));
        QVERIFY(part<QLabel>(page, "Label6")->isVisible());
        QCOMPARE(t.result(), QStringLiteral("Modem found on com  3"));

        t.click(ownPart<QPushButton>(t.dialog, "cmdOK"));
        QTRY_VERIFY(!t.dialog);
        // Saved with its leading space, in the form that the dialling tests use for their port.
        QCOMPARE(MainWindowFixture::setting("ComPort"), QStringLiteral(" 3"));
    }

    // A silent port waits open; the next click finds it open and reports its own port as
    // not found; a port that does not exist is reported at once.
    void portTestReportsSilentAndMissingPorts()
    {
        ModemTab t;
        FakeModem silent(FakeModem::Silent);
        silent.attachAs(1);
        FakeModem modem(FakeModem::Echoing);
        modem.attachAs(2);
        FakeModem nothing(FakeModem::Absent);
        nothing.attachAs(4);
        ModemPage* page = t.page;
        t.click(part<ClickLabel>(page, "Image1"));

        t.click(part<ClickLabel>(page, "lblcom1test"));
        // received() lets events run first, so the empty result below means that no answer came,
        // not that the events had yet to be handled.
        QCOMPARE(silent.received(), QByteArray("AT&F\r"));
        QCOMPARE(t.result(), QString());
        QVERIFY(t.port()->portOpen());

        // Port 2 has a working modem, but the port object is still open on port 1. The click
        // reports port 2 as not found, closes the port and sends nothing, so the same click works
        // the second time.
        t.click(part<ClickLabel>(page, "lblcom2test"));
        QCOMPARE(t.result(), QStringLiteral("Modem not found on com  2"));
        QCOMPARE(part<QLabel>(page, "Label6")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(part<QLabel>(page, "Label6")->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!t.port()->portOpen());
        QCOMPARE(modem.received(), QByteArray());

        t.click(part<ClickLabel>(page, "lblcom2test"));
        QTRY_COMPARE(t.result(), QStringLiteral("Modem found on com  2"));
        QVERIFY(lampsShown(page));

        // No device exists here, so the result is there without waiting. The lamps go out, but the
        // box keeps " 2", the last port that answered.
        t.click(part<ClickLabel>(page, "lblcom4test"));
        QCOMPARE(t.result(), QStringLiteral("Modem not found on com  4"));
        QVERIFY(part<QFrame>(page, "Shape1")->isHidden() && part<QFrame>(page, "Shape2")->isHidden());
        QCOMPARE(part<QLineEdit>(page, "txtComPort")->text(), QStringLiteral(" 2"));
    }

    void aPortLeftOpenIsClosedWithTheDialog()
    {
        ModemTab t;
        FakeModem silent(FakeModem::Silent);
        silent.attachAs(1);
        t.click(part<ClickLabel>(t.page, "Image1"));
        t.click(part<ClickLabel>(t.page, "lblcom1test"));
        // The pointer shows whether the port object still exists after Cancel. It has to be closed
        // by the click itself, while the object is alive, and not merely vanish with the dialog
        // later.
        QPointer<qbox::serial::MSComm> port = t.port();
        QVERIFY(port->portOpen());
        t.click(ownPart<QPushButton>(t.dialog, "cmdCancel"));
        QVERIFY(port && !port->portOpen());
        QTRY_VERIFY(!t.dialog);
    }
};

// The include below brings in the moc code for the test class, which is defined in this file.
QBOX_TEST_MAIN(ModemPageTest)
#include "tst_modempage.moc"
