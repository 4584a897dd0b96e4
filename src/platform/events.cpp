#include "platform/events.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QPointer>

#include <utility>

namespace qbox::platform
{

namespace
{
int g_busyDepth = 0; // guards nest: a command may run another under its own guard
int g_yieldDepth = 0;

// Sees every deferred deletion of the program; while a yield runs it keeps them back.
class DeletionHold : public QObject
{
public:
    using QObject::QObject;

    static DeletionHold* instance()
    {
        static QPointer<DeletionHold> hold;
        if (!hold && QCoreApplication::instance()) {
            hold = new DeletionHold(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(hold);
        }
        return hold;
    }

    // Asks again for the deletions kept back; they run once control is back where the
    // outermost yield was called from, as a deletion asked for there would.
    void release()
    {
        for (const QPointer<QObject>& object : std::exchange(m_held, {}))
            if (object)
                QCoreApplication::postEvent(object, new QDeferredDeleteEvent);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::DeferredDelete || g_yieldDepth == 0)
            return false;
        if (!m_held.contains(watched))
            m_held.append(watched);
        return true;
    }

private:
    QList<QPointer<QObject>> m_held;
};
} // namespace

YieldScope::YieldScope()
{
    DeletionHold::instance();
    ++g_yieldDepth;
}

YieldScope::~YieldScope()
{
    if (--g_yieldDepth == 0)
        if (DeletionHold* hold = DeletionHold::instance())
            hold->release();
}

void PeriodicYield::operator()()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    const qint64 now = clock.elapsed();
    if (m_last >= 0 && now - m_last < m_intervalMs)
        return;
    DoEvents();
    m_last = clock.elapsed();
}

void DoEvents()
{
    const YieldScope yielding;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

BusyGuard::BusyGuard()
{
    ++g_busyDepth;
}
BusyGuard::~BusyGuard()
{
    --g_busyDepth;
}
bool BusyGuard::isBusy()
{
    return g_busyDepth > 0;
}

} // namespace qbox::platform
