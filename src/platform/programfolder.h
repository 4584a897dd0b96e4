#pragma once
// The program's own folder (AppPath) and the files the program reads from it. The
// program works in its folder (the start-up load makes and removes a placeholder file
// there), so a folder its user may not write, as in a system-wide install, gives way to
// a per-user one; files that are only read are also found beside the executable.

#include <QString>

namespace qbox::platform
{

// The folder of the running executable.
QString executableFolder();

// The per-user folder that stands in for a program folder its user may not write:
// $XDG_DATA_HOME/Quillbox.
QString perUserProgramFolder();

// The executable's folder when its user may write it; otherwise perUserProgramFolder(),
// made when it does not exist yet.
QString programFolder();

// The file of this name in a folder: exactly as spelled, or else the one whose name
// differs only in letter case. Empty when there is neither.
QString findInFolder(const QString& folder, const QString& name);

// The folder an install puts the files the program only reads (the help, the notes, the
// clip): <prefix>/share/quillbox, beside <prefix>/lib/quillbox that holds the executable.
QString installedDataFolder();

// A file the program reads from its own folder ("Qbox.hlp", "qboxtechnotes.txt", ...):
// looked for in programFolder(), then in installedDataFolder(), then in
// executableFolder() (where the build puts them, and the tray helper). Full path, or empty.
QString findProgramFile(const QString& name);

// Tests: run as if the executable lived in this folder, and, when asked, take it as not
// writable whatever its permissions (tests run as root, who may write anywhere). An
// empty folder puts back the real executable's folder.
void setExecutableFolderForTesting(const QString& folder, bool treatAsReadOnly = false);

} // namespace qbox::platform
