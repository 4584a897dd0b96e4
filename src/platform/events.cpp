#include "events.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace qbox::platform {

namespace {
int g_busyDepth = 0; // guards nest: a command may run another under its own guard
}

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

BusyGuard::BusyGuard() { ++g_busyDepth; }
BusyGuard::~BusyGuard() { --g_busyDepth; }
bool BusyGuard::isBusy() { return g_busyDepth > 0; }

} // namespace qbox::platform
