#pragma once
// The title list: a list box whose sideways scroll range is set by the program
// (to fit the widest title) rather than measured from the entries.

#include <QListWidget>

class TitleList : public QListWidget
{
    Q_OBJECT
public:
    explicit TitleList(QWidget* parent = nullptr);

    // The width in pixels the entries can be scrolled across. Set again after the
    // entries are replaced.
    void setHorizontalExtent(int pixels);
    int horizontalExtent() const { return m_extent; }
    QStringList titles() const; // the entries in order

private:
    int m_extent = 0;
};
