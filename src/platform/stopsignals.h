#pragma once
// The signals that ask the program to end (SIGTERM, SIGHUP) as calls on the event loop.
// The signal handler itself only writes the signal's number into a pipe; a socket
// notifier on the other end makes the call, so no work happens inside the handler.

#include <functional>

namespace qbox::platform
{

// From now on SIGTERM and SIGHUP call this from the event loop, once per signal. Set
// once per program; a later call replaces the function.
void onStopSignal(std::function<void(int signal)> stop);

} // namespace qbox::platform
