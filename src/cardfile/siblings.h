#pragma once
// Internal to the card file store: the hidden files that accompany a card file (a
// replacement's temporary, the lock of the open file) lie beside the file its path
// resolves to, so two names of one file share them.

#include <QByteArray>

namespace qbox::cardfile::detail
{

// The file a path names: every link followed and "." or ".." resolved; the path itself
// when nothing is there yet. A replacement renames onto it, so a link stays a link.
// Throws CardFileError when the path cannot be resolved.
QByteArray resolvedPath(const QByteArray& path);

// The path of the file called name in the folder of path.
QByteArray besideOf(const QByteArray& path, const QByteArray& name);

// "." and the file name of path, cut at a character boundary so that suffixLength more
// bytes still make a name the file system takes.
QByteArray hiddenName(const QByteArray& path, int suffixLength);

} // namespace qbox::cardfile::detail
