#pragma once
// Counts the events of one type that reach an object, for tests that ask how often a
// window was shown or hidden.

#include <QEvent>
#include <QObject>

namespace qbox::test
{

class EventCounter : public QObject
{
public:
    EventCounter(QObject* watched, QEvent::Type type) : m_type(type)
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == m_type;
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace qbox::test
