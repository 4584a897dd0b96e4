#include "cardfile/cardfilelock.h"
#include "cardfile/cardfile.h"
#include "cardfile/siblings.h"

#include <QFile>
#include <QLockFile>

namespace qbox::cardfile
{

namespace
{

const QByteArray LockSuffix = ".lock";
// QLockFile names a file of its own after the lock file while it takes over a stale lock.
const QByteArray TakeOverSuffix = ".rmlock";

QString lockPathOf(const QString& cardFilePath)
{
    try {
        const QByteArray target = detail::resolvedPath(QFile::encodeName(cardFilePath));
        const int room = int(LockSuffix.size() + TakeOverSuffix.size());
        return QFile::decodeName(
            detail::besideOf(target, detail::hiddenName(target, room) + LockSuffix));
    } catch (const CardFileError&) {
        return {};
    }
}

} // namespace

CardFileLock::CardFileLock(QString cardFilePath) : m_cardFilePath(std::move(cardFilePath)) {}

CardFileLock::~CardFileLock() = default; // QLockFile releases a lock it holds

CardFileLock::Result CardFileLock::tryLock()
{
    if (isLocked())
        return Result::Locked;
    const QString path = lockPathOf(m_cardFilePath);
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
    return lock->error() == QLockFile::LockFailedError ? Result::HeldElsewhere : Result::CannotLock;
}

void CardFileLock::unlock()
{
    m_lock.reset();
}

bool CardFileLock::isLocked() const
{
    return m_lock != nullptr;
}

QString CardFileLock::path() const
{
    return m_lock ? m_lock->fileName() : lockPathOf(m_cardFilePath);
}

} // namespace qbox::cardfile
