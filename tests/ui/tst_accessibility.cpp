// Every window as a screen reader meets it: a window's role with its title as its name,
// and every control in it reachable from the keyboard.

#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "platform/commondialog.h"
#include "platform/widgets/qtdialogs.h"
#include "ui/options/optionstab.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>

using namespace qbox::test;

namespace
{

const QString Secret = QStringLiteral("Secret");

// A control a person works with, as opposed to labels, frames and pictures. Read-only
// line boxes are indicators; the buttons of a tool bar repeat menu commands, which the
// keyboard reaches through the menus; scroll bars follow the keys of the box they scroll.
bool isControl(const QWidget* widget)
{
    if (qobject_cast<const QScrollBar*>(widget))
        return false;
    if (auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (qobject_cast<const QAbstractButton*>(widget))
        return !qobject_cast<const QToolBar*>(widget->parentWidget());
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QTabBar*>(widget) ||
           widget->inherits("ClickLabel");
}

// What is wrong with the window for a screen reader, empty when nothing is.
QStringList faultsOf(QWidget* window)
{
    QStringList faults;
    const QString name =
        window->objectName() + QStringLiteral(" \"") + window->windowTitle() + QLatin1Char('"');
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    if (!iface)
        return {name + QStringLiteral(": no accessible interface")};
    // A window of the dialog kind is announced as a dialog, every other one as a window.
    const Qt::WindowType type = window->windowType();
    const QAccessible::Role expected =
        type == Qt::Dialog || type == Qt::Sheet ? QAccessible::Dialog : QAccessible::Window;
    const QAccessible::Role role = iface->role();
    if (role != expected)
        faults << name + QStringLiteral(": role %1, not %2").arg(int(role)).arg(int(expected));
    if (iface->text(QAccessible::Name) != window->windowTitle())
        faults << name + QStringLiteral(": named \"") + iface->text(QAccessible::Name) +
                      QLatin1Char('"');
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (!child->isVisibleTo(window) || !child->isEnabled() || !isControl(child) ||
            child->window() != window)
            continue;
        if (!(child->focusPolicy() & Qt::TabFocus))
            faults << name + QStringLiteral(": ") + child->objectName() + QStringLiteral(" (") +
                          QLatin1String(child->metaObject()->className()) +
                          QStringLiteral(") is not reached by Tab");
    }
    return faults;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowIsAnnouncedAsAWindow()
    {
        MainWindowFixture fx;
        QStringList faults;
        QStringList seen;
        const auto look = [&] {
            for (QWidget* window : shownWindows()) {
                if (!seen.contains(window->objectName()))
                    seen << window->objectName();
                faults << faultsOf(window);
            }
        };
        fx.openEveryWindow(Secret, look);
        OptionsTab* options = fx.openProperties();
        QVERIFY(options);
        look();

        const QStringList expected{"qboxIntro",     "qboxPWenter",    "qboxmain",   "Search",
                                   "qboxClipboard", "qboxTextViewer", "qboxAbout",  "Import",
                                   "Dialing",       "Searching",      "helpWindow", "OptionsTab"};
        for (const QString& window : expected)
            QVERIFY2(seen.contains(window), qPrintable(window + QStringLiteral(" was not seen")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        delete options;
    }

    // What a screen reader reads: the titles without the blanks that fill their fields
    // (the list still shows them whole), the about box's text, "Show Toolbar" once on the
    // General tab; and the help window closes from the keyboard as the viewers do.
    void whatAScreenReaderReads()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", {"Apple", "Banana"});
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(part<QAbstractItemView>(main, "List1"));
        QVERIFY(list && list->childCount() == 2);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Apple"));
        QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("Banana"));
        QCOMPARE(fx.listedTitles(), (QStringList{padded("Apple"), padded("Banana")}));

        fx.trigger("mnuAbout");
        QWidget* about = part<QWidget>(main, "qboxAbout");
        const QString aboutText = QStringLiteral(
            "Quillbox, the card file manager. Version 1.4. Cards kept in title order, found, "
            "printed and dialled.");
        QCOMPARE(QAccessible::queryAccessibleInterface(about)->text(QAccessible::Description),
                 aboutText);
        QCOMPARE(QAccessible::queryAccessibleInterface(part<QWidget>(about, "Image1"))
                     ->text(QAccessible::Description),
                 aboutText);
        about->close();

        OptionsTab* options = fx.openProperties();
        QVERIFY(options);
        QStringList named;
        for (QWidget* control : options->findChildren<QWidget*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
            if (iface && iface->text(QAccessible::Name) == QLatin1String("Show Toolbar"))
                named << control->objectName();
        }
        QCOMPARE(named, QStringList{"chkToolbar"});
        delete options;

        for (const auto& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            qbox::platform::CommonDialog help;
            help.HelpFile = QStringLiteral(QBOX_RUNTIME_DIR "/Qbox.hlp");
            help.HelpCommand = qbox::platform::cdl::HelpFinder;
            qbox::platform::QtDialogProvider().help(help);
            QPointer<QWidget> window;
            for (QWidget* shown : QApplication::topLevelWidgets())
                if (shown->objectName() == QLatin1String("helpWindow"))
                    window = shown;
            QVERIFY(window && window->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keySequence(window->findChild<QWidget*>(QStringLiteral("helpPage")), keys);
            QTRY_VERIFY2(!window, qPrintable(keys.toString()));
        }
    }
};

QBOX_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
