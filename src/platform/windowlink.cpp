#include "platform/windowlink.h"

#include <QStandardPaths>

namespace qbox::windowlink
{

QString socketName(const QString& windowTitle)
{
    // The runtime folder belongs to the user alone, so another user's window of the same
    // title is never found.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') +
           windowTitle;
}

QByteArray closeMessage()
{
    return QByteArrayLiteral("close\n");
}

} // namespace qbox::windowlink
