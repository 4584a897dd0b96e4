#pragma once
// The devices behind the port names the program uses ("LPT1", "COM1" to "COM4"). Each can
// be set in the settings store (application "Marlow", section "qboxDevices", the port's
// name as key), so that any device, a plain file or a named pipe stands in for a port.
// The program only reads these settings; the user or a test writes them.

#include <QString>

namespace qbox::platform
{

// The device set for a port, or else its usual one: /dev/lp0 for "LPT1", /dev/ttyS0 to
// /dev/ttyS3 for "COM1" to "COM4". Empty for any other name with nothing set.
QString portDevice(const QString& port);

// Where printing goes, as the "LPT1" setting names it: a path (a device, a plain file or a
// named pipe) takes the printer stream itself; "printer:" is the desktop's default printer
// and "printer:NAME" its print queue NAME; "pdf:PATH" a PDF file at PATH. Nothing set is
// Unset: the default printer when there is one, else the port's usual device.
struct PrinterDestination {
    enum class Kind { Unset, Port, Printer, Pdf };
    Kind kind = Kind::Unset;
    QString name; // the path, the queue (empty: the default one) or the PDF's path
};
PrinterDestination printerDestination();

} // namespace qbox::platform
