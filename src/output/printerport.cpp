#include "output/printerport.h"

#include "app/module1.h"
#include "platform/stopsignals.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace qbox::output
{

namespace
{

[[noreturn]] void fail(const char* what, const QString& device, int error)
{
    throw PrinterError(QStringLiteral("%1 %2: %3")
                           .arg(QCoreApplication::translate("Printing", what),
                                Module1::shownPath(device),
                                QString::fromLocal8Bit(std::strerror(error))));
}

// A named pipe whose reader has gone answers a write with SIGPIPE, which would end the
// program: the signal is held back while writing and, when the write raised it, taken.
class SigpipeHeld
{
public:
    SigpipeHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_saved);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
    }
    ~SigpipeHeld()
    {
        if (m_raised && !m_wasPending) {
            const timespec none{};
            sigtimedwait(&m_pipe, nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &m_saved, nullptr);
    }
    void raised() { m_raised = true; }

private:
    sigset_t m_pipe;
    sigset_t m_saved;
    bool m_wasPending = false;
    bool m_raised = false;
};

} // namespace

PrinterPort::PrinterPort(const QString& device, int stallLimitMs)
    : m_stallLimitMs(stallLimitMs), m_device(device)
{
    // Without O_NONBLOCK, opening a printer that is off, or a pipe nobody reads, waits.
    // No O_CREAT: a missing device is an error, not a new file in its place.
    const QByteArray path = QFile::encodeName(device);
    do {
        m_fd = ::open(path.constData(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        fail(QT_TRANSLATE_NOOP("Printing", "Cannot open"), device, errno);
}

PrinterPort::~PrinterPort()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void PrinterPort::waitUntilWritable() const
{
    // In short looks, so that a program asked to end stops waiting at once.
    constexpr int LookMs = 50;
    pollfd ready{m_fd, POLLOUT, 0};
    for (int waited = 0; waited < m_stallLimitMs;) {
        if (platform::stopRequested())
            fail(QT_TRANSLATE_NOOP("Printing", "Printing was stopped at"), m_device, ECANCELED);
        const int look = std::min(LookMs, m_stallLimitMs - waited);
        const int got = ::poll(&ready, 1, look);
        if (got > 0)
            return;
        if (got < 0 && errno != EINTR)
            fail(QT_TRANSLATE_NOOP("Printing", "Cannot write to"), m_device, errno);
        if (got == 0)
            waited += look;
    }
    fail(QT_TRANSLATE_NOOP("Printing", "The printer takes no data at"), m_device, ETIMEDOUT);
}

void PrinterPort::write(QByteArrayView bytes)
{
    SigpipeHeld held;
    const char* data = bytes.data();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t put = ::write(m_fd, data, left);
        if (put > 0) {
            data += put;
            left -= size_t(put);
            continue;
        }
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            waitUntilWritable();
            continue;
        }
        if (put < 0 && errno == EPIPE)
            held.raised();
        fail(QT_TRANSLATE_NOOP("Printing", "Cannot write to"), m_device, put < 0 ? errno : EIO);
    }
}

void PrinterPort::close()
{
    if (::close(std::exchange(m_fd, -1)) != 0 && errno != EINTR)
        fail(QT_TRANSLATE_NOOP("Printing", "Cannot close"), m_device, errno);
}

} // namespace qbox::output
