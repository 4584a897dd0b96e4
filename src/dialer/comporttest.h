#pragma once
// The search for the modem's port on the Modem page. A test of port N opens it at
// 1200 baud, 8 data bits, no parity, 1 stop bit, and sends the factory reset "AT&F":
// the first data back from the port finds the modem, and the port is closed again. A
// port that cannot be opened or written is reported at once; one that never answers
// stays open, so that the next test finds it open, reports its own port as not found
// and closes the waiting one.

#include <QObject>
#include <QString>

namespace qbox::serial
{
class MSComm;
}

namespace qbox::dialer
{

class ComPortTest : public QObject
{
    Q_OBJECT
public:
    // Going, it closes a port left open.
    explicit ComPortTest(QObject* parent = nullptr);

    // A click on the label of port N (1 to 4).
    void testPort(int port);
    // Closes a port a test left open, as the dialog closes.
    void closePort();

    // The number of the port tested last; 0 before any test.
    qint16 ComPortNum = 0;
    qbox::serial::MSComm* MSCommTest;

signals:
    // "Modem not found on com " and the port number with its sign place.
    void notFound(const QString& message);
    // "Modem found on com " and the number, and the number as the port box takes it
    // (" 3"). The port is closed once the handlers have run.
    void found(const QString& message, const QString& portNumber);

private:
    void MSCommTest_OnComm();
};

} // namespace qbox::dialer
