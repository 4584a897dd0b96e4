#pragma once
// Yield points and the busy guard.

namespace qbox::platform {

// Lets pending window events run (a real processEvents call).
void DoEvents();

// While a BusyGuard lives, commands that touch the card file must not start:
// they check isBusy() first and return quietly.
class BusyGuard {
public:
    BusyGuard();
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    static bool isBusy();
};

} // namespace qbox::platform
