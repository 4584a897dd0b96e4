#pragma once
// The dialer's settings: written by the Modem page of the Properties dialog, read by
// the Dial command. Each is text, empty when never saved.

#include <QString>

namespace qbox::dialer
{

struct ModemSettings {
    QString ComPort;    // "ComPort": the modem's port number, as typed
    QString OutLine;    // "OutLine": dialled first, for an outside line
    QString LongAccess; // "LongAccess": dialled next, for numbers of 9 digits or more
};

// Reads "ComPort", "OutLine" and "LongAccess", in this order.
ModemSettings readModemSettings();
// Writes them in the same order.
void saveModemSettings(const ModemSettings& settings);

} // namespace qbox::dialer
