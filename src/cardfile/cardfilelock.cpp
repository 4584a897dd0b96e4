#include "cardfile/cardfilelock.h"
#include "cardfile/cardfile.h"
#include "cardfile/siblings.h"

#include <QFile>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace qbox::cardfile
{

namespace
{

const QByteArray LockSuffix = ".lock";
// QLockFile names a file of its own after the lock file while it takes over a stale lock.
const QByteArray TakeOverSuffix = ".rmlock";

QString lockPathOf(const QString& cardFilePath, QString* failure = nullptr)
{
    try {
        const QByteArray target = detail::resolvedPath(QFile::encodeName(cardFilePath));
        const int room = int(LockSuffix.size() + TakeOverSuffix.size());
        return QFile::decodeName(
            detail::besideOf(target, detail::hiddenName(target, room) + LockSuffix));
    } catch (const CardFileError& error) {
        if (failure)
            *failure = error.cause();
        return {};
    }
}

// Why a lock file cannot be made at path, which QLockFile does not tell: the system's
// own words for the first step of making such a file that fails (a full disk may let
// the file be made and refuse its content).
QString causeOfRefusal(const QString& path)
{
    const auto systemText = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    const QByteArray probe = QFile::encodeName(path + QStringLiteral(".probe"));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return systemText(errno);
    const QByteArray content = QByteArray::number(qint64(::getpid())) + "\nquillbox\n";
    int error = 0;
    const ssize_t put = ::write(fd, content.constData(), size_t(content.size()));
    if (put != content.size())
        error = put < 0 ? errno : ENOSPC; // a short write to a file: the disk is full
    else if (::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    ::unlink(probe.constData());
    return error ? systemText(error) : QStringLiteral("The lock file could not be made");
}

} // namespace

CardFileLock::CardFileLock(QString cardFilePath) : m_cardFilePath(std::move(cardFilePath)) {}

CardFileLock::~CardFileLock() = default; // QLockFile releases a lock it holds

CardFileLock::Result CardFileLock::tryLock()
{
    m_cause.clear();
    if (isLocked())
        return Result::Locked;
    const QString path = lockPathOf(m_cardFilePath, &m_cause);
    if (path.isEmpty())
        return Result::CannotLock;
    auto lock = std::make_unique<QLockFile>(path);
    // A live holder keeps the lock however long its window has the file open; only one
    // whose process has died loses it, which QLockFile tells by the process id it wrote.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return Result::Locked;
    }
    if (lock->error() == QLockFile::LockFailedError)
        return Result::HeldElsewhere;
    m_cause = causeOfRefusal(path);
    return Result::CannotLock;
}

void CardFileLock::unlock()
{
    m_lock.reset();
}

bool CardFileLock::isLocked() const
{
    return m_lock != nullptr;
}

std::optional<qint64> CardFileLock::holder() const
{
    const QString lockFile = path();
    if (lockFile.isEmpty())
        return {};
    qint64 pid = 0;
    QString host, application;
    if (!QLockFile(lockFile).getLockInfo(&pid, &host, &application) || pid <= 0 ||
        pid == qint64(::getpid()) || host != QSysInfo::machineHostName())
        return {};
    // Refused (another user's process) or gone (a stale lock): no holder to ask.
    if (::kill(pid_t(pid), 0) != 0)
        return {};
    return pid;
}

QString CardFileLock::path() const
{
    return m_lock ? m_lock->fileName() : lockPathOf(m_cardFilePath);
}

bool CardFileLock::isHeld(const QString& cardFilePath)
{
    // Where no lock file lies, nothing holds the file, and none is made to find that out.
    const QString path = lockPathOf(cardFilePath);
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    CardFileLock probe(cardFilePath);
    return probe.tryLock() != Result::Locked;
}

} // namespace qbox::cardfile
