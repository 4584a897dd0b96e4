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

const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// The main window, the Properties dialog opened from its menu, its Modem tab on show.
struct ModemTab {
    // Settings as key, value, key, value ...
    explicit ModemTab(const QStringList& settings = {})
    {
        for (int i = 0; i + 1 < settings.size(); i += 2)
            MainWindowFixture::setSetting(settings.at(i), settings.at(i + 1));
        fx.trigger(part<QAction>(fx.start(), "mnuProperties"));
        QTRY_VERIFY((dialog = qobject_cast<OptionsTab*>(QApplication::activeWindow())));
        dialog->tbsOptions->setCurrentIndex(OptionsTab::Modem);
        page = qobject_cast<ModemPage*>(dialog->page(OptionsTab::Modem));
        QVERIFY(page);
    }
    ~ModemTab() { delete dialog.data(); }

    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    // Takes the last character off the box, then types the text, as a person does.
    void retype(QLineEdit* box, const QString& text)
    {
        fx.pressKey(box, Qt::Key_Backspace);
        fx.typeInto(box, text);
    }
    qbox::serial::MSComm* port() const { return page->comPortTest->MSCommTest; }
    QString result() const { return page->Label6->text(); }

    MainWindowFixture fx;
    QPointer<OptionsTab> dialog;
    ModemPage* page = nullptr;
};

QColor textColour(const QLineEdit* box)
{
    return box->palette().color(QPalette::Text);
}

bool lampsShown(const ModemPage* page)
{
    return !page->Shape1->isHidden() && !page->Shape2->isHidden();
}

} // namespace

class ModemPageTest : public QObject
{
    Q_OBJECT

private slots:
    void savedValuesAreRedAndEditsBlack()
    {
        ModemTab t({"ComPort", "2", "OutLine", "9"});
        ModemPage* page = t.page;
        QCOMPARE(page->Label11->text(), QStringLiteral("* Red values indicate saved settings"));
        QCOMPARE(page->txtComPort->text(), QStringLiteral("2"));
        QCOMPARE(textColour(page->txtComPort), Red);
        QCOMPARE(page->txtOutLine->text(), QStringLiteral("9"));
        QCOMPARE(textColour(page->txtOutLine), Red);
        QCOMPARE(page->txtLongAccess->text(), QString());
        QCOMPARE(textColour(page->txtLongAccess), QLineEdit().palette().color(QPalette::Text));
        QVERIFY(!t.dialog->ModemChanges);
        QVERIFY(!t.dialog->cmdApply->isEnabled());

        t.retype(page->txtOutLine, "8");
        QCOMPARE(textColour(page->txtOutLine), Black);
        QVERIFY(t.dialog->ModemChanges);
        QVERIFY(t.dialog->cmdApply->isEnabled());
        t.retype(page->txtOutLine, "9");
        QCOMPARE(textColour(page->txtOutLine), Red);
        QVERIFY(!t.dialog->ModemChanges);
        QVERIFY(t.dialog->cmdApply->isEnabled());

        // One flag for the tab: the box edited last decides it, and OK then saves nothing.
        t.retype(page->txtComPort, "3");
        t.fx.typeInto(page->txtLongAccess, "1");
        t.fx.pressKey(page->txtLongAccess, Qt::Key_Backspace);
        QCOMPARE(textColour(page->txtComPort), Black);
        QVERIFY(!t.dialog->ModemChanges);
        t.click(t.dialog->cmdOK);
        QTRY_VERIFY(!t.dialog);
        QCOMPARE(MainWindowFixture::setting("ComPort"), QStringLiteral("2"));
    }

    void applyAndOkSaveTheThreeBoxes()
    {
        ModemTab t({"ComPort", "2", "OutLine", "9"});
        ModemPage* page = t.page;
        t.fx.typeInto(page->txtLongAccess, "1");
        t.click(t.dialog->cmdApply);
        QCOMPARE(MainWindowFixture::setting("ComPort"), QStringLiteral("2"));
        QCOMPARE(MainWindowFixture::setting("OutLine"), QStringLiteral("9"));
        QCOMPARE(MainWindowFixture::setting("LongAccess"), QStringLiteral("1"));
        QVERIFY(!t.dialog->ModemChanges);
        QVERIFY(!t.dialog->cmdApply->isEnabled());
        // The boxes keep comparing with the values read when the dialog opened.
        QCOMPARE(textColour(page->txtLongAccess), Black);

        // Any text is taken as typed; emptied boxes are saved empty.
        t.fx.pressKey(page->txtLongAccess, Qt::Key_Backspace);
        t.fx.typeInto(page->txtOutLine, ", ");
        t.retype(page->txtComPort, "x");
        QVERIFY(t.dialog->ModemChanges);
        t.click(t.dialog->cmdOK);
        QTRY_VERIFY(!t.dialog);
        QCOMPARE(MainWindowFixture::setting("ComPort"), QStringLiteral("x"));
        QCOMPARE(MainWindowFixture::setting("OutLine"), QStringLiteral("9, "));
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
        QFETCH(bool, duringACommand);
        ModemTab t({"ComPort", "1"});
        FakeModem modem(FakeModem::Echoing);
        modem.attachAs(3);
        ModemPage* page = t.page;
        QVERIFY(page->picComTest->isHidden());
        QVERIFY(page->Shape1->isHidden() && page->Shape2->isHidden());
        t.click(page->Image1);
        QVERIFY(page->picComTest->isVisible());
        QVERIFY(page->Label6->isVisible());

        std::optional<qbox::platform::BusyGuard> command;
        if (duringACommand)
            command.emplace();
        t.click(page->lblcom3test);
        QCOMPARE(page->comPortTest->ComPortNum, qint16(3));
        QTRY_COMPARE(t.result(), QStringLiteral("Modem found on com  3"));
        QCOMPARE(page->Label6->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(page->Label6->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(page->Label6->font().bold());
        QCOMPARE(page->txtComPort->text(), QStringLiteral(" 3"));
        QCOMPARE(textColour(page->txtComPort), Black);
        QVERIFY(t.dialog->cmdApply->isEnabled());
        QVERIFY(lampsShown(page));
        QVERIFY(!t.port()->portOpen());
        QCOMPARE(modem.received(), QByteArray("AT&F\r"));
        command.reset();

        // Hidden with the panel and shown again, the result line still reads the same.
        t.click(page->Image1);
        QVERIFY(page->picComTest->isHidden() && page->Label6->isHidden());
        t.click(page->Image1);
        QVERIFY(page->Label6->isVisible());
        QCOMPARE(t.result(), QStringLiteral("Modem found on com  3"));

        t.click(t.dialog->cmdOK);
        QTRY_VERIFY(!t.dialog);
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
        t.click(page->Image1);

        t.click(page->lblcom1test);
        QCOMPARE(silent.received(), QByteArray("AT&F\r"));
        QCOMPARE(t.result(), QString());
        QVERIFY(t.port()->portOpen());

        t.click(page->lblcom2test);
        QCOMPARE(t.result(), QStringLiteral("Modem not found on com  2"));
        QCOMPARE(page->Label6->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(page->Label6->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!t.port()->portOpen());
        QCOMPARE(modem.received(), QByteArray());

        t.click(page->lblcom2test);
        QTRY_COMPARE(t.result(), QStringLiteral("Modem found on com  2"));
        QVERIFY(lampsShown(page));

        t.click(page->lblcom4test);
        QCOMPARE(t.result(), QStringLiteral("Modem not found on com  4"));
        QVERIFY(page->Shape1->isHidden() && page->Shape2->isHidden());
        QCOMPARE(page->txtComPort->text(), QStringLiteral(" 2"));
    }

    void aPortLeftOpenIsClosedWithTheDialog()
    {
        ModemTab t;
        FakeModem silent(FakeModem::Silent);
        silent.attachAs(1);
        t.click(t.page->Image1);
        t.click(t.page->lblcom1test);
        QPointer<qbox::serial::MSComm> port = t.port();
        QVERIFY(port->portOpen());
        t.click(t.dialog->cmdCancel);
        QVERIFY(port && !port->portOpen());
        QTRY_VERIFY(!t.dialog);
    }
};

QBOX_TEST_MAIN(ModemPageTest)
#include "tst_modempage.moc"
