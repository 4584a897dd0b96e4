/*
 * Wraps a QSerialPort as a port chosen by number with its line settings given as text. The number
 * and the settings can change only while the port is closed; opening looks up the device name
 * afresh, after which output writes and input drains the receive buffer. Refusals are thrown as
 * SerialError, and arriving data is passed on as the received signal.
 */
#include "dialer/serial/mscomm.h"

#include "platform/settingsstore.h"

#include <QSerialPort>
#include <QStringList>

namespace qbox::serial
{

namespace
{

struct LineSettings {
    qint32 baud = 0;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// Reads all four parts before returning, and throws at the first one it cannot take. "9600,n,8,1"
// gives 9600 baud, no parity, 8 data bits and one stop bit; blanks around a part and a capital
// parity letter are accepted.
LineSettings parseSettings(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    const auto refuse = [&text] {
        return SerialError("line settings not valid: " + text.toStdString());
    };
    if (parts.size() != 4)
        throw refuse();
    LineSettings line;
    bool ok = false;
    line.baud = parts[0].trimmed().toInt(&ok);
    if (!ok || line.baud <= 0)
        throw refuse();

    const QString parity = parts[1].trimmed().toLower();
    if (parity == QLatin1String("n"))
        line.parity = QSerialPort::NoParity;
    else if (parity == QLatin1String("e"))
        line.parity = QSerialPort::EvenParity;
    else if (parity == QLatin1String("o"))
        line.parity = QSerialPort::OddParity;
    else if (parity == QLatin1String("m"))
        line.parity = QSerialPort::MarkParity;
    else if (parity == QLatin1String("s"))
        line.parity = QSerialPort::SpaceParity;
    else
        throw refuse();

    const int dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || dataBits < 5 || dataBits > 8)
        throw refuse();
    // The enumerators Data5 to Data8 have the values 5 to 8, so the checked number converts
    // directly.
    line.dataBits = QSerialPort::DataBits(dataBits);

    const QString stop = parts[3].trimmed();
    if (stop == QLatin1String("1"))
        line.stopBits = QSerialPort::OneStop;
    else if (stop == QLatin1String("2"))
        line.stopBits = QSerialPort::TwoStop;
    else
        throw refuse();
    return line;
}

} // namespace

MSComm::MSComm(QObject* parent) : QObject(parent), m_serial(new QSerialPort(this))
{
    setSettings(QStringLiteral("9600,n,8,1"));
    m_serial->setFlowControl(QSerialPort::NoFlowControl);
    connect(m_serial, &QSerialPort::readyRead, this, &MSComm::received);
}

MSComm::~MSComm() = default;

QString MSComm::deviceName(int port)
{
    const QString named = platform::getSetting(
        QStringLiteral("Marlow"), QStringLiteral("qboxDevices"), QStringLiteral("COM%1").arg(port));
    // Device names count from 0 and ports from 1, so port 1 falls back to /dev/ttyS0.
    return named.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(port - 1) : named;
}

void MSComm::setCommPort(int port)
{
    if (portOpen())
        throw SerialError("port already open");
    if (port < 1 || port > MaxPort)
        throw SerialError("port number not valid: " + std::to_string(port));
    m_port = port;
}

void MSComm::setSettings(const QString& settings)
{
    if (portOpen())
        throw SerialError("port already open");
    // Parsed before anything is applied, so refused text leaves both the line and m_settings as
    // they were.
    const LineSettings line = parseSettings(settings);
    m_serial->setBaudRate(line.baud);
    m_serial->setParity(line.parity);
    m_serial->setDataBits(line.dataBits);
    m_serial->setStopBits(line.stopBits);
    m_settings = settings;
}

bool MSComm::portOpen() const
{
    return m_serial->isOpen();
}

void MSComm::setPortOpen(bool open)
{
    // Closing is handled first and never throws for a port already closed, so callers can close
    // without asking.
    if (!open) {
        if (portOpen())
            m_serial->close();
        return;
    }
    if (portOpen())
        throw SerialError("port already open");
    // A name without a folder is a device in /dev, as QSerialPort takes it.
    m_serial->setPortName(deviceName(m_port));
    if (!m_serial->open(QIODevice::ReadWrite))
        throw SerialError(QStringLiteral("COM%1 (%2): %3")
                              .arg(m_port)
                              .arg(m_serial->portName(), m_serial->errorString())
                              .toStdString());
}

// An empty array skips the flush, because flush() returns false when there was nothing to send and
// that would be taken for a failure.
void MSComm::output(const QByteArray& bytes)
{
    if (!portOpen())
        throw SerialError("port not open");
    // Written through at once, so that closing the port right after loses nothing.
    if (m_serial->write(bytes) != bytes.size() || (!bytes.isEmpty() && !m_serial->flush()))
        throw SerialError("write failed: " + m_serial->errorString().toStdString());
}

QByteArray MSComm::input()
{
    return portOpen() ? m_serial->readAll() : QByteArray();
}

} // namespace qbox::serial
