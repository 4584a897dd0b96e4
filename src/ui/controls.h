#pragma once
// Small shared steps of every window: controls made with their name and the name a
// screen reader speaks, and finding a control again by its name.

#include "platform/vbconv.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace qbox::ui
{

// A control of type T named `name` (its objectName) that a screen reader calls
// `accessibleName`.
template <class T, class... Args>
T* makeControl(const QString& name, const QString& accessibleName, QWidget* parent, Args&&... args)
{
    auto* control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    if (!accessibleName.isEmpty())
        control->setAccessibleName(accessibleName);
    return control;
}

// A button or label with its caption; access keys stay in the caption, and the caption
// is what a screen reader speaks.
inline QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent)
{
    return makeControl<QPushButton>(name, QString(), parent, caption);
}
inline QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent)
{
    return makeControl<QLabel>(name, QString(), parent, caption);
}

// A check box with its caption (access key included) and, where it has no caption of its
// own, the name a screen reader speaks. Whichever way it is changed, by the mouse, the
// keyboard or assistive technology (the Toggle and Press actions a screen reader offers),
// it is changed as a click changes it: its clicked handlers run.
QCheckBox* makeCheckBox(const QString& name, const QString& caption, QWidget* parent,
                        const QString& accessibleName = QString());

// The one window of its kind (a modeless window shown once), while it is open.
template <class Window> QPointer<Window>& soleWindow()
{
    static QPointer<Window> window;
    return window;
}

// Brings the open window of this kind forward, or first the one `make` makes and loads
// when none is open.
template <class Window, class Make> Window* showSoleWindow(Make&& make)
{
    QPointer<Window>& window = soleWindow<Window>();
    if (!window)
        window = make();
    window->show();
    window->raise();
    window->activateWindow();
    return window.data();
}

// A place and size given in twips, in pixels.
inline QRect twipsRect(int left, int top, int width, int height)
{
    using qbox::platform::twipsToPixels;
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Places a control by its design place and size in twips; it grows to show its contents
// whole where the desktop's font needs more room than the design's. A size left out is
// the control's own.
void place(QWidget* control, int left, int top, int width = 0, int height = 0);

// One of the pictures we drew (an SVG among the resources) shown at its place and size.
inline QLabel* makePicture(const QString& name, const QString& accessibleName,
                           const QString& resource, const QRect& geometry, QWidget* parent)
{
    auto* picture = makeControl<QLabel>(name, accessibleName, parent);
    picture->setGeometry(geometry);
    picture->setPixmap(QIcon(resource).pixmap(geometry.size()));
    return picture;
}

// A window of fixed size with a title bar and a close box, but no minimise or maximise
// box, at its place; the size is that of its client area.
inline void setFixedBorder(QWidget& window, const QRect& place)
{
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(place.size());
    window.move(place.topLeft());
}

// Escape pressed in the control closes the window.
void closeOnEscape(QWidget* control, QWidget* window);

// The control of that name inside a window; nullptr when there is none.
template <class T> T* findControl(const QWidget* window, const QString& name)
{
    return window->findChild<T*>(name);
}

} // namespace qbox::ui
