#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qbox::platform
{

bool openRegularFile(QFile& file, const QString& path, QString* cause)
{
    file.close();
    const auto refuse = [&](const QString& why) {
        if (cause)
            *cause = why;
        return false;
    };
    if (path.isEmpty())
        return refuse(QString::fromLocal8Bit(std::strerror(ENOENT)));
    // Without O_NONBLOCK the open of a pipe waits for a writer, that of a device for
    // its line; with it, it returns at once, and the file's kind can be looked at.
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(),
                    O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status {
    };
    const auto refuseClosing = [&](const QString& why) {
        ::close(fd);
        return refuse(why);
    };
    if (::fstat(fd, &status) != 0)
        return refuseClosing(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(status.st_mode))
        return refuseClosing(QCoreApplication::translate("RegularFile", "Not a regular file"));
    // Reads of a regular file wait as usual again.
    if (::fcntl(fd, F_SETFL, 0) != 0)
        return refuseClosing(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle))
        return refuseClosing(file.errorString());
    return true;
}

bool isReadableRegularFile(const QString& path)
{
    QFile file;
    return openRegularFile(file, path);
}

} // namespace qbox::platform
