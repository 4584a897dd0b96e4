#pragma once
// The title list: one row per card title over one run of characters holding every title
// (no object or string per row, so a full file of titles loads at once, and an
// accessibility client walking the rows is answered from the characters themselves). Its sideways scroll range is set by
// the program (to fit the widest title) rather than measured from the rows.

#include <QListView>

namespace qbox
{
class TitleModel;
}

class TitleList : public QListView
{
    Q_OBJECT
public:
    // The list shows rows of its own until it is given the rows to show.
    explicit TitleList(QWidget* parent = nullptr);
    void setTitleModel(qbox::TitleModel* model);

    int count() const;
    QString text(int row) const; // the title as listed; empty outside the rows
    // The same, valid until the rows are replaced.
    QStringView titleAt(int row) const;
    // The first row whose title equals this one, letter case disregarded; -1 for none.
    qsizetype find(QStringView title) const;
    // Replaces every row; nothing is current or selected afterwards, and no signal fires.
    void setTitles(const QStringList& titles);
    // The same with titles of `width` characters each, one after another.
    void setTitles(QString titles, qsizetype width);
    void clear();

    // The current row (where the keyboard is) and the selected one can differ: a
    // control-click takes the selection away and leaves the current row. -1 for none.
    int currentRow() const;
    void setCurrentRow(int row); // makes the row current and the one selected
    int selectedRow() const;
    bool hasSelection() const; // a row is selected, not merely current

    // The width in pixels the rows can be scrolled across. Set again after the rows
    // are replaced.
    void setHorizontalExtent(int pixels);
    int horizontalExtent() const { return m_extent; }

signals:
    void currentRowChanged(int row);
    void selectedRowChanged(int row);

private:
    void followSelection();

    qbox::TitleModel* m_model;
    int m_extent = 0;
};
