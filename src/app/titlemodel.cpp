/*
 * Serves titles as slices of one string, cut at stored end positions. Both setTitles() overloads
 * and clear() prepare new text and ends and pass them to replace(), which swaps the two within one
 * model reset so that views do not see them out of step.
 */
#include "app/titlemodel.h"

#include "core/titlematch.h"

namespace qbox
{

int TitleModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a title, and titles have no children.
    return parent.isValid() ? 0 : count();
}

QVariant TitleModel::data(const QModelIndex& index, int role) const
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

Qt::ItemFlags TitleModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QStringView TitleModel::title(int row) const
{
    if (row < 0 || size_t(row) >= m_ends.size())
        return {};
    // With ends 3, 3 and 8, row 1 is empty and row 2 covers characters 3 to 7.
    const qsizetype start = row == 0 ? 0 : m_ends[size_t(row) - 1];
    return QStringView(m_text).sliced(start, m_ends[size_t(row)] - start);
}

qsizetype TitleModel::find(QStringView title) const
{
    return core::findTitle(count(), [this](qsizetype row) { return this->title(int(row)); },
                           title);
}

void TitleModel::setTitles(const QStringList& titles)
{
    QString text;
    std::vector<qsizetype> ends;
    ends.reserve(size_t(titles.size()));
    for (const QString& title : titles)
        ends.push_back((text += title).size());
    replace(std::move(text), std::move(ends));
}

void TitleModel::setTitles(QString titles, qsizetype width)
{
    // Only whole titles become rows: 100 characters at width 30 give 3 rows, and the last 10
    // belong to none. A width of zero or less gives no rows.
    std::vector<qsizetype> ends(size_t(width > 0 ? titles.size() / width : 0));
    for (size_t row = 0; row < ends.size(); ++row)
        ends[row] = qsizetype(row + 1) * width;
    replace(std::move(titles), std::move(ends));
}

void TitleModel::clear()
{
    replace({}, {});
}

void TitleModel::replace(QString text, std::vector<qsizetype> ends)
{
    beginResetModel();
    m_text = std::move(text);
    m_ends = std::move(ends);
    endResetModel();
}

} // namespace qbox
