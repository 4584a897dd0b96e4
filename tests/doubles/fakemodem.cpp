/*
 * Plays a modem on the master end of a pseudo-terminal pair while the program under test uses the
 * other end as its serial port. Incoming bytes are taken by readMaster, which runs from the event
 * loop through the notifier or directly from received(), so an echoing modem answers only when one
 * of the two happens. What has arrived piles up in m_received over the object's whole life.
 */
#include "doubles/fakemodem.h"

#include "platform/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace qbox::test
{

FakeModem::FakeModem(Kind kind) : m_kind(kind)
{
    if (kind == Absent) {
        m_device = QDir::temp().filePath(QStringLiteral("no-modem-%1").arg(getpid()));
        return;
    }
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        qFatal("openpty failed");
    // Raw on both sides from the start: no echo or line editing by the terminal driver,
    // only what the modem itself answers.
    termios raw{};
    tcgetattr(m_slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(m_slave, TCSANOW, &raw);
    // The loop in readMaster goes on until read has nothing more to give; on a blocking descriptor
    // that last read would hang the test.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_device = QString::fromLocal8Bit(name);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FakeModem::readMaster);
}

FakeModem::~FakeModem()
{
    // The notifier has to go while its descriptor is still open; left to the cleanup of child
    // objects, it would go after the close.
    delete m_notifier;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

void FakeModem::attachAs(int port) const
{
    platform::saveSetting(QStringLiteral("Marlow"), QStringLiteral("qboxDevices"),
                          QStringLiteral("COM%1").arg(port), m_device);
}

QByteArray FakeModem::received()
{
    QCoreApplication::processEvents();
    // Picks up bytes the notifier has not delivered; with an absent modem it returns at once and
    // the result stays empty.
    readMaster();
    return m_received;
}

QString FakeModem::line() const
{
    termios t{};
    if (m_slave < 0 || tcgetattr(m_slave, &t) != 0)
        return {};
    int baud = 0;
    switch (cfgetospeed(&t)) {
    case B1200:
        baud = 1200;
        break;
    case B9600:
        baud = 9600;
        break;
    default:
        break;
    }
    // PARODD counts only when PARENB is set. B9600 with CS8 and neither PARENB nor CSTOPB gives
    // "9600,n,8,1"; a speed or size not handled here shows as 0.
    const char parity = !(t.c_cflag & PARENB) ? 'n' : (t.c_cflag & PARODD) ? 'o' : 'e';
    const int dataBits = (t.c_cflag & CSIZE) == CS8 ? 8 : (t.c_cflag & CSIZE) == CS7 ? 7 : 0;
    return QStringLiteral("%1,%2,%3,%4")
        .arg(baud)
        .arg(QLatin1Char(parity))
        .arg(dataBits)
        .arg((t.c_cflag & CSTOPB) ? 2 : 1);
}

void FakeModem::readMaster()
{
    if (m_master < 0)
        return;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(m_master, buffer, sizeof buffer)) > 0) {
        const QByteArray bytes(buffer, n);
        m_received += bytes;
        if (m_kind != Echoing)
            continue;
        QByteArray answer;
        // Works byte by byte, so a command split over two reads is still answered once: "AT\r"
        // comes back as "AT\r\r\nOK\r\n".
        for (const char c : bytes) {
            answer += c;
            if (c == '\r')
                answer += "\r\nOK\r\n";
        }
        if (::write(m_master, answer.constData(), size_t(answer.size())) != answer.size())
            qWarning("fake modem: answer cut short");
    }
}

} // namespace qbox::test
