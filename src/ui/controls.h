#pragma once
// Small shared steps of every window: controls made with their name and the name a
// screen reader speaks, and finding a control again by its name.

#include <QLabel>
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

// The control of that name inside a window; nullptr when there is none.
template <class T> T* findControl(const QWidget* window, const QString& name)
{
    return window->findChild<T*>(name);
}

} // namespace qbox::ui
