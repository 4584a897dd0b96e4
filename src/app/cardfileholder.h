#pragma once
// Another running Quillbox that holds a card file, as the file's lock names it.

#include <QString>

namespace qbox
{

// Asks the Quillbox that holds the card file at path to bring its window forward; true
// once it said it did. False, within about a second, when the lock is free or stale, is
// held in this program, or its holder does not answer or runs as another user.
bool bringHolderForward(const QString& path);

} // namespace qbox
