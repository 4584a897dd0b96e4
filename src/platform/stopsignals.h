#pragma once
// The signals that ask the program to end (SIGTERM, SIGHUP) as calls on the event loop.
// The signal handler itself only notes the request and writes the signal's number into
// a pipe; a socket notifier on the other end makes the call, so no work happens inside
// the handler.

#include <functional>

namespace qbox::platform
{

// From now on SIGTERM and SIGHUP call this from the event loop, once per signal. Set
// once per program; a later call replaces the function.
void onStopSignal(std::function<void(int signal)> stop);

// True from the moment a stop signal arrives, before the event loop has seen it: a long
// loop that waits on a device without letting window events run looks here, and ends at
// its next step as its own cancel ends it. Message and input boxes, and the common
// dialogs, come back at once with the answer Escape gives.
bool stopRequested();
// Forgets a stop request (tests that raise a signal and go on).
void forgetStopRequestForTesting();

} // namespace qbox::platform
