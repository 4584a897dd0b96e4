// The title list on its own: rows, the current and the selected row, the sideways
// scroll range the program sets, and what a screen reader is told of the rows.

#include "doubles/testmain.h"
#include "ui/main/titlelist.h"

#include <QAccessible>
#include <QScrollBar>
#include <QSignalSpy>

using namespace qbox::test;

namespace
{
// Three titles in the order they are shown, so a row number in the tests is also an index into
// this list: row 1 is Banana and row 3 is one past the end.
const QStringList Fruit{"Apple", "Banana", "Cherry"};

// The list must be on screen and the row in view. visualRect answers in viewport coordinates, so
// the click goes to the viewport and not to the list widget around it.
void clickRow(TitleList& list, int row, Qt::KeyboardModifiers modifiers = {})
{
    const QRect rect = list.visualRect(list.model()->index(row, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, rect.center());
}
} // namespace

class TitleListTest : public QObject
{
    Q_OBJECT

private slots:
    void currentAndSelectedRows()
    {
        TitleList list;
        list.resize(150, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setTitles(Fruit);
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.text(1), QStringLiteral("Banana"));
        QCOMPARE(list.text(3), QString());
        QCOMPARE(list.currentRow(), -1);
        QVERIFY(!list.hasSelection());

        // The spies start after the titles are in, so they hold only what follows. Each takeFirst
        // removes the signal it checks, which is why a later size of 0 means nothing new was sent.
        QSignalSpy current(&list, &TitleList::currentRowChanged);
        QSignalSpy selected(&list, &TitleList::selectedRowChanged);
        list.setCurrentRow(1);
        QCOMPARE(list.currentRow(), 1);
        QCOMPARE(list.selectedRow(), 1);
        QCOMPARE(current.takeFirst().at(0).toInt(), 1);
        QCOMPARE(selected.takeFirst().at(0).toInt(), 1);

        // A control-click takes the selection away and leaves the row current.
        clickRow(list, 1, Qt::ControlModifier);
        QVERIFY(!list.hasSelection());
        QCOMPARE(list.selectedRow(), -1);
        QCOMPARE(list.currentRow(), 1);
        QCOMPARE(current.size(), 0);
        QCOMPARE(selected.takeFirst().at(0).toInt(), -1);

        clickRow(list, 2);
        QCOMPARE(list.currentRow(), 2);
        QCOMPARE(list.selectedRow(), 2);
        QCOMPARE(current.takeFirst().at(0).toInt(), 2);
        QCOMPARE(selected.takeFirst().at(0).toInt(), 2);

        // Row -1 is the way to have no row: it drops the current row and the selection together,
        // unlike the control-click above, which drops only the selection.
        list.setCurrentRow(-1);
        QCOMPARE(list.currentRow(), -1);
        QVERIFY(!list.hasSelection());
        QCOMPARE(current.takeFirst().at(0).toInt(), -1);

        // New rows: nothing current or selected, and no signal about it.
        list.setCurrentRow(0);
        // The calls just before leave signals in both spies. Without this emptying, the two counts
        // of 0 below could not show that setTitles is silent.
        current.clear();
        selected.clear();
        list.setTitles({"Damson"});
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.currentRow(), -1);
        QVERIFY(!list.hasSelection());
        QCOMPARE(current.size(), 0);
        QCOMPARE(selected.size(), 0);
        list.clear();
        QCOMPARE(list.count(), 0);
    }

    void scrollsAcrossTheExtentSet()
    {
        TitleList list;
        list.resize(100, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setTitles(Fruit);
        QCoreApplication::processEvents(); // the rows are laid out
        list.setHorizontalExtent(400);
        QCOMPARE(list.horizontalExtent(), 400);
        // The bar's maximum is the extent less the visible width: a viewport 98 pixels wide would
        // give 400 - 98 = 302. The check retries because the range may be updated only when events
        // run.
        QTRY_COMPARE(list.horizontalScrollBar()->maximum(), 400 - list.viewport()->width());
        // The extent belongs to the list and not to its rows, so replacing the titles must leave
        // the scroll range as it was.
        list.setTitles({"Damson", "Elder"});
        QTRY_COMPARE(list.horizontalScrollBar()->maximum(), 400 - list.viewport()->width());
        list.setHorizontalExtent(50); // narrower than the list: nothing to scroll
        QTRY_COMPARE(list.horizontalScrollBar()->maximum(), 0);
    }

    void screenReaderHearsEveryRow()
    {
        TitleList list;
        list.setAccessibleName(QStringLiteral("Card titles"));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setTitles(Fruit);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::List);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Card titles"));
        QCOMPARE(face->childCount(), 3);
        // Making a row current also selects it, so in the loop row 2 alone may report itself as
        // selected.
        list.setCurrentRow(2);
        for (int row = 0; row < 3; ++row) {
            QAccessibleInterface* entry = face->child(row);
            QVERIFY(entry);
            QCOMPARE(entry->role(), QAccessible::ListItem);
            QCOMPARE(entry->text(QAccessible::Name), Fruit[row]);
            QCOMPARE(entry->state().selected, row == 2);
            QVERIFY(!entry->state().checkable);
        }
        // The interface fetched earlier is used again on purpose: it must count the rows as they
        // are now and not as they were when it was asked for.
        list.setTitles({"Damson"});
        QCOMPARE(face->childCount(), 1);
    }
};

QBOX_TEST_MAIN(TitleListTest)
#include "tst_titlelist.moc"
