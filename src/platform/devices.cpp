/*
 * Resolves port names to device paths and the printer setting to a destination. Both functions
 * read the "LPT1" entry, but portDevice() returns it whole, prefix included, while
 * printerDestination() splits it into kind and name.
 */
#include "platform/devices.h"

#include "platform/settingsstore.h"

#include <QStringList>

#include <utility>

namespace qbox::platform
{

QString portDevice(const QString& port)
{
    const QString set = getSetting(QStringLiteral("Marlow"), QStringLiteral("qboxDevices"), port);
    if (!set.isEmpty())
        return set;
    if (port == QLatin1String("LPT1"))
        return QStringLiteral("/dev/lp0");
    static const QStringList SerialPorts{"COM1", "COM2", "COM3", "COM4"};
    // The list position is the device number: "COM3" is at 2 and gives /dev/ttyS2. An unlisted
    // name gives -1 and falls through.
    if (const qsizetype n = SerialPorts.indexOf(port); n >= 0)
        return QStringLiteral("/dev/ttyS%1").arg(n);
    return {};
}

PrinterDestination printerDestination()
{
    using Kind = PrinterDestination::Kind;
    const QString set =
        getSetting(QStringLiteral("Marlow"), QStringLiteral("qboxDevices"), QStringLiteral("LPT1"));
    if (set.isEmpty())
        return {};
    for (const auto& [prefix, kind] : {std::pair{QLatin1String("printer:"), Kind::Printer},
                                       std::pair{QLatin1String("pdf:"), Kind::Pdf}}) {
        // Prefixes match in lower case only; "PDF:x" would end up as a Port path.
        if (set.startsWith(prefix))
            return {kind, set.mid(prefix.size())};
    }
    return {Kind::Port, set};
}

} // namespace qbox::platform
