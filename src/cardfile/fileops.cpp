/*
 * Passes disk calls straight to the system and holds the process-wide choice of which object
 * answers them. Callers reach that object through fileOps(), which falls back to the built-in one
 * while none is installed. The buffer size for whole-file passes is kept here in the same way.
 */
#include "cardfile/fileops.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace qbox::cardfile
{

FileOps::~FileOps() = default;

int FileOps::open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t FileOps::pread(int fd, void* buffer, size_t count, off_t offset)
{
    return ::pread(fd, buffer, count, offset);
}

ssize_t FileOps::pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    return ::pwrite(fd, buffer, count, offset);
}

int FileOps::fsync(int fd)
{
    return ::fsync(fd);
}

int FileOps::ftruncate(int fd, off_t length)
{
    return ::ftruncate(fd, length);
}

int FileOps::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int FileOps::close(int fd)
{
    return ::close(fd);
}

int FileOps::fcntl(int fd, int command, int argument)
{
    return ::fcntl(fd, command, argument);
}

int FileOps::fstat(int fd, struct stat* status)
{
    return ::fstat(fd, status);
}

int FileOps::stat(const char* path, struct stat* status)
{
    return ::stat(path, status);
}

int FileOps::lstat(const char* path, struct stat* status)
{
    return ::lstat(path, status);
}

int FileOps::rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

int FileOps::unlink(const char* path)
{
    return ::unlink(path);
}

int FileOps::realPath(const char* path, QByteArray* resolved)
{
    // Given a null buffer, realpath allocates the result, which must be freed after copying; on
    // failure resolved keeps its earlier value.
    char* result = ::realpath(path, nullptr);
    if (!result)
        return -1;
    *resolved = QByteArray(result);
    std::free(result);
    return 0;
}

int FileOps::listFolder(const char* path, QList<QByteArray>* names)
{
    DIR* folder = ::opendir(path);
    if (!folder)
        return -1;
    names->clear();
    // readdir returns null both at the end and on an error, and only an error sets errno, so it
    // must be zero beforehand.
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names->append(QByteArray(entry->d_name));
    }
    // Saved first because closedir may change errno. After a failed read, names still holds the
    // entries gathered so far.
    const int error = errno;
    ::closedir(folder);
    errno = error;
    return error == 0 ? 0 : -1;
}

namespace
{
FileOps systemOps;
// Not owned: an installed object must outlive its use here.
FileOps* installedOps = nullptr;
int bufferRecords = 1024; // about 670 KiB
} // namespace

FileOps& fileOps()
{
    return installedOps ? *installedOps : systemOps;
}

FileOps* setFileOps(FileOps* ops)
{
    return std::exchange(installedOps, ops);
}

int ioBufferRecords()
{
    return bufferRecords;
}

void setIoBufferRecords(int records)
{
    // Zero or a negative count becomes 1.
    bufferRecords = std::max(records, 1);
}

} // namespace qbox::cardfile
