/*
 * Runs a dialog that moves toolbar buttons between a list of unused ones and a list of those on
 * the bar. The items themselves move from list to list, each carrying an index into m_all, and the
 * row order of lstCurrent is the only record of the arrangement. A command works on the selected
 * rows, then puts the selection back, brings the command buttons up to date and emits the new
 * keys, in that order. The constructor fills the lists without emitting, so the caller hears only
 * of later changes.
 */
#include "ui/main/toolbarcustomize.h"

#include "ui/controls.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using qbox::ui::makeButton;
using qbox::ui::makeLabel;

namespace
{

// Each list item carries the index of its button in design order.
constexpr int DesignIndexRole = Qt::UserRole;

// Goes by the selection rather than the current row, because a control-click can clear the
// selection and leave the row current. -1 stands for nothing selected.
int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

// In a single-selection list, making the item current also selects it, replacing the earlier
// selection.
void select(QListWidget* list, QListWidgetItem* item)
{
    list->setCurrentItem(item);
    list->scrollToItem(item);
}

// After an item leaves a list, keep a selection at the same place so the same
// command can be given again.
void selectNear(QListWidget* list, int row)
{
    // The item that followed has moved up into the same row. With the last of five taken, row 4
    // becomes min(4, 3) = 3, the new last row; an emptied list is left without a selection.
    if (list->count() > 0)
        select(list, list->item(qMin(row, list->count() - 1)));
}

QListWidget* makeList(const QString& name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setIconSize(QSize(16, 16));
    list->setUniformItemSizes(true);
    return list;
}

// The label names the list for keyboard focus and, since item views take their
// accessible name from the widget alone, for assistive tools too.
void nameBy(QListWidget* list, QLabel* label)
{
    label->setBuddy(list);
    // text() returns a copy, so the label on screen keeps its ampersand and colon.
    QString name = label->text().remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    list->setAccessibleName(name);
}

} // namespace

ToolbarCustomizeDialog::ToolbarCustomizeDialog(const QList<Button>& all, const QStringList& current,
                                               QWidget* parent)
    : QDialog(parent), m_all(all)
{
    setObjectName(QStringLiteral("ToolbarCustomizeDialog"));
    setWindowTitle(tr("Customize Toolbar"));

    auto* lblAvailable = makeLabel(QStringLiteral("lblAvailable"), tr("Available buttons:"), this);
    auto* lblCurrent = makeLabel(QStringLiteral("lblCurrent"), tr("Toolbar buttons:"), this);
    lstAvailable = makeList(QStringLiteral("lstAvailable"), this);
    lstCurrent = makeList(QStringLiteral("lstCurrent"), this);
    nameBy(lstAvailable, lblAvailable);
    nameBy(lstCurrent, lblCurrent);

    cmdAdd = makeButton(QStringLiteral("cmdAdd"), tr("&Add ->"), this);
    cmdRemove = makeButton(QStringLiteral("cmdRemove"), tr("<- &Remove"), this);
    cmdMoveUp = makeButton(QStringLiteral("cmdMoveUp"), tr("Move &Up"), this);
    cmdMoveDown = makeButton(QStringLiteral("cmdMoveDown"), tr("Move &Down"), this);
    cmdReset = makeButton(QStringLiteral("cmdReset"), tr("R&eset"), this);
    cmdClose = makeButton(QStringLiteral("cmdClose"), tr("&Close"), this);
    cmdClose->setDefault(true);

    // Wide enough for the longest tool tip beside its icon.
    int textWidth = 0;
    for (const Button& button : m_all)
        textWidth = qMax(textWidth, fontMetrics().horizontalAdvance(button.toolTip));
    // The 16 is the icon width set in makeList. A longest tip of 100 pixels comes to 156, so the
    // floor of 180 holds; one of 200 gives 256.
    const int listWidth = qMax(180, textWidth + 16 + 40);
    lstAvailable->setMinimumWidth(listWidth);
    lstCurrent->setMinimumWidth(listWidth);

    auto* transfer = new QVBoxLayout;
    transfer->addStretch();
    transfer->addWidget(cmdAdd);
    transfer->addWidget(cmdRemove);
    transfer->addStretch();

    auto* arrange = new QVBoxLayout;
    arrange->addWidget(cmdClose);
    arrange->addWidget(cmdReset);
    arrange->addSpacing(12);
    arrange->addWidget(cmdMoveUp);
    arrange->addWidget(cmdMoveDown);
    arrange->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblAvailable, 0, 0);
    grid->addWidget(lblCurrent, 0, 2);
    grid->addWidget(lstAvailable, 1, 0);
    grid->addLayout(transfer, 1, 1);
    grid->addWidget(lstCurrent, 1, 2);
    grid->addLayout(arrange, 1, 3);
    grid->setRowStretch(1, 1);

    // Without this chain, Tab would follow the order of creation and visit both lists before any
    // button.
    setTabOrder(lstAvailable, cmdAdd);
    setTabOrder(cmdAdd, cmdRemove);
    setTabOrder(cmdRemove, lstCurrent);
    setTabOrder(lstCurrent, cmdClose);
    setTabOrder(cmdClose, cmdReset);
    setTabOrder(cmdReset, cmdMoveUp);
    setTabOrder(cmdMoveUp, cmdMoveDown);

    // fill() looks up each key's design index, so an unknown key must not get through. With
    // buttons A, B, C and current keys B, X, A, B, the bar list gets B, A and the other list C.
    QStringList keys;
    QSet<QString> seen;
    const QStringList known = designKeys();
    for (const QString& key : current) {
        if (known.contains(key) && !seen.contains(key)) {
            keys.append(key);
            seen.insert(key);
        }
    }
    fill(keys);

    connect(cmdAdd, &QPushButton::clicked, this, &ToolbarCustomizeDialog::addButton);
    connect(cmdRemove, &QPushButton::clicked, this, &ToolbarCustomizeDialog::removeButton);
    connect(cmdMoveUp, &QPushButton::clicked, this, [this] { moveButton(-1); });
    connect(cmdMoveDown, &QPushButton::clicked, this, [this] { moveButton(1); });
    connect(cmdReset, &QPushButton::clicked, this, &ToolbarCustomizeDialog::resetArrangement);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(lstAvailable, &QListWidget::itemSelectionChanged, this,
            &ToolbarCustomizeDialog::updateCommands);
    connect(lstCurrent, &QListWidget::itemSelectionChanged, this,
            &ToolbarCustomizeDialog::updateCommands);
    // addButton and removeButton act on the selection, not on the item clicked, so the item is
    // selected first.
    connect(lstAvailable, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        select(lstAvailable, item);
        addButton();
    });
    connect(lstCurrent, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        select(lstCurrent, item);
        removeButton();
    });
    // Enter on a list item does what a double-click does.
    lstAvailable->installEventFilter(this);
    lstCurrent->installEventFilter(this);

    updateCommands();
}

QStringList ToolbarCustomizeDialog::arrangement() const
{
    QStringList keys;
    for (int row = 0; row < lstCurrent->count(); ++row)
        keys.append(m_all.at(lstCurrent->item(row)->data(DesignIndexRole).toInt()).key);
    return keys;
}

bool ToolbarCustomizeDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == lstAvailable || watched == lstCurrent)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const auto list = static_cast<QListWidget*>(watched);
        // The keypad's Enter carries KeypadModifier, which is masked out so that it counts as
        // plain Enter.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            selectedRow(list) >= 0) {
            if (list == lstAvailable)
                addButton();
            else
                removeButton();
            // Passed on, the key would reach the dialog and press its default button, Close. With
            // nothing selected, that is what Enter does.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ToolbarCustomizeDialog::addButton()
{
    const int from = selectedRow(lstAvailable);
    if (from < 0)
        return;
    // The button goes in below the selected one, or at the end if none is selected. As the added
    // button is then selected, repeated adds line up one after another.
    const int after = selectedRow(lstCurrent);
    // takeItem hands the item over to the caller, and insertItem gives it to the other list.
    QListWidgetItem* item = lstAvailable->takeItem(from);
    lstCurrent->insertItem(after < 0 ? lstCurrent->count() : after + 1, item);
    select(lstCurrent, item);
    selectNear(lstAvailable, from);
    updateCommands();
    emit arrangementChanged(arrangement());
}

void ToolbarCustomizeDialog::removeButton()
{
    const int from = selectedRow(lstCurrent);
    if (from < 0)
        return;
    QListWidgetItem* item = lstCurrent->takeItem(from);
    lstAvailable->insertItem(availableRowFor(item->data(DesignIndexRole).toInt()), item);
    select(lstAvailable, item);
    selectNear(lstCurrent, from);
    updateCommands();
    emit arrangementChanged(arrangement());
}

void ToolbarCustomizeDialog::moveButton(int step)
{
    const int from = selectedRow(lstCurrent);
    const int to = from + step;
    // from needs its own test: with nothing selected, a step of 1 turns -1 into row 0, which looks
    // valid.
    if (from < 0 || to < 0 || to >= lstCurrent->count())
        return;
    QListWidgetItem* item = lstCurrent->takeItem(from);
    // The target row counts after the removal. Moving B down in A, B, C leaves A, C, and inserting
    // at 2 gives A, C, B.
    lstCurrent->insertItem(to, item);
    select(lstCurrent, item);
    updateCommands();
    emit arrangementChanged(arrangement());
}

void ToolbarCustomizeDialog::resetArrangement()
{
    const int selected = selectedRow(lstCurrent);
    // Read before fill(), which deletes every item. Afterwards the bar holds all buttons in design
    // order, so the design index is also the row.
    const int designIndex =
        selected < 0 ? -1 : lstCurrent->item(selected)->data(DesignIndexRole).toInt();
    fill(designKeys());
    if (designIndex >= 0)
        select(lstCurrent, lstCurrent->item(designIndex));
    // Needed even though selection changes call it: with nothing selected, refilling signals no
    // change, yet Reset must be disabled.
    updateCommands();
    emit arrangementChanged(arrangement());
}

void ToolbarCustomizeDialog::updateCommands()
{
    const int current = selectedRow(lstCurrent);
    cmdAdd->setEnabled(selectedRow(lstAvailable) >= 0);
    cmdRemove->setEnabled(current >= 0);
    cmdMoveUp->setEnabled(current > 0);
    // In a list of three, row 0 can only go down and row 2 only up. The first test keeps -1 from
    // passing as a row above the last.
    cmdMoveDown->setEnabled(current >= 0 && current < lstCurrent->count() - 1);
    cmdReset->setEnabled(arrangement() != designKeys());
}

// The item belongs to no list until the caller adds it.
QListWidgetItem* ToolbarCustomizeDialog::makeItem(int designIndex) const
{
    const Button& button = m_all.at(designIndex);
    auto* item = new QListWidgetItem(button.icon, button.toolTip);
    item->setData(DesignIndexRole, designIndex);
    return item;
}

// Expects keys taken from designKeys() without repeats; for any other key indexOf gives -1, which
// makeItem cannot look up.
void ToolbarCustomizeDialog::fill(const QStringList& keys)
{
    lstAvailable->clear();
    lstCurrent->clear();
    const QStringList design = designKeys();
    for (int i = 0; i < m_all.size(); ++i) {
        if (!keys.contains(design.at(i)))
            lstAvailable->addItem(makeItem(i));
    }
    for (const QString& key : keys)
        lstCurrent->addItem(makeItem(design.indexOf(key)));
}

// Counts the leading items with a smaller index, which relies on the list already being in design
// order. With 0, 3 and 5 listed, 4 goes to row 2; an index above them all goes to the end.
int ToolbarCustomizeDialog::availableRowFor(int designIndex) const
{
    int row = 0;
    while (row < lstAvailable->count() &&
           lstAvailable->item(row)->data(DesignIndexRole).toInt() < designIndex)
        ++row;
    return row;
}

// Position i here is the button at i in m_all; fill() uses the two side by side.
QStringList ToolbarCustomizeDialog::designKeys() const
{
    QStringList keys;
    for (const Button& button : m_all)
        keys.append(button.key);
    return keys;
}
