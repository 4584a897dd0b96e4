/*
 * Runs a port test on one serial control. Success arrives later, through the control's received
 * signal and MSCommTest_OnComm; a refusal arrives as an exception and is reported before testPort
 * returns.
 */
#include "dialer/comporttest.h"

#include "app/failures.h"
#include "dialer/serial/mscomm.h"
#include "platform/vbconv.h"

using qbox::platform::withSignPlace;

namespace qbox::dialer
{

ComPortTest::ComPortTest(QObject* parent) : QObject(parent), MSCommTest(new serial::MSComm(this))
{
    MSCommTest->setObjectName(QStringLiteral("MSCommTest"));
    MSCommTest->setSettings(QStringLiteral("1200,n,8,1"));
    connect(MSCommTest, &serial::MSComm::received, this, &ComPortTest::MSCommTest_OnComm);
}

void ComPortTest::testPort(int port)
{
    // Noted before the port is opened, because the handler of the reply is given no port number
    // and reads it from here.
    ComPortNum = qint16(port);
    try {
        MSCommTest->setCommPort(port);
        MSCommTest->setPortOpen(true);
        MSCommTest->output("AT&F\r");
    } catch (const serial::SerialError& error) {
        logFailure(logDialer(), QStringLiteral("Testing com port %1").arg(port), error);
        closePort();
        emit notFound(tr("Modem not found on com %1").arg(withSignPlace(port)));
    }
}

void ComPortTest::closePort()
{
    MSCommTest->setPortOpen(false);
}

void ComPortTest::MSCommTest_OnComm()
{
    const QString number = withSignPlace(ComPortNum);
    emit found(tr("Modem found on com %1").arg(number), number);
    closePort();
}

} // namespace qbox::dialer
