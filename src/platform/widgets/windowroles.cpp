#include "platform/widgets/windowroles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace qbox::platform
{

namespace
{

// Asked for each class of an object, from its own up to QObject, before Qt's own
// factory is asked for the same class: answering only for the plain classes leaves
// every widget Qt knows better (text boxes, dialogs, main windows) to Qt.
QAccessibleInterface* windowInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QWidget") && className != QLatin1String("QFrame"))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow())
        return nullptr;
    switch (widget->windowType()) {
    case Qt::Dialog:
    case Qt::Sheet:
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    case Qt::Window:
    case Qt::Tool:
    case Qt::SplashScreen:
        return new QAccessibleWidget(widget, QAccessible::Window);
    default: // pop-ups, tool tips, the window effect's overlay: no window a person uses
        return nullptr;
    }
}

} // namespace

void installWindowRoles()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(windowInterface);
}

} // namespace qbox::platform
