#include "titlelist.h"

TitleList::TitleList(QWidget* parent) : QListWidget(parent)
{
    // All entries share the first one's size, so its width is the scroll range.
    setUniformItemSizes(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTextElideMode(Qt::ElideNone);
}

void TitleList::setHorizontalExtent(int pixels)
{
    m_extent = qMax(0, pixels);
    if (count() == 0)
        return;
    QListWidgetItem* first = item(0);
    first->setSizeHint(QSize());
    first->setSizeHint(QSize(m_extent, sizeHintForRow(0)));
}

QStringList TitleList::titles() const
{
    QStringList entries;
    entries.reserve(count());
    for (int i = 0; i < count(); ++i)
        entries << item(i)->text();
    return entries;
}
