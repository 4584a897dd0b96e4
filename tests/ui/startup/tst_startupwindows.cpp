// The windows of the start: the splash with its effect, the password window, and the
// four ways a start can go, driven as a person meets them.

#include "app/password.h"
#include "cardfile/cardfixtures.h"
#include "doubles/eventcounter.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "platform/settingsstore.h"
#include "platform/widgets/windoweffects.h"
#include "ui/main/titlelist.h"
#include "ui/startup/qboxintro.h"
#include "ui/startup/qboxpwenter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

using namespace qbox::test;
using namespace qbox::platform;
using qbox::core::PasswordOff;
using qbox::core::PasswordOn;

namespace
{

const QString Secret = QStringLiteral("Secret");

qboxIntro* splash()
{
    return Module1::splashWindow();
}

qboxPWenter* passwordWindow()
{
    return Module1::passwordWindow();
}

bool shown(QWidget* window)
{
    return window && window->isVisible();
}

// A start with two cards in its default file, the splash and the password as asked.
void prepareStart(MainWindowFixture& fx, bool noSplash, bool password)
{
    const QString path = fx.cardPath("home.qbox");
    writeAll(path, cardFileBytes({"Apple", "Banana"}));
    fx.useDefaultFile(path);
    fx.setSetting("NoSplash", noSplash ? "True" : "False");
    if (password)
        fx.protectWith(Secret);
}

void enterPassword(const QString& typed)
{
    QLineEdit* box = part<QLineEdit>(passwordWindow(), "txtBox");
    box->setFocus();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
}

// Watches the opening effect's overlay from its showing to its closing.
class EffectSpy : public QObject
{
public:
    EffectSpy() { qApp->installEventFilter(this); }
    ~EffectSpy() override { qApp->removeEventFilter(this); }

    QRect place;
    QList<QRect> rectangles;
    QWidget* drawnIn = nullptr; // the window it is drawn inside, if any
    bool ignoresInput = false;
    int drawn = 0;
    bool closed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* overlay = qobject_cast<ExplodeOverlay*>(watched);
        if (overlay && event->type() == QEvent::Show) {
            place = overlay->geometry();
            rectangles = overlay->rectangles();
            drawnIn = overlay->isWindow() ? nullptr : overlay->parentWidget();
            ignoresInput = overlay->isWindow()
                               ? overlay->windowFlags().testFlag(Qt::WindowTransparentForInput)
                               : overlay->testAttribute(Qt::WA_TransparentForMouseEvents);
        } else if (overlay && event->type() == QEvent::Close) {
            drawn = overlay->drawnCount();
            closed = true;
        }
        return false;
    }
};

} // namespace

class StartupWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void fourWaysToStart_data()
    {
        QTest::addColumn<bool>("noSplash");
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("fileNamed"); // on the command line
        QTest::newRow("splash, no password") << false << false << false;
        QTest::newRow("splash, then the password") << false << true << false;
        QTest::newRow("straight to the main window") << true << false << false;
        QTest::newRow("straight to the password") << true << true << false;
        QTest::newRow("splash, then the password, a file named") << false << true << true;
        QTest::newRow("straight to the main window, a file named") << true << false << true;
    }
    void fourWaysToStart()
    {
        QFETCH(bool, noSplash);
        QFETCH(bool, password);
        QFETCH(bool, fileNamed);
        MainWindowFixture fx;
        prepareStart(fx, noSplash, password);
        const QString named = fx.cardPath("named.qbox");
        writeAll(named, cardFileBytes({"Cherry", "Damson", "Elder"}));
        QVERIFY(fx.launch(fileNamed ? named : QString()));

        // Whatever comes first, the main window is loaded behind it, its file open.
        qboxmain* main = fx.window();
        QVERIFY(main);
        QCOMPARE(part<TitleList>(main, "List1")->count(), 2);
        QCOMPARE(shown(splash()), !noSplash);
        QCOMPARE(shown(passwordWindow()), noSplash && password);
        QCOMPARE(main->isVisible(), noSplash && !password);

        if (!noSplash) {
            QTest::mouseClick(part<QFrame>(splash(), "Frame1"), Qt::LeftButton);
            QVERIFY(!shown(splash()));
            QCOMPARE(shown(passwordWindow()), password);
            QCOMPARE(main->isVisible(), !password);
        }
        if (password) {
            enterPassword(Secret);
            QVERIFY(main->isVisible());
            QTRY_VERIFY(!passwordWindow());
        }
        // A named file is opened once the main window shows, as Open would open it.
        if (fileNamed) {
            QTRY_COMPARE(session().CurrentFile(), named);
            QCOMPARE(part<TitleList>(main, "List1")->count(), 3);
            QCOMPARE(fx.setting("PrevFile1"), named);
        } else {
            QCOMPARE(session().CurrentFile(), fx.cardPath("home.qbox"));
        }
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    void splashComesUpCentredWithItsEffect()
    {
        MainWindowFixture fx;
        EffectSpy effect;
        QVERIFY(fx.launch());
        qboxIntro* window = splash();
        QVERIFY(shown(window));
        QCOMPARE(part<QLabel>(window, "lblPlatform")->text(), QStringLiteral("Linux / X11 and Wayland"));
        QCOMPARE(part<QLabel>(window, "lblVersion")->text(), QStringLiteral("Version 1.4"));
        QCOMPARE(window->size(), QSize(456, 232)); // 6840 x 3480 twips
        // The offscreen screen, 800 x 800 pixels, is 12000 x 12000 twips.
        QCOMPARE(window->screen()->geometry(), QRect(0, 0, 800, 800));
        QCOMPARE(window->pos(), QPoint(172, 284));
        QCOMPARE(part<QTimer>(window, "Timer1")->interval(), 5000);
        QVERIFY(part<QTimer>(window, "Timer1")->isActive());

        // It draws its rectangles over the splash's place and goes, uncovering the splash.
        QTRY_VERIFY_WITH_TIMEOUT(effect.closed, 2000);
        QCOMPARE(effect.place, window->frameGeometry());
        QCOMPARE(effect.rectangles.size(), 250);
        QCOMPARE(effect.rectangles.last(), window->frameGeometry());
        QVERIFY(effect.ignoresInput);
        QVERIFY(!effect.drawnIn);
        QCOMPARE(effect.drawn, 250);
    }

    // Where the compositor places windows itself, an overlay window could open anywhere:
    // the effect is drawn inside the splash, over its content, and goes again.
    void splashEffectIsDrawnInsideWhereWindowsCannotBePlaced()
    {
        const CompositorPlacesWindows compositor;
        MainWindowFixture fx;
        EffectSpy effect;
        QVERIFY(fx.launch());
        qboxIntro* window = splash();
        QVERIFY(shown(window));
        QTRY_VERIFY_WITH_TIMEOUT(effect.closed, 2000);
        QCOMPARE(effect.drawnIn, window);
        QCOMPARE(effect.place, window->rect());
        QCOMPARE(effect.rectangles.size(), 250);
        QCOMPARE(effect.rectangles.last(), window->rect());
        QVERIFY(effect.ignoresInput);
        QCOMPARE(effect.drawn, 250);
        // Closed, the overlay is deleted once control is back in the event loop.
        QTRY_VERIFY(!window->findChild<ExplodeOverlay*>());
    }

    // The first of a click and the timer closes the splash and hands over at once; the
    // timer goes with the splash, so it cannot fire later.
    void splashHandsOverOnce_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("a click on the frame") << true;
        QTest::newRow("the timer") << false;
    }
    void splashHandsOverOnce()
    {
        QFETCH(bool, click);
        MainWindowFixture fx;
        QVERIFY(fx.launch());
        qboxmain* main = fx.window();
        QVERIFY(!main->isVisible());
        QPointer<QTimer> timer = part<QTimer>(splash(), "Timer1");
        if (click)
            QTest::mouseClick(part<QLabel>(splash(), "lblVersion"), Qt::LeftButton); // a label is the frame's
        else
            splash()->Timer1_Timer();
        QVERIFY(main->isVisible());
        QTRY_VERIFY(!timer);
        QVERIFY(!splash());
    }

    // Clicks that come while the start still loads the main window: the main window, or
    // the end of the program, waits for the load.
    void splashClosedWhileTheMainWindowLoads_data()
    {
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("giveUp");
        QTest::newRow("no password") << false << false;
        QTest::newRow("the right password") << true << false;
        QTest::newRow("the password given up") << true << true;
    }
    void splashClosedWhileTheMainWindowLoads()
    {
        QFETCH(bool, password);
        QFETCH(bool, giveUp);
        MainWindowFixture fx;
        prepareStart(fx, false, password);
        bool clicked = false;
        bool hiddenWhileLoading = false;
        std::function<void()> clickWhenShown;
        clickWhenShown = [&] {
            if (!shown(splash()) || !fx.window()) {
                QTimer::singleShot(0, clickWhenShown);
                return;
            }
            clicked = true;
            QTest::mouseClick(part<QFrame>(splash(), "Frame1"), Qt::LeftButton);
            if (password) {
                if (giveUp)
                    fx.prompts.expect(Cancel);
                enterPassword(giveUp ? QStringLiteral("wrong") : Secret);
            }
            hiddenWhileLoading = !fx.window() || !fx.window()->isVisible();
        };
        QTimer::singleShot(0, clickWhenShown);
        const bool started = fx.launch();
        QVERIFY(clicked);
        QVERIFY(hiddenWhileLoading);
        QCOMPARE(started, !giveUp);
        if (giveUp) {
            QVERIFY(!fx.window());
        } else {
            QVERIFY(fx.window()->isVisible());
            QCOMPARE(part<TitleList>(fx.window(), "List1")->count(), 2);
        }
    }

    void wrongPasswordsAreRetriedUntilTheRightOne()
    {
        MainWindowFixture fx;
        prepareStart(fx, true, true);
        QVERIFY(fx.launch());
        qboxPWenter* window = passwordWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Password Protect"));
        QCOMPARE(part<QLabel>(window, "Label1")->text(), QStringLiteral("Enter your Password"));
        QCOMPARE(part<QLineEdit>(window, "txtBox")->echoMode(), QLineEdit::Password);
        window->activateWindow();
        QTRY_VERIFY(part<QLineEdit>(window, "txtBox")->hasFocus());

        for (const char* wrong : {"secret", "SECRET", "Secret "}) {
            fx.prompts.expect(Retry);
            enterPassword(QString::fromLatin1(wrong));
            QCOMPARE(fx.prompts.last().text, QStringLiteral("Invalid Password"));
            QCOMPARE(fx.prompts.last().title, QStringLiteral("Quillbox"));
            QCOMPARE(fx.prompts.last().style, int(RetryCancel | Exclamation));
            QVERIFY(part<QLineEdit>(window, "txtBox")->text().isEmpty());
            QVERIFY(part<QLineEdit>(window, "txtBox")->hasFocus());
            QVERIFY(!fx.window()->isVisible());
        }
        QTest::keyClicks(part<QLineEdit>(window, "txtBox"), Secret);
        QTest::mouseClick(part<QPushButton>(window, "cmdOkay"), Qt::LeftButton);
        QVERIFY(fx.window()->isVisible());
        QCOMPARE(fx.prompts.prompts().size(), 3);
        QTRY_VERIFY(!passwordWindow());
    }

    // Cancel, or closing the window, ends the program: the hidden main window goes
    // without saving anything, and its card file is let go.
    void givingUpEndsTheProgram_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("closing the window") << false;
    }
    void givingUpEndsTheProgram()
    {
        QFETCH(bool, cancel);
        MainWindowFixture fx;
        prepareStart(fx, true, true);
        QVERIFY(fx.launch());
        QPointer<qboxPWenter> window = passwordWindow();
        const QString lock = fx.cardPath(".home.qbox.lock");
        QVERIFY(QFileInfo::exists(lock));
        if (cancel) {
            fx.prompts.expect(Cancel);
            enterPassword(QStringLiteral("wrong"));
        } else {
            window->close();
        }
        QVERIFY(!fx.window());
        QVERIFY(!window || !window->isVisible());
        QVERIFY(!QFileInfo::exists(lock));
        QVERIFY(fx.setting("FormWidth").isEmpty()); // no unload ran
        QTRY_VERIFY(!window);
    }

    // Only the on-marker asks for a password; switching protection off stores the
    // off-marker and "Not in use" in its one-way form.
    void noPasswordWindowWithoutTheOnMarker_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("missing") << QString();
        QTest::newRow("off marker") << PasswordOff;
        QTest::newRow("other text") << QStringLiteral("1111111111");
        QTest::newRow("switched off") << QStringLiteral("switch off");
    }
    void noPasswordWindowWithoutTheOnMarker()
    {
        QFETCH(QString, state);
        MainWindowFixture fx;
        if (state == QLatin1String("switch off")) {
            Module1::WritePasswordChoice(true, Secret);
            Module1::WritePasswordChoice(false, Secret);
            QCOMPARE(fx.setting("PasswordState"), PasswordOff);
            QVERIFY(fx.setting("Password") != QStringLiteral("Not in use"));
            QVERIFY(Module1::CheckPassword(QStringLiteral("Not in use")));
        } else if (!state.isNull()) {
            fx.setSetting("PasswordState", state);
        }
        fx.setSetting("NoSplash", "True");
        QVERIFY(fx.launch());
        QVERIFY(!passwordWindow());
        QVERIFY(fx.window()->isVisible());
    }

    // -1 keeps the window above the others, 0 puts it back among them, anything else
    // only brings it forward; each time it is shown where it was, at its size.
    void windowKeptOnTop()
    {
        QWidget window;
        window.setGeometry(120, 130, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect place = window.geometry();
        // The window on the screen is told, not made anew: a window shown again is placed
        // anew by a compositor that places windows.
        const QWindow* handle = window.windowHandle();
        EventCounter hides(&window, QEvent::Hide);
        for (const auto& [flag, onTop] :
             {std::pair<qint16, bool>{-1, true}, {1, true}, {0, false}, {1, false}}) {
            SetWindowTopmost(window, flag);
            QVERIFY(window.isVisible());
            QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
            QCOMPARE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
            QCOMPARE(window.geometry(), place);
        }
        QCOMPARE(window.windowHandle(), handle);
        QCOMPARE(hides.count, 0);

        // A window not yet shown takes the flag when it is.
        QWidget later;
        SetWindowTopmost(later, -1);
        QVERIFY(later.isVisible());
        QVERIFY(later.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // Neither the password nor anything it could be read back from reaches the store.
    void theStoreNeverHoldsThePassword()
    {
        MainWindowFixture fx;
        const QString password = QStringLiteral("Tr0ub4dor&3 \u00fcber");
        Module1::WritePasswordChoice(true, password);
        QCOMPARE(fx.setting("PasswordState"), PasswordOn);
        const QString stored = fx.setting("Password");
        QVERIFY(Module1::CheckPassword(password));
        QVERIFY(MainWindowFixture::setting("Password") != password);

        QFile file(settingsFilePath(QStringLiteral("Marlow")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QString reversed = password;
        std::reverse(reversed.begin(), reversed.end());
        QStringList forms{password, reversed};
        for (int shift = 1; shift <= 16; ++shift) {
            QString down, up;
            for (const QChar c : password) {
                down += QChar(c.unicode() - shift);
                up += QChar(c.unicode() + shift);
            }
            forms << down << up;
        }
        for (const QString& form : std::as_const(forms)) {
            const QByteArray ascii = form.left(11).toLatin1(); // the part before the "ü"
            for (const QByteArray& written :
                 {ascii, form.toUtf8(), ascii.toBase64(), ascii.toHex(), ascii.toPercentEncoding()})
                QVERIFY2(!bytes.contains(written), written.constData());
        }
        // Stored again, the same password reads differently: nothing to compare it by.
        Module1::WritePasswordChoice(true, password);
        QVERIFY(fx.setting("Password") != stored);
    }
};

QBOX_TEST_MAIN(StartupWindowsTest)
#include "tst_startupwindows.moc"
