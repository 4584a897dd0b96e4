#include "events.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace qbox::platform
{

namespace
{
int g_busyDepth = 0; // guards nest: a command may run another under its own guard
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
