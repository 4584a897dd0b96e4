#pragma once
// The lock of an open card file: a hidden lock file beside it (".cards.qbox.lock" for
// "cards.qbox", beside the file a link names), held by the window that has the file
// open, so that no other window, in this process or another, opens it too. A lock left
// by a process that died is taken over.

#include <QString>
#include <memory>
#include <optional>

class QLockFile;

namespace qbox::cardfile
{

class CardFileLock
{
public:
    enum class Result {
        Locked,        // this lock holds it
        HeldElsewhere, // another lock, in this process or a live one elsewhere, holds it
        CannotLock,    // the folder does not take the lock file (read-only, missing)
    };

    explicit CardFileLock(QString cardFilePath);
    ~CardFileLock(); // releases the lock if held
    CardFileLock(const CardFileLock&) = delete;
    CardFileLock& operator=(const CardFileLock&) = delete;

    // Takes the lock without waiting; Locked at once while it is held.
    Result tryLock();
    // Why the last tryLock() gave CannotLock, as the system words it ("No space left on
    // device", "Read-only file system"); empty after any other result.
    const QString& cause() const { return m_cause; }
    void unlock();
    bool isLocked() const;

    // The process that holds the lock as its lock file names it, when that is a live
    // process of this user on this machine other than this one; nothing when the lock is
    // free, stale, held here, or held by another machine or user.
    std::optional<qint64> holder() const;

    // The lock file: the one held, or else the one tryLock() would take now; empty when
    // the card file's path cannot be resolved.
    QString path() const;

    // Whether a lock, this process's or a live one elsewhere, holds the file at this path
    // now. A lock file there that cannot be checked counts as held; one left by a process
    // that died is taken over and dropped.
    static bool isHeld(const QString& cardFilePath);

private:
    QString m_cardFilePath;
    std::unique_ptr<QLockFile> m_lock;
    QString m_cause;
};

} // namespace qbox::cardfile
