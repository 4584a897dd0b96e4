#include "ui/controls.h"

#include <QKeyEvent>
#include <QPointer>

namespace qbox::ui
{

namespace
{

class EscapeCloses : public QObject
{
public:
    EscapeCloses(QWidget* control, QWidget* window) : QObject(control), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && m_window) {
            m_window->close();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void closeOnEscape(QWidget* control, QWidget* window)
{
    control->installEventFilter(new EscapeCloses(control, window));
}

} // namespace qbox::ui
