#include "ui/main/titlelist.h"

#include "core/titlematch.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <vector>

// The titles as one run of characters and where each ends, so that a whole list of
// titles is made and let go in one piece however many rows it holds; rows can be
// selected, not edited or checked.
class TitleModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_ends.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if ((role != Qt::DisplayRole && role != Qt::AccessibleTextRole) ||
            !checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        QStringView shown = title(index.row());
        // A screen reader reads the title without the blanks that fill its field.
        if (role == Qt::AccessibleTextRole) {
            while (shown.endsWith(QLatin1Char(' ')))
                shown.chop(1);
        }
        return shown.toString();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    }

    QStringView title(int row) const
    {
        if (row < 0 || size_t(row) >= m_ends.size())
            return {};
        const qsizetype start = row == 0 ? 0 : m_ends[size_t(row) - 1];
        return QStringView(m_text).sliced(start, m_ends[size_t(row)] - start);
    }
    void setTitles(QString text, std::vector<qsizetype> ends)
    {
        beginResetModel();
        m_text = std::move(text);
        m_ends = std::move(ends);
        endResetModel();
    }

private:
    QString m_text;
    std::vector<qsizetype> m_ends; // row i ends at m_ends[i], the next starts there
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
    return m_model->title(row).toString();
}

QStringView TitleList::titleAt(int row) const
{
    return m_model->title(row);
}

void TitleList::setTitles(const QStringList& titles)
{
    QString text;
    std::vector<qsizetype> ends;
    ends.reserve(size_t(titles.size()));
    for (const QString& title : titles)
        ends.push_back((text += title).size());
    m_model->setTitles(std::move(text), std::move(ends));
}

void TitleList::setTitles(QString titles, qsizetype width)
{
    std::vector<qsizetype> ends(size_t(width > 0 ? titles.size() / width : 0));
    for (size_t row = 0; row < ends.size(); ++row)
        ends[row] = qsizetype(row + 1) * width;
    m_model->setTitles(std::move(titles), std::move(ends));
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

qsizetype TitleList::find(QStringView title) const
{
    return qbox::core::findTitle(count(), [this](qsizetype row) { return titleAt(int(row)); },
                                 title);
}
