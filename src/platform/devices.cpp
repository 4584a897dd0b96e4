#include "devices.h"

#include "settingsstore.h"

#include <QStringList>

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
    if (const qsizetype n = SerialPorts.indexOf(port); n >= 0)
        return QStringLiteral("/dev/ttyS%1").arg(n);
    return {};
}

} // namespace qbox::platform
