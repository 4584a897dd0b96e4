/*
 * Shows the rows of a title model in a single-selection list and reports row changes as signals.
 * The list starts with a model of its own and can be switched to one from outside; reads, fills
 * and searches go to whichever is set. The signals hang on the view's selection model, which
 * changes with the title model, so they are connected again after each switch.
 */
#include "ui/main/titlelist.h"

#include "app/titlemodel.h"

#include <QStyledItemDelegate>


namespace
{
// Every row is as wide as the extent the program set, so that width is the range the
// list scrolls across; the height is the style's.
class ExtentDelegate : public QStyledItemDelegate
{
public:
    explicit ExtentDelegate(TitleList* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {m_list->horizontalExtent(), QStyledItemDelegate::sizeHint(option, index).height()};
    }

private:
    const TitleList* m_list;
};
} // namespace

TitleList::TitleList(QWidget* parent) : QListView(parent), m_model(new qbox::TitleModel(this))
{
    setModel(m_model);
    followSelection();
    setItemDelegate(new ExtentDelegate(this));
    // The view may measure one row for all, which holds because the delegate gives every row the
    // same width.
    setUniformItemSizes(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
}

void TitleList::setTitleModel(qbox::TitleModel* model)
{
    // Only a model parented to this list is deleted here; one from outside stays with its owner.
    if (m_model->parent() == this)
        m_model->deleteLater();
    m_model = model;
    // Qt's setModel makes a new selection model but leaves the old one undeleted, so it is fetched
    // before the switch and deleted after.
    QItemSelectionModel* old = selectionModel();
    setModel(model);
    delete old;
    followSelection();
}

void TitleList::followSelection()
{
    // Current row and selection are separate in Qt: clearing the selection can leave the current
    // row in place, hence two signals.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit selectedRowChanged(selectedRow()); });
}

int TitleList::count() const
{
    return m_model->rowCount();
}

QString TitleList::text(int row) const
{
    return m_model->title(row).toString();
}

QStringView TitleList::titleAt(int row) const
{
    return m_model->title(row);
}

void TitleList::setTitles(const QStringList& titles)
{
    m_model->setTitles(titles);
}

void TitleList::setTitles(QString titles, qsizetype width)
{
    m_model->setTitles(std::move(titles), width);
}

void TitleList::clear()
{
    m_model->clear();
}

int TitleList::currentRow() const
{
    return currentIndex().row();
}

void TitleList::setCurrentRow(int row)
{
    selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
}

int TitleList::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Single selection makes the first index the only one; -1 stands for none.
    return selected.isEmpty() ? -1 : selected.first().row();
}

bool TitleList::hasSelection() const
{
    return selectionModel()->hasSelection();
}

void TitleList::setHorizontalExtent(int pixels)
{
    pixels = qMax(0, pixels);
    if (pixels == m_extent)
        return; // laying out every row again would change nothing
    m_extent = pixels;
    scheduleDelayedItemsLayout(); // the rows take the new width
}

qsizetype TitleList::find(QStringView title) const
{
    return m_model->find(title);
}
