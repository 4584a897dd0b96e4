/*
 * Shortens paths for display and reads the program folder, password marker and system version
 * through the platform and settings layers.
 */
#include "app/module1.h"

#include "app/settings.h"
#include "platform/osversion.h"
#include "platform/programfolder.h"

#include <QLocale>

using namespace qbox::platform;

namespace Module1
{

QString AppPath()
{
    return programFolder();
}

QString GetPasswordStateSetting()
{
    return qbox::settings().passwordState();
}

QString FileNameFromPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? path.mid(slash + 1) : path;
}

QString shownPath(const QString& path)
{
    if (path.size() <= 64)
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral("...") + path.right(60);
    const QString tail = path.mid(slash);
    // The tail includes its slash. An 80-character path with a 20-character tail keeps its first
    // 40 characters, then "..." and the tail: 63 in all.
    if (tail.size() <= 60)
        return path.left(60 - tail.size()) + QStringLiteral("...") + tail;
    return tail.mid(1);
}

QString GetWindowsVersion()
{
    const std::uint32_t version = GetVersion();
    const int major = int(version & 0xff);
    const int minor = int((version >> 8) & 0xff);
    // Major 4 and minor 10 give 4.10.
    return QLocale().toString(major + minor / 100.0, 'f', 2);
}

} // namespace Module1
