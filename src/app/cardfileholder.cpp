/*
 * Reads the holder's number from the card file's lock and, if there is one, asks that holder.
 */
#include "app/cardfileholder.h"

#include "cardfile/cardfilelock.h"
#include "platform/holderlink.h"

namespace qbox
{

bool bringHolderForward(const QString& path)
{
    const std::optional<qint64> holder = cardfile::CardFileLock(path).holder();
    return holder && platform::askHolderToBringForward(*holder, path);
}

} // namespace qbox
