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

} // namespace qbox::platform
