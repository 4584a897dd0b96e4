#pragma once
// The serial-port control: a port chosen by number, its line settings as text
// ("9600,n,8,1"), open and close, output, the input received so far, and an event for
// data arriving, delivered through the event loop.
//
// Port N is the device the settings store names under application "Marlow", section
// "qboxDevices", key "COMN", by default /dev/ttyS<N-1>; so a USB modem (/dev/ttyACM0,
// /dev/ttyUSB0) or a pseudo-terminal can stand in. The program only reads that setting.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <stdexcept>

class QSerialPort;

namespace qbox::serial
{

// Every refusal of the control: a port number or line settings it cannot take, a port
// that is open when it must not be, a device that is missing or busy, a failed write.
class SerialError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class MSComm : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxPort = 16;

    // Port 1, "9600,n,8,1", no flow control, closed.
    explicit MSComm(QObject* parent = nullptr);
    ~MSComm() override;

    // 1 to MaxPort; refused while the port is open.
    void setCommPort(int port);
    int commPort() const { return m_port; }

    // "baud,parity,data bits,stop bits": parity n, e, o, m or s; 5 to 8 data bits;
    // 1 or 2 stop bits. Refused while the port is open.
    void setSettings(const QString& settings);
    QString settings() const { return m_settings; }

    // Opening is refused when the port is open already or its device cannot be opened;
    // closing a closed port does nothing.
    void setPortOpen(bool open);
    bool portOpen() const;

    // Sends the bytes at once; refused when the port is closed or the write fails.
    void output(const QByteArray& bytes);
    // Everything received and not taken yet; taking it empties the buffer.
    QByteArray input();

    // The device port N opens.
    static QString deviceName(int port);

signals:
    // Data has arrived; input() takes it.
    void received();

private:
    QSerialPort* m_serial;
    int m_port = 1;
    QString m_settings;
};

} // namespace qbox::serial
