#pragma once
// A label or picture that reacts to the mouse, with the pointing hand over it: a left
// click is clicked(), every release is released() with its button. Space or Enter click
// it when it has the focus, and the menu key releases the right button, so keyboard
// users reach it as well. A text too long for the
// label is shortened in the middle on screen; text() stays whole.

#include <QLabel>

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();
    void released(Qt::MouseButton button);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
