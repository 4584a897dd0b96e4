#pragma once
// Module1: the program's shared procedures and constants (its start lives with the
// windows, in ui/startup). It holds no state: the open card file is the CardSession's,
// the options are the Settings object's, and each window keeps what is its own.

#include <QString>

namespace Module1
{

inline const QString AppVersion = QStringLiteral(QBOX_VERSION);

// The program's own folder (platform/programfolder.h), where it works: the start makes it
// the current directory.
QString AppPath();

QString GetPasswordStateSetting();

// The part of a path after its last "/" (the whole path when the only one is its first
// character, or when it has none).
QString FileNameFromPath(const QString& path);

// A path as status panel 1 and the messages show it: whole up to 64 characters; a longer
// one keeps its file name and as much of its start as fits in 64 with "..." between, and
// a file name that leaves no room is shown alone.
QString shownPath(const QString& path);

// The running system's version as text, two decimals, the locale's separator ("4.00").
QString GetWindowsVersion();

} // namespace Module1
