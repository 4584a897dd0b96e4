// The card file this window has open, and its lock: no other window, in this program or
// another, opens it meanwhile, and this window writes no card into a file it does not hold.

#include "ui/main/qboxmain.h"

#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "cardfile/cardfilelock.h"
#include "platform/prompts.h"

using namespace Module1;
using namespace qbox::platform;
using qbox::cardfile::CardFile;
using qbox::cardfile::CardFileError;
using qbox::cardfile::CardFileLock;

bool qboxmain::lockCardFile(const QString& path)
{
    // The file this window holds already: nothing to take.
    if (m_lock && m_lock->isLocked() && CardFileLock(path).path() == m_lock->path())
        return true;
    auto lock = std::make_unique<CardFileLock>(path);
    switch (lock->tryLock()) {
    case CardFileLock::Result::Locked:
        // What a replacement cut short by a crash left beside the file goes now.
        qbox::cardfile::removeLeftoverTemporaries(path);
        break;
    case CardFileLock::Result::HeldElsewhere:
        MsgBox(QStringLiteral("The card file ") + path +
                   QStringLiteral(" is open in another Quillbox window."),
               Exclamation);
        return false;
    case CardFileLock::Result::CannotLock:
        // A folder that takes no lock file takes no new card file either: the file can be
        // shown, and every write into it is refused.
        break;
    }
    m_pendingLock = std::move(lock);
    return true;
}

void qboxmain::keepLockedFile()
{
    if (m_pendingLock)
        m_lock = std::move(m_pendingLock);
}

void qboxmain::dropPendingLock()
{
    m_pendingLock.reset();
}

void qboxmain::releaseCardFile()
{
    m_pendingLock.reset();
    m_lock.reset();
}

CardFile qboxmain::writableCardFile() const
{
    if (!m_lock || !m_lock->isLocked())
        throw CardFileError(
            QStringLiteral("%1 is not held by this window").arg(CurrentFile).toStdString());
    return CardFile(CurrentFile);
}
