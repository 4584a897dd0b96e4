#pragma once
// The disk calls of the card file store. Every operation of CardFile reaches the disk
// only through fileOps(), so a test can install its own FileOps that fails any single
// call or stops the process at any point, and check that the card file survives.
//
// Each member behaves as its POSIX namesake: a result of -1 (or a short count) with
// errno set on failure. The base class performs the real calls.

#include <QByteArray>
#include <QList>
#include <sys/stat.h>
#include <sys/types.h>

namespace qbox::cardfile
{

class FileOps
{
public:
    virtual ~FileOps();

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t pread(int fd, void* buffer, size_t count, off_t offset);
    virtual ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset);
    virtual int fsync(int fd);
    virtual int ftruncate(int fd, off_t length);
    virtual int fchmod(int fd, mode_t mode);
    virtual int close(int fd);
    virtual int fcntl(int fd, int command, int argument);
    virtual int fstat(int fd, struct stat* status);
    virtual int stat(const char* path, struct stat* status);
    virtual int lstat(const char* path, struct stat* status);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    // realpath(3): the path with every link and "." or ".." resolved.
    virtual int realPath(const char* path, QByteArray* resolved);
    // opendir(3) and readdir(3): the names in a folder, without "." and "..".
    virtual int listFolder(const char* path, QList<QByteArray>* names);
};

// The calls in use: the system's unless a test has installed its own.
FileOps& fileOps();

// Installs ops (nullptr: the system's calls again); returns what was installed before
// (nullptr for the system's). The caller keeps ownership.
FileOps* setFileOps(FileOps* ops);

// Records moved by each buffered read or write of a whole-file pass (default 1024).
// Tests set it small so that a short file takes many calls.
int ioBufferRecords();
void setIoBufferRecords(int records); // at least 1

} // namespace qbox::cardfile
