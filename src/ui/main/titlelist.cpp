#include "titlelist.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

// The titles as one list of strings; rows can be selected, not edited or checked.
class TitleModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_titles.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        return m_titles.at(index.row());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    }

    QString title(int row) const { return m_titles.value(row); }
    const QStringList& titles() const { return m_titles; }
    void setTitles(const QStringList& titles)
    {
        beginResetModel();
        m_titles = titles;
        endResetModel();
    }

private:
    QStringList m_titles;
};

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

TitleList::TitleList(QWidget* parent) : QListView(parent), m_model(new TitleModel(this))
{
    setModel(m_model);
    setItemDelegate(new ExtentDelegate(this));
    setUniformItemSizes(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);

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
    return m_model->title(row);
}

void TitleList::setTitles(const QStringList& titles)
{
    m_model->setTitles(titles);
}

void TitleList::clear()
{
    setTitles({});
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

const QStringList& TitleList::titles() const
{
    return m_model->titles();
}
