#include "dialer/dial.h"

#include "app/failures.h"
#include "cardfile/cardfile.h"
#include "core/cardnumber.h"
#include "dialer/dialing.h"
#include "dialer/modemsettings.h"
#include "dialer/searching.h"
#include "dialer/serial/mscomm.h"
#include "platform/events.h"
#include "platform/prompts.h"
#include "platform/stopsignals.h"
#include "platform/vbconv.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

using namespace qbox::platform;
using qbox::serial::MSComm;

namespace qbox::dialer
{

namespace
{

// The modem has this many chances to echo the wake-up commands.
constexpr int Looks = 5;
// The longest each look waits; a reply from the modem ends it early.
constexpr int LookMs = 400;

// The port a setting names, as the control converts it; 0, which is no port, when the
// setting names none.
int portNumber(const QString& setting)
{
    const std::optional<double> number = numberFromText(setting);
    if (!number)
        return 0;
    const double rounded = roundHalfEven(*number);
    return rounded >= 1 && rounded <= MSComm::MaxPort ? int(rounded) : 0;
}

void send(MSComm& port, const QString& command)
{
    port.output(cardfile::toAnsi(command) + '\r');
}

// Shows the Searching window while window events run, until the modem says something
// or the look's time is up.
void pauseForReply(MSComm& port)
{
    Searching searching;
    searching.showMinimized();
    QEventLoop wait;
    QTimer::singleShot(LookMs, &wait, &QEventLoop::quit);
    QObject::connect(&port, &MSComm::received, &wait, &QEventLoop::quit);
    const YieldScope yielding;
    wait.exec();
}

// True once the modem has echoed "X0". A program asked to end stops looking: the dial
// ends with the port closed, as when the modem does not answer, but without a word.
bool modemAnswers(MSComm& port)
{
    for (int look = 0; look < Looks && !stopRequested(); ++look) {
        pauseForReply(port);
        if (cardfile::fromAnsi(port.input()).contains(QLatin1Char('X')))
            return true;
        DoEvents();
    }
    return false;
}

} // namespace

void Dial(MSComm& MSComm1, const QString& cardText, const QString& selectedText, QWidget* owner)
{
    if (cardText.isEmpty())
        return;
    const ModemSettings modem = readModemSettings();
    if (modem.ComPort.isEmpty()) {
        MsgBox(QCoreApplication::translate("Dial", "Please setup your Com Port"));
        return;
    }
    // Any refusal of the port ends the command without a word, and the port closed.
    try {
        MSComm1.setCommPort(portNumber(modem.ComPort));
        const QString number = core::dialDigits(selectedText.isEmpty() ? cardText : selectedText);
        if (number.size() < 5)
            return;

        QString command = QStringLiteral("ATDT") + modem.OutLine;
        QString dialed = modem.OutLine + QLatin1Char(' ');
        if (number.size() >= 9) {
            command += modem.LongAccess;
            dialed += modem.LongAccess;
        }
        command += number;
        dialed += QLatin1Char(' ') + number;
        if (MsgBox(QCoreApplication::translate("Dial", "Dial %1").arg(dialed), YesNo | Question) !=
            Yes)
            return;

        MSComm1.setPortOpen(true);
        send(MSComm1, QStringLiteral("X0"));
        send(MSComm1, QStringLiteral("H1"));
        if (!modemAnswers(MSComm1)) {
            if (!stopRequested())
                MsgBox(QCoreApplication::translate("Dial",
                                                   "Please make sure your modem is on"));
            MSComm1.setPortOpen(false);
            return;
        }
        send(MSComm1, command);
        (new Dialing(&MSComm1, number, owner))->show();
    } catch (const serial::SerialError& error) {
        logFailure(logDialer(), QStringLiteral("Dialing"), error);
        MSComm1.setPortOpen(false);
    }
}

} // namespace qbox::dialer
