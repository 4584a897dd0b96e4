/*
 * Passes SIGTERM and SIGHUP from the signal handler to one stored function by way of a socket
 * pair. The handler and the notifier's slot share only that pair, while a separate flag answers
 * stopRequested() without the event loop. Once set, the flag stays so until
 * forgetStopRequestForTesting().
 */
#include "platform/stopsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace qbox::platform
{

namespace
{

int g_pipe[2] = {-1, -1}; // written by the handler, read on the event loop
volatile std::sig_atomic_t g_stopRequested = 0;

std::function<void(int)>& stopFunction()
{
    static std::function<void(int)> stop;
    return stop;
}

extern "C" void writeSignalNumber(int signal)
{
    // The write can change errno, which the interrupted code may be about to check.
    const int saved = errno;
    g_stopRequested = 1;
    const unsigned char number = static_cast<unsigned char>(signal);
    // With the buffer full the number is dropped rather than blocking the handler; the flag is set
    // all the same.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &number, 1);
    errno = saved;
}

void readSignalNumbers()
{
    unsigned char numbers[16];
    ssize_t got;
    // The socket is non-blocking, so the loop ends when it is empty instead of stalling the event
    // loop.
    while ((got = ::read(g_pipe[1], numbers, sizeof numbers)) > 0)
        for (ssize_t i = 0; i < got; ++i)
            if (stopFunction())
                stopFunction()(numbers[i]);
}

} // namespace

bool stopRequested()
{
    return g_stopRequested != 0;
}

void forgetStopRequestForTesting()
{
    g_stopRequested = 0;
}

void onStopSignal(std::function<void(int signal)> stop)
{
    stopFunction() = std::move(stop);
    if (g_pipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pipe) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return; // the signals keep their default: the program ends as it always did
    }
    auto* notifier =
        new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, &readSignalNumbers);
    struct sigaction action = {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace qbox::platform
