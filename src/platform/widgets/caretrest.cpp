/*
 * Sets the application-wide cursor flash time to 0 after ten seconds without input and puts it
 * back at the next key, click or input method event. One object owned by the application does
 * both, with a timer and an event filter.
 */
#include "platform/widgets/caretrest.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace qbox::platform
{

namespace
{

// As long as the desktop's text boxes blink before they rest.
constexpr int BlinkingMs = 10000;

class CaretRest : public QObject
{
public:
    explicit CaretRest(QObject* parent) : QObject(parent), m_flashTime(QApplication::cursorFlashTime())
    {
        m_rest.setSingleShot(true);
        m_rest.setInterval(BlinkingMs);
        connect(&m_rest, &QTimer::timeout, this, [] { QApplication::setCursorFlashTime(0); });
        m_rest.start();
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::InputMethod:
            // An inactive timer means the caret is at rest. If the desktop's own flash time is not
            // above 0, there is no blinking to restore.
            if (!m_rest.isActive() && m_flashTime > 0)
                QApplication::setCursorFlashTime(m_flashTime);
            m_rest.start();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const int m_flashTime; // the desktop's
    QTimer m_rest;
};

} // namespace

void restCaretWhenIdle()
{
    static bool resting = false;
    // Without an application the flag stays false, so a later call can still take effect.
    if (resting || !QCoreApplication::instance())
        return;
    resting = true;
    new CaretRest(QCoreApplication::instance());
}

} // namespace qbox::platform
