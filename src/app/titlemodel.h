#pragma once
// The titles of the open card file, one row per record in record order, as the title list
// shows them: one run of characters holding every title and where each ends, so that a
// whole file of titles is made and let go in one piece however many rows it holds. Rows
// can be selected, not edited or checked. The card session keeps it and fills it from
// its file; every title list shows it.

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

namespace qbox
{

class TitleModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int count() const { return int(m_ends.size()); }
    // The title as listed, valid until the rows are replaced; empty outside the rows.
    QStringView title(int row) const;
    // The first row whose title equals this one, letter case disregarded; -1 for none.
    qsizetype find(QStringView title) const;

    // Replaces every row.
    void setTitles(const QStringList& titles);
    // The same with titles of `width` characters each, one after another.
    void setTitles(QString titles, qsizetype width);
    void clear();

private:
    void replace(QString text, std::vector<qsizetype> ends);

    QString m_text;
    std::vector<qsizetype> m_ends; // row i ends at m_ends[i], the next starts there
};

} // namespace qbox
