/*
 * Turns mouse, keyboard and menu key input into the same two signals, and paints the text itself
 * only when there is some, leaving pictures to QLabel. The focus rectangle goes on last, over
 * either.
 */
#include "ui/options/clicklabel.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // This goes out first, wherever the button came up; clicked also needs the pointer still
    // inside, so dragging off the label before letting go cancels a left click.
    emit released(event->button());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickLabel::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse's own right button is told by its release.
    if (event->reason() == QContextMenuEvent::Keyboard)
        emit released(Qt::RightButton);
    else
        QLabel::contextMenuEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    if (text().isEmpty()) {
        QLabel::paintEvent(event);
    } else {
        // This painter has to end with its block, as a widget takes only one active painter at a
        // time and the focus rectangle opens another.
        QPainter painter(this);
        drawFrame(&painter);
        const QRect area = contentsRect();
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(area, int(alignment()),
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
    }
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
