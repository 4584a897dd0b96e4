#pragma once
// Yield points and the busy guard.

#include <QtGlobal>

namespace qbox::platform
{

// Lets pending window events run (a real processEvents call).
void DoEvents();

// While one lives, window events run under a handler that will go on afterwards: a yield
// (DoEvents) or the loop of a modal window. Deletions asked for meanwhile (deleteLater, a
// window closed that deletes itself on close) wait until the outermost one ends, so a
// handler that yielded never comes back to a deleted window: a close or Exit handled
// inside a yield of one of the window's own handlers leaves the window alive until that
// handler has returned.
class YieldScope
{
public:
    YieldScope();
    ~YieldScope();
    YieldScope(const YieldScope&) = delete;
    YieldScope& operator=(const YieldScope&) = delete;
};

// Lets pending window events run from inside a long loop, step by step: at the first
// step and then whenever `intervalMs` have passed, so the window stays as responsive as
// with a yield at every step while the loop itself runs at full speed.
class PeriodicYield
{
public:
    explicit PeriodicYield(int intervalMs = 10) : m_intervalMs(intervalMs) {}
    void operator()();

private:
    int m_intervalMs;
    qint64 m_last = -1;
};

// While a BusyGuard lives, commands that touch the card file must not start:
// they check isBusy() first and return quietly.
class BusyGuard
{
public:
    BusyGuard();
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    static bool isBusy();
};

} // namespace qbox::platform
