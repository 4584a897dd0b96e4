// The Password tab of the Properties dialog, opened from the real main window: its three
// refusals under Apply and OK, switching protection on and off, and the password asked
// for at the next start.

#include "app/password.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "platform/settingsstore.h"
#include "ui/options/optionstab.h"
#include "ui/options/passwordpage.h"
#include "ui/startup/qboxpwenter.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

using namespace qbox::test;
using qbox::core::PasswordOff;
using qbox::core::PasswordOn;

namespace
{

// Each test drives a PasswordTab, which starts the program through MainWindowFixture, gets past
// the start-up password if there is one, and opens the dialog at the tab. The tests then click and
// type in the page's boxes, press Apply or OK, and read the outcome from the page, the settings
// and Module1::CheckPassword. open() has to run first, as it fills the dialog, the page and the
// two stored values that storeUnchanged() compares with. The dialog's pointer turns null once the
// dialog is deleted, which is how a test sees it close; the page's plain pointer is good until
// then.
const QString Secret = QStringLiteral("Secret");

// The main window with the Properties dialog on the Password tab; protection on with
// Secret when asked.
struct PasswordTab {
    void open(bool protectedBySecret)
    {
        // Protection has to be in the settings before the launch, because the start is the moment
        // the password is asked for.
        if (protectedBySecret)
            fx.protectWith(Secret);
        fx.setSetting("NoSplash", "True");
        QVERIFY(fx.launch());
        // Null without protection, so the block is skipped. With protection the main window stays
        // hidden until Secret is accepted, and the check below would fail without this step.
        if (qboxPWenter* window = Module1::passwordWindow()) {
            part<QLineEdit>(window, "txtBox")->setText(Secret);
            part<QPushButton>(window, "cmdOkay")->click();
        }
        QVERIFY(fx.window()->isVisible());
        dialog = fx.openProperties();
        QVERIFY(dialog);
        // The cast is unchecked: the index must be the one under which the dialog keeps its
        // PasswordPage.
        page = static_cast<PasswordPage*>(dialog->page(OptionsTab::Password));
        // A tab widget hides the pages that are not current, so without this isVisible() would be
        // false for each box on the page, whatever the page had chosen to show.
        ownPart<QTabWidget>(dialog, "tbsOptions")->setCurrentIndex(OptionsTab::Password);
        // Read after the start and the opening, so that whatever those write does not count as a
        // change made by the test.
        stateBefore = fx.setting("PasswordState");
        storedBefore = fx.setting("Password");
    }
    // Runs before the members are destroyed, so a dialog left open goes while the fixture still
    // stands. After OK has closed it the pointer is null, and deleting null does nothing.
    ~PasswordTab() { delete dialog.data(); }

    void type(QLineEdit* box, const QString& text)
    {
        // The boxes keep their text after Apply, so a second password would otherwise follow the
        // first. With an empty text this leaves the box blank.
        box->clear();
        fx.typeInto(box, text);
    }
    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    // Typing is no change: Apply comes on by clicking the box, here twice, so that it is
    // as it was.
    void applyAgain()
    {
        click(part<QCheckBox>(page, "chkUsePassword"));
        click(part<QCheckBox>(page, "chkUsePassword"));
        click(ownPart<QPushButton>(dialog, "cmdApply"));
    }
    // Neither setting has changed since the dialog opened.
    bool storeUnchanged() const
    {
        return fx.setting("PasswordState") == stateBefore && fx.setting("Password") == storedBefore;
    }

    // Declared first and so destroyed last, after the members that refer to what it started.
    MainWindowFixture fx;
    QPointer<OptionsTab> dialog;
    PasswordPage* page = nullptr;
    QString stateBefore;
    QString storedBefore;
};

} // namespace

// Qt Test runs each private slot as a test, and one ending in _data fills the table of rows for
// the slot it is named after. Each test and each row makes its own PasswordTab, so no dialog
// carries over.
class PasswordTabTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheStoredState_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("protection off") << false;
        QTest::newRow("protection on") << true;
    }
    void opensWithTheStoredState()
    {
        QFETCH(bool, on);
        PasswordTab t;
        t.open(on);
        QCOMPARE(part<QCheckBox>(t.page, "chkUsePassword")->isChecked(), on);
        QCOMPARE(part<QLineEdit>(t.page, "txtOldPassword")->isVisible(), on);
        QCOMPARE(part<QLabel>(t.page, "lblOldPassword")->isVisible(), on);
        // Protection that was never set up reads as an empty string. PasswordOff appears once
        // protection has been switched off, as switchingOffStoresTheOffMarker() shows.
        QCOMPARE(t.page->PasswordState, on ? PasswordOn : QString());
        QVERIFY(!ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        // Every box echoes stars, and typing in them is no change of the tab.
        for (QLineEdit* box :
             {part<QLineEdit>(t.page, "txtOldPassword"), part<QLineEdit>(t.page, "txtNewPassword"), part<QLineEdit>(t.page, "txtConfirmPassword")}) {
            // A hidden box cannot be typed into; with protection off that is the case for
            // txtOldPassword.
            if (!box->isVisible())
                continue;
            t.type(box, QStringLiteral("abc"));
            QCOMPARE(box->displayText(), QStringLiteral("***"));
        }
        QVERIFY(!ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        QVERIFY(!t.dialog->changes(OptionsTab::Password));
        t.click(part<QCheckBox>(t.page, "chkUsePassword"));
        QVERIFY(ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        QVERIFY(t.dialog->changes(OptionsTab::Password));
    }

    // Each refusal shows its message and saves nothing. Under Apply the button stays on
    // for another try; under OK the dialog still closes.
    void refusals_data()
    {
        QTest::addColumn<bool>("on");         // protection on with Secret at the opening
        QTest::addColumn<int>("clicks");      // on the check box
        QTest::addColumn<QString>("old");     // typed into each box
        QTest::addColumn<QString>("typed");   //
        QTest::addColumn<QString>("confirm"); //
        QTest::addColumn<QString>("message"); //
        // One click from on unchecks the box. The old password differs from Secret in its first
        // letter's case, which is enough to refuse it.
        QTest::newRow("wrong old password, switching off") << true << 1 << "secret"
                                                           << ""
                                                           << ""
                                                           << "Your old password is incorrect";
        // Two clicks leave the box checked, so this is a change of password. Both the old and the
        // new one are bad here, and the message shows that the old one is checked first.
        QTest::newRow("wrong old password before a blank one") << true << 2 << "Secret!"
                                                               << ""
                                                               << ""
                                                               << "Your old password is incorrect";
        QTest::newRow("blank new password") << false << 1 << ""
                                            << ""
                                            << ""
                                            << "You cannot have a blank password";
        // The confirmation differs from the blank password too, so the message shows that
        // blankness is checked before the confirmation.
        QTest::newRow("the right old password, then a blank new one")
            << true << 2 << "Secret"
            << ""
            << "new"
            << "You cannot have a blank password";
        QTest::newRow("confirmation one character off") << false << 1 << ""
                                                        << "Tr0ub4dor"
                                                        << "Tr0ub4dox"
                                                        << "Password confirmation failure";
        QTest::newRow("confirmation in other letters") << true << 2 << "Secret"
                                                       << "Next"
                                                       << "next"
                                                       << "Password confirmation failure";
    }
    void refusals()
    {
        QFETCH(bool, on);
        QFETCH(int, clicks);
        QFETCH(QString, old);
        QFETCH(QString, typed);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        PasswordTab t;
        t.open(on);
        // One click turns protection over; two leave it as it was but still mark the tab as
        // changed, which Apply needs.
        for (int i = 0; i < clicks; ++i)
            t.click(part<QCheckBox>(t.page, "chkUsePassword"));
        // Without protection the old password box is not shown. Those rows have an empty old
        // password, so the comparison further down holds for them too.
        if (on)
            t.type(part<QLineEdit>(t.page, "txtOldPassword"), old);
        t.type(part<QLineEdit>(t.page, "txtNewPassword"), typed);
        t.type(part<QLineEdit>(t.page, "txtConfirmPassword"), confirm);
        const bool oldRefused = message == QLatin1String("Your old password is incorrect");

        // Apply comes first because OK closes the dialog. A wrong old password is cleared by the
        // first refusal, so OK then meets an empty box: "secret" is refused under Apply, "" under
        // OK, with the same message.
        for (QPushButton* button : {ownPart<QPushButton>(t.dialog, "cmdApply"), ownPart<QPushButton>(t.dialog, "cmdOK")}) {
            // Forgets the prompt of the button before, so that the count of one below is for this
            // click alone.
            t.fx.prompts.clear();
            t.fx.prompts.expect(qbox::platform::OK);
            t.click(button);
            QCOMPARE(t.fx.prompts.prompts().size(), 1);
            QCOMPARE(t.fx.prompts.last().text, message);
            QCOMPARE(t.fx.prompts.last().title, QStringLiteral("Quillbox"));
            QCOMPARE(t.fx.prompts.last().style, int(qbox::platform::OKOnly));
            QVERIFY(t.storeUnchanged());
            // The dialog is closing now, so its page is left alone.
            if (button == ownPart<QPushButton>(t.dialog, "cmdOK"))
                break;
            QVERIFY(t.dialog->passwordError());
            QVERIFY(ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
            QCOMPARE(part<QLineEdit>(t.page, "txtOldPassword")->text(), oldRefused ? QString() : old);
            if (oldRefused)
                QVERIFY(part<QLineEdit>(t.page, "txtOldPassword")->hasFocus());
            QCOMPARE(part<QLineEdit>(t.page, "txtNewPassword")->text(), typed);
        }
        // Waits with the event loop running, as the dialog need not be gone when the click
        // returns.
        QTRY_VERIFY(!t.dialog);
        QVERIFY(t.storeUnchanged());
    }

    // Switched on, the store holds the on-marker and a one-way form the password checks
    // against; the password itself is nowhere in the settings file.
    void switchingOnStoresAHashThatChecks()
    {
        PasswordTab t;
        t.open(false);
        const QString password = QStringLiteral("Tr0ub4dor&3");
        t.click(part<QCheckBox>(t.page, "chkUsePassword"));
        t.type(part<QLineEdit>(t.page, "txtNewPassword"), password);
        t.type(part<QLineEdit>(t.page, "txtConfirmPassword"), password);
        t.click(ownPart<QPushButton>(t.dialog, "cmdApply"));
        QCOMPARE(t.fx.prompts.prompts().size(), 0);
        QCOMPARE(t.fx.setting("PasswordState"), PasswordOn);
        QCOMPARE(t.page->PasswordState, PasswordOn);
        QVERIFY(Module1::CheckPassword(password));
        // The same password in small letters fails, so case counts.
        QVERIFY(!Module1::CheckPassword(password.toLower()));
        QVERIFY(!t.dialog->passwordError());
        QVERIFY(!ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        QCOMPARE(part<QLineEdit>(t.page, "txtNewPassword")->text(), password); // the boxes keep what was typed

        QFile file(qbox::platform::settingsFilePath(QStringLiteral("Marlow")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QByteArray plain = password.toLatin1();
        // Looks for the 11 characters as typed, as 16 characters of Base64 and as 22 hex digits,
        // so a merely encoded password would be found as well.
        for (const QByteArray& form : {plain, plain.toBase64(), plain.toHex()})
            QVERIFY2(!bytes.contains(form), form.constData());
    }

    // While the dialog stays open the old password is the one read when it opened.
    void theOldPasswordIsTheOneReadAtTheOpening()
    {
        PasswordTab t;
        t.open(true);
        t.type(part<QLineEdit>(t.page, "txtOldPassword"), Secret);
        t.type(part<QLineEdit>(t.page, "txtNewPassword"), QStringLiteral("Next"));
        t.type(part<QLineEdit>(t.page, "txtConfirmPassword"), QStringLiteral("Next"));
        t.applyAgain();
        QVERIFY(Module1::CheckPassword(QStringLiteral("Next")));

        // Next is what the store holds by now, yet it is refused, because the page still compares
        // with Secret.
        t.type(part<QLineEdit>(t.page, "txtOldPassword"), QStringLiteral("Next"));
        t.type(part<QLineEdit>(t.page, "txtNewPassword"), QStringLiteral("Third"));
        t.type(part<QLineEdit>(t.page, "txtConfirmPassword"), QStringLiteral("Third"));
        t.fx.prompts.expect(qbox::platform::OK);
        t.applyAgain();
        QCOMPARE(t.fx.prompts.last().text, QStringLiteral("Your old password is incorrect"));
        QVERIFY(Module1::CheckPassword(QStringLiteral("Next")));

        // The refusal emptied this box alone; the other two still hold Third, so the right old
        // password is enough to save it.
        t.type(part<QLineEdit>(t.page, "txtOldPassword"), Secret);
        t.click(ownPart<QPushButton>(t.dialog, "cmdApply")); // still on after the refusal
        QVERIFY(Module1::CheckPassword(QStringLiteral("Third")));
        QVERIFY(!t.dialog->passwordError());
        // The one prompt is the refusal; both saves were silent.
        QCOMPARE(t.fx.prompts.prompts().size(), 1);
    }

    // Opened without protection, no old password is asked for while the dialog stays open.
    void theOldPasswordBoxKeepsItsVisibility()
    {
        PasswordTab t;
        t.open(false);
        t.click(part<QCheckBox>(t.page, "chkUsePassword"));
        for (const char* password : {"First", "Second"}) {
            t.type(part<QLineEdit>(t.page, "txtNewPassword"), QString::fromLatin1(password));
            t.type(part<QLineEdit>(t.page, "txtConfirmPassword"), QString::fromLatin1(password));
            // The two clicks go off and on again, so each round ends with protection on and saves
            // a new password. In the second round First is already stored, and still no old
            // password is wanted.
            t.applyAgain();
            QVERIFY(Module1::CheckPassword(QString::fromLatin1(password)));
        }
        // isHidden() tells that the box itself was hidden, where isVisible() would also be false
        // because of a hidden parent.
        QVERIFY(part<QLineEdit>(t.page, "txtOldPassword")->isHidden());
        QCOMPARE(t.fx.prompts.prompts().size(), 0);
    }

    // Switched off with the old password: the off-marker, and "Not in use" in the one-way
    // form in the password's place.
    void switchingOffStoresTheOffMarker()
    {
        PasswordTab t;
        t.open(true);
        t.type(part<QLineEdit>(t.page, "txtOldPassword"), Secret);
        t.click(part<QCheckBox>(t.page, "chkUsePassword"));
        t.click(ownPart<QPushButton>(t.dialog, "cmdOK"));
        QTRY_VERIFY(!t.dialog);
        QCOMPARE(t.fx.prompts.prompts().size(), 0);
        QCOMPARE(t.fx.setting("PasswordState"), PasswordOff);
        QVERIFY(t.fx.setting("Password") != QStringLiteral("Not in use"));
        // CheckPassword goes by the stored form even while the marker says off. So this passes,
        // while the line above shows that the words are not stored as they stand.
        QVERIFY(Module1::CheckPassword(QStringLiteral("Not in use")));
        QVERIFY(!Module1::CheckPassword(Secret));
    }

    // A password set on the tab is asked for at the next start, before the main window.
    void aPasswordSetOnTheTabIsAskedAtTheNextStart()
    {
        PasswordTab t;
        t.open(false);
        t.click(part<QCheckBox>(t.page, "chkUsePassword"));
        t.type(part<QLineEdit>(t.page, "txtNewPassword"), QStringLiteral("Open sesame"));
        t.type(part<QLineEdit>(t.page, "txtConfirmPassword"), QStringLiteral("Open sesame"));
        t.click(ownPart<QPushButton>(t.dialog, "cmdOK"));
        QTRY_VERIFY(!t.dialog);

        QVERIFY(t.fx.relaunch());
        qboxPWenter* window = Module1::passwordWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(!t.fx.window()->isVisible());
        t.fx.typeInto(part<QLineEdit>(window, "txtBox"), QStringLiteral("Open sesame"));
        // The Return key accepts the password here, where open() clicks cmdOkay.
        QTest::keyClick(part<QLineEdit>(window, "txtBox"), Qt::Key_Return);
        QVERIFY(t.fx.window()->isVisible());
        QCOMPARE(t.fx.prompts.prompts().size(), 0);
    }
};

// The include below holds the meta-object code of the class, needed because a Q_OBJECT class is
// defined in this source file; without it the test does not link.
QBOX_TEST_MAIN(PasswordTabTest)
#include "tst_passwordtab.moc"
