// The toolbar's customize dialog, driven through its own lists and buttons.

#include "doubles/testmain.h"
#include "ui/main/toolbarcustomize.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>

namespace
{

// A plain filled icon is enough here: the tests ask only that a row's icon is not null.
QIcon swatch(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// A short design order: Open, Close, New, AddCard, Cut.
QList<ToolbarCustomizeDialog::Button> design()
{
    return {
        {QStringLiteral("Open"), QStringLiteral("Open File"), swatch(Qt::red)},
        {QStringLiteral("Close"), QStringLiteral("Close File"), swatch(Qt::green)},
        {QStringLiteral("New"), QStringLiteral("New File"), swatch(Qt::blue)},
        {QStringLiteral("AddCard"), QStringLiteral("Add Card"), swatch(Qt::cyan)},
        {QStringLiteral("Cut"), QStringLiteral("Cut Selected Text"), swatch(Qt::magenta)},
    };
}

// Taken from design() so that the expected lists follow it when a button is added there or moved.
QStringList designKeys()
{
    QStringList keys;
    for (const auto& button : design())
        keys << button.key;
    return keys;
}

// The lists show tool tips while arrangements are made of keys, so expectations are written as
// keys and translated here. An unknown key gives an empty string, which then fails the comparison
// with the row's text.
QString tipOf(const QString& key)
{
    for (const auto& button : design())
        if (button.key == key)
            return button.toolTip;
    return QString();
}

QStringList tipsOf(const QStringList& keys)
{
    QStringList tips;
    for (const QString& key : keys)
        tips << tipOf(key);
    return tips;
}

// Reads the rows from top to bottom, so a comparison with tipsOf checks the order as well as the
// content. An empty list gives an empty result.
QStringList texts(const QListWidget* list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

// Asks for the selection and not for the current row, since a list can have a current row with
// nothing selected. Returns -1 for no selection, and looks at the first item only, so it suits
// lists with one selected row.
int selectedRow(const QListWidget* list)
{
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

// The dialog on screen with its named parts looked up.
struct Harness {
    // The spy is connected once the dialog is built, so the signals it counts start from there. A
    // part that is not found stays null here, and ready() reports it.
    explicit Harness(const QStringList& current)
        : dialog(design(), current), spy(&dialog, &ToolbarCustomizeDialog::arrangementChanged)
    {
        available = dialog.findChild<QListWidget*>(QStringLiteral("lstAvailable"));
        onBar = dialog.findChild<QListWidget*>(QStringLiteral("lstCurrent"));
        add = button("cmdAdd");
        remove = button("cmdRemove");
        up = button("cmdMoveUp");
        down = button("cmdMoveDown");
        reset = button("cmdReset");
        close = button("cmdClose");
        dialog.show();
    }

    QPushButton* button(const char* name)
    {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Call this before touching any part. The pointers are tested first, so a missing widget fails
    // the test instead of crashing it, and the wait for exposure makes sure the rows have places
    // that can be clicked.
    bool ready()
    {
        return available && onBar && add && remove && up && down && reset && close &&
               QTest::qWaitForWindowExposed(&dialog);
    }

    // The row must exist, as item() gives null outside the list. The rectangle is in viewport
    // coordinates, hence the click on the viewport.
    static void clickRow(QListWidget* list, int row)
    {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    static void doubleClickRow(QListWidget* list, int row)
    {
        // Measured once, before the first click, so all the events land on the same point even if
        // the list changes its rows in between.
        const QRect rect = list->visualItemRect(list->item(row));
        // A real double-click: press and release, then the double-click and its release.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The last arrangementChanged matches the dialog's arrangement and the expected one.
    bool announced(const QStringList& expected, int count)
    {
        // The spy is never emptied, so count is the total since the harness was made and not since
        // the last call. It must be at least 1, because last() needs a recorded signal; tests that
        // expect silence read spy.count() themselves.
        if (spy.count() != count || dialog.arrangement() != expected)
            return false;
        return spy.last().at(0).toStringList() == expected;
    }

    // Members are built in the order they are declared, so the dialog has to stand before the spy
    // that connects to it. The widgets below belong to the dialog and are not deleted here.
    ToolbarCustomizeDialog dialog;
    QSignalSpy spy;
    QListWidget* available = nullptr;
    QListWidget* onBar = nullptr;
    QPushButton* add = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* close = nullptr;
};

} // namespace

// Each test builds its own Harness, checks ready(), and then works the widgets as a user would.
// After a change, announced() ties the signal to the dialog's state, and texts() and selectedRow()
// check what the lists show.
class TestToolbarCustomize : public QObject
{
    Q_OBJECT
private slots:
    void listsStartFromTheGivenArrangement_data();
    void listsStartFromTheGivenArrangement();
    void labelsNameTheirLists();
    void addInsertsAfterTheSelectedBarButton_data();
    void addInsertsAfterTheSelectedBarButton();
    void addingEverythingEmptiesTheAvailableList();
    void removeReturnsButtonsInDesignOrder();
    void moveUpAndDownStopAtTheEnds();
    void resetRestoresTheDesignArrangement();
    void doubleClickAndEnterAddAndRemove();
    void accessKeysRunTheCommands();
    void closeAcceptsWithoutAChange();
};

void TestToolbarCustomize::listsStartFromTheGivenArrangement_data()
{
    // The available column is what the bar leaves over, in design order whatever the order on the
    // bar: with Cut and Open on the bar it is Close, New, AddCard.
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QStringList>("onBar");
    QTest::addColumn<QStringList>("available");

    QTest::newRow("own order") << QStringList{"Cut", "Open"} << QStringList{"Cut", "Open"}
                               << QStringList{"Close", "New", "AddCard"};
    // Keys are matched with their case, so "open" is as unknown as "Bogus" or the empty key, and
    // Open stays among the available buttons.
    QTest::newRow("unknown keys ignored")
        << QStringList{"Bogus", "New", "", "open"} << QStringList{"New"}
        << QStringList{"Open", "Close", "AddCard", "Cut"};
    // The first place of a repeated key counts: New, Open, New, Open, New comes down to New, Open.
    QTest::newRow("repeats dropped")
        << QStringList{"New", "Open", "New", "Open", "New"} << QStringList{"New", "Open"}
        << QStringList{"Close", "AddCard", "Cut"};
    QTest::newRow("empty bar") << QStringList{} << QStringList{} << designKeys();
    QTest::newRow("design") << designKeys() << designKeys() << QStringList{};
}

void TestToolbarCustomize::listsStartFromTheGivenArrangement()
{
    QFETCH(QStringList, current);
    QFETCH(QStringList, onBar);
    QFETCH(QStringList, available);

    Harness h(current);
    QVERIFY(h.ready());
    QCOMPARE(h.dialog.windowTitle(), QStringLiteral("Customize Toolbar"));
    QCOMPARE(h.dialog.arrangement(), onBar);
    QCOMPARE(texts(h.onBar), tipsOf(onBar));
    QCOMPARE(texts(h.available), tipsOf(available));
    for (const QListWidget* list : {h.onBar, h.available})
        for (int row = 0; row < list->count(); ++row)
            QVERIFY(!list->item(row)->icon().isNull());

    // Nothing is selected yet, so only Reset (when off design) and Close can run.
    QVERIFY(!h.add->isEnabled());
    QVERIFY(!h.remove->isEnabled());
    QVERIFY(!h.up->isEnabled());
    QVERIFY(!h.down->isEnabled());
    // Reset depends on the order too: a bar is off design when a button is missing or merely out
    // of place. Of the five data rows, only "design" finds it disabled.
    QCOMPARE(h.reset->isEnabled(), onBar != designKeys());
    QVERIFY(h.close->isEnabled());
    QCOMPARE(h.spy.count(), 0);
}

void TestToolbarCustomize::labelsNameTheirLists()
{
    Harness h({"Open"});
    QVERIFY(h.ready());
    const auto* lblAvailable = h.dialog.findChild<QLabel*>(QStringLiteral("lblAvailable"));
    const auto* lblCurrent = h.dialog.findChild<QLabel*>(QStringLiteral("lblCurrent"));
    QVERIFY(lblAvailable && lblCurrent);
    QCOMPARE(lblAvailable->text(), QStringLiteral("Available buttons:"));
    QCOMPARE(lblCurrent->text(), QStringLiteral("Toolbar buttons:"));
    // The buddy ties each label to its list. The accessible name checked below is the label's text
    // without the colon.
    QCOMPARE(lblAvailable->buddy(), h.available);
    QCOMPARE(lblCurrent->buddy(), h.onBar);

    const struct {
        QListWidget* list;
        const char* name;
    } cases[] = {{h.available, "Available buttons"}, {h.onBar, "Toolbar buttons"}};
    for (const auto& c : cases) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.list);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QString::fromLatin1(c.name));
    }
}

void TestToolbarCustomize::addInsertsAfterTheSelectedBarButton_data()
{
    // A new button goes in at barRow + 1: with Cut, Close on the bar and row 0 selected, New lands
    // in row 1 and Close moves to row 2. With no selection it goes to the end, the same place as
    // after the last row.
    QTest::addColumn<int>("barRow"); // -1: nothing selected on the bar
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("expectedRow");

    QTest::newRow("no selection: at the end") << -1 << QStringList{"Cut", "Close", "New"} << 2;
    QTest::newRow("after the first") << 0 << QStringList{"Cut", "New", "Close"} << 1;
    QTest::newRow("after the last") << 1 << QStringList{"Cut", "Close", "New"} << 2;
}

void TestToolbarCustomize::addInsertsAfterTheSelectedBarButton()
{
    QFETCH(int, barRow);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedRow);

    Harness h({"Cut", "Close"});
    QVERIFY(h.ready());
    QCOMPARE(texts(h.available), tipsOf({"Open", "New", "AddCard"}));
    // The bar row is clicked first, and the click in the available list must leave that selection
    // alone, since Add reads both: what to add from one list and where to put it from the other.
    if (barRow >= 0)
        Harness::clickRow(h.onBar, barRow);
    Harness::clickRow(h.available, 1); // New
    QVERIFY(h.add->isEnabled());
    QTest::mouseClick(h.add, Qt::LeftButton);

    QVERIFY(h.announced(expected, 1));
    QCOMPARE(texts(h.onBar), tipsOf(expected));
    QCOMPARE(texts(h.available), tipsOf({"Open", "AddCard"}));
    // The new button is selected on the bar; the available list selects the next one.
    QCOMPARE(selectedRow(h.onBar), expectedRow);
    // The row number stays while the button under it changes: with New gone from Open, New,
    // AddCard, row 1 is AddCard.
    QCOMPARE(selectedRow(h.available), 1);
    QVERIFY(h.remove->isEnabled());
}

void TestToolbarCustomize::addingEverythingEmptiesTheAvailableList()
{
    Harness h({"New"});
    QVERIFY(h.ready());
    Harness::clickRow(h.available, 3); // Cut, the last: the selection falls back to AddCard
    QTest::mouseClick(h.add, Qt::LeftButton);
    QVERIFY(h.announced({"New", "Cut"}, 1));
    // Cut was row 3 of Open, Close, AddCard, Cut. There is no row 3 any more, so the selection
    // steps back to row 2.
    QCOMPARE(selectedRow(h.available), 2);

    // No row is clicked between these steps. Add takes the last available button each time and
    // puts it after the one added before, so AddCard, Close and Open arrive in reverse design
    // order.
    const QStringList expected[] = {
        {"New", "Cut", "AddCard"},
        {"New", "Cut", "AddCard", "Close"},
        {"New", "Cut", "AddCard", "Close", "Open"},
    };
    int count = 1;
    for (const QStringList& arrangement : expected) {
        QVERIFY(h.add->isEnabled());
        QTest::mouseClick(h.add, Qt::LeftButton);
        // Raising count inside the check is fine here because QVERIFY2 evaluates its condition
        // once. A retrying macro would raise it on every try.
        QVERIFY2(h.announced(arrangement, ++count), qPrintable(h.dialog.arrangement().join(',')));
    }
    QCOMPARE(h.available->count(), 0);
    QVERIFY(!h.add->isEnabled());
    // Clicking the disabled button changes nothing.
    QTest::mouseClick(h.add, Qt::LeftButton);
    QCOMPARE(h.spy.count(), count);
}

void TestToolbarCustomize::removeReturnsButtonsInDesignOrder()
{
    Harness h({"Cut", "New", "Open"});
    QVERIFY(h.ready());
    // The bar holds Cut, New, Open, which is not design order, so the checks below can tell a
    // return to the design place from a return in bar order or at the end.
    QCOMPARE(texts(h.available), tipsOf({"Close", "AddCard"}));

    Harness::clickRow(h.onBar, 1); // New
    QTest::mouseClick(h.remove, Qt::LeftButton);
    QVERIFY(h.announced({"Cut", "Open"}, 1));
    QCOMPARE(texts(h.available), tipsOf({"Close", "New", "AddCard"}));
    // The button that came back is selected, here New between Close and AddCard, so Add could put
    // it back at once.
    QCOMPARE(selectedRow(h.available), 1);
    QCOMPARE(selectedRow(h.onBar), 1); // Open moved up into the removed one's place

    // Open is the last row on the bar, so this time the selection falls back to row 0, Cut. Open
    // itself returns to the top of the available list.
    QTest::mouseClick(h.remove, Qt::LeftButton);
    QVERIFY(h.announced({"Cut"}, 2));
    QCOMPARE(texts(h.available), tipsOf({"Open", "Close", "New", "AddCard"}));
    QCOMPARE(selectedRow(h.available), 0);
    QCOMPARE(selectedRow(h.onBar), 0);

    QTest::mouseClick(h.remove, Qt::LeftButton);
    QVERIFY(h.announced({}, 3));
    QCOMPARE(texts(h.available), tipsOf(designKeys()));
    QVERIFY(!h.remove->isEnabled());
    QVERIFY(!h.up->isEnabled());
    QVERIFY(!h.down->isEnabled());
    // Cut came back selected, which gives Add something to work on although the bar is empty.
    QVERIFY(h.add->isEnabled());
}

void TestToolbarCustomize::moveUpAndDownStopAtTheEnds()
{
    Harness h({"Open", "Close", "New"});
    QVERIFY(h.ready());

    Harness::clickRow(h.onBar, 0);
    QVERIFY(!h.up->isEnabled());
    QVERIFY(h.down->isEnabled());

    // The selection travels with the button, so repeated clicks carry the same one along: Open
    // goes from row 0 to row 1 and then to row 2, where Down is disabled.
    QTest::mouseClick(h.down, Qt::LeftButton);
    QVERIFY(h.announced({"Close", "Open", "New"}, 1));
    QCOMPARE(selectedRow(h.onBar), 1);
    QVERIFY(h.up->isEnabled());
    QVERIFY(h.down->isEnabled());

    QTest::mouseClick(h.down, Qt::LeftButton);
    QVERIFY(h.announced({"Close", "New", "Open"}, 2));
    QCOMPARE(selectedRow(h.onBar), 2);
    QVERIFY(h.up->isEnabled());
    QVERIFY(!h.down->isEnabled());
    // Down is disabled by now, so this click must neither move Open nor send a third signal.
    QTest::mouseClick(h.down, Qt::LeftButton);
    QCOMPARE(h.spy.count(), 2);

    // Every single step is announced, so two clicks bring the total from 2 to 4.
    QTest::mouseClick(h.up, Qt::LeftButton);
    QTest::mouseClick(h.up, Qt::LeftButton);
    QVERIFY(h.announced({"Open", "Close", "New"}, 4));
    QCOMPARE(selectedRow(h.onBar), 0);
    QVERIFY(!h.up->isEnabled());
    QCOMPARE(texts(h.onBar), tipsOf({"Open", "Close", "New"}));

    // A bar of one button cannot be reordered.
    Harness single({"Cut"});
    QVERIFY(single.ready());
    Harness::clickRow(single.onBar, 0);
    QVERIFY(single.remove->isEnabled());
    QVERIFY(!single.up->isEnabled());
    QVERIFY(!single.down->isEnabled());
}

void TestToolbarCustomize::resetRestoresTheDesignArrangement()
{
    Harness h({"Cut", "Open"});
    QVERIFY(h.ready());
    QVERIFY(h.reset->isEnabled());
    Harness::clickRow(h.onBar, 0); // Cut stays selected through the reset
    QTest::mouseClick(h.reset, Qt::LeftButton);
    QVERIFY(h.announced(designKeys(), 1));
    QCOMPARE(texts(h.onBar), tipsOf(designKeys()));
    QCOMPARE(h.available->count(), 0);
    // The selection follows the button and not the row: Cut was in row 0 before the reset and is
    // in row 4 of the design.
    QCOMPARE(selectedRow(h.onBar), 4);
    QVERIFY(!h.reset->isEnabled());

    // Reset follows the arrangement, not the history: off design and back again.
    QTest::mouseClick(h.remove, Qt::LeftButton);
    QVERIFY(h.announced({"Open", "Close", "New", "AddCard"}, 2));
    QVERIFY(h.reset->isEnabled());
    QTest::mouseClick(h.add, Qt::LeftButton); // after AddCard, now selected: the end again
    QVERIFY(h.announced(designKeys(), 3));
    QVERIFY(!h.reset->isEnabled());
}

void TestToolbarCustomize::doubleClickAndEnterAddAndRemove()
{
    Harness h({"Open"});
    QVERIFY(h.ready());

    // The available list is Close, New, AddCard, Cut. Nothing is selected on the bar, so AddCard
    // goes in at the end.
    Harness::doubleClickRow(h.available, 2); // AddCard
    QVERIFY(h.announced({"Open", "AddCard"}, 1));
    Harness::doubleClickRow(h.onBar, 0);
    QVERIFY(h.announced({"AddCard"}, 2));
    QCOMPARE(texts(h.available), tipsOf({"Open", "Close", "New", "Cut"}));

    h.available->setFocus();
    // Open is back, so the list is now Open, Close, New, Cut. The bar has AddCard selected since
    // the removal, and Cut goes in after it and takes the selection.
    Harness::clickRow(h.available, 3); // Cut
    QTest::keyClick(h.available, Qt::Key_Return);
    QVERIFY(h.announced({"AddCard", "Cut"}, 3));
    h.onBar->setFocus();
    // The keypad's Enter is a different key code from Return, so both are tried. Cut is still
    // selected from being added, and this takes it off again.
    QTest::keyClick(h.onBar, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(h.announced({"AddCard"}, 4));
    // Enter went to the list, not to the dialog's default button.
    QVERIFY(h.dialog.isVisible());
}

void TestToolbarCustomize::accessKeysRunTheCommands()
{
    Harness h({"Open", "Close"});
    QVERIFY(h.ready());
    // Access keys are shortcuts, and Qt delivers them only to the active window, so being exposed
    // is not enough here.
    QApplication::setActiveWindow(&h.dialog);
    QVERIFY(QTest::qWaitForWindowActive(&h.dialog));
    Harness::clickRow(h.available, 0); // New
    Harness::clickRow(h.onBar, 0);     // Open

    // Each step starts from the result of the one before, with New selected all along: A adds it
    // after Open, D moves it down, U moves it back up and R removes it. E then restores the whole
    // design.
    const struct {
        Qt::Key key;
        QStringList expected;
    } steps[] = {
        {Qt::Key_A, {"Open", "New", "Close"}},
        {Qt::Key_D, {"Open", "Close", "New"}},
        {Qt::Key_U, {"Open", "New", "Close"}},
        {Qt::Key_R, {"Open", "Close"}},
        {Qt::Key_E, designKeys()},
    };
    int count = 0;
    for (const auto& step : steps) {
        QTest::keyClick(&h.dialog, step.key, Qt::AltModifier);
        // Raised before the check, because QTRY_VERIFY2 evaluates its condition again and again
        // while it waits.
        ++count;
        // An access key clicks its button with a short animation.
        const QString key(QChar(step.key));
        QTRY_VERIFY2(h.announced(step.expected, count),
                     qPrintable(key + ": " + h.dialog.arrangement().join(',')));
    }
    // Close is clicked by its access key in the same delayed way, so the dialog may still be
    // visible right after the key press.
    QTest::keyClick(&h.dialog, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!h.dialog.isVisible());
    QCOMPARE(h.dialog.result(), int(QDialog::Accepted));
}

void TestToolbarCustomize::closeAcceptsWithoutAChange()
{
    Harness h({"Cut", "Open"});
    QVERIFY(h.ready());
    // Close is no cancel: it ends with Accepted even when nothing was changed, and the order given
    // at the start is left as it was, with no signal sent.
    QTest::mouseClick(h.close, Qt::LeftButton);
    QVERIFY(!h.dialog.isVisible());
    QCOMPARE(h.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(h.dialog.arrangement(), (QStringList{"Cut", "Open"}));
    QCOMPARE(h.spy.count(), 0);
}

QBOX_TEST_MAIN(TestToolbarCustomize)
#include "tst_toolbarcustomize.moc"
