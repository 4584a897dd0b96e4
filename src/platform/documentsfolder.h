#pragma once
// Where the user's own files are: the folder the file dialogs start in and the one an
// export writes into. The program's own folder holds the program's files only (the
// scratch files, the notes, the help), so a user's file never lands there by default.

#include <QString>

namespace qbox::platform
{

// The folder of the open card file (openFile, empty when none is open), else the folder
// last chosen in a file dialog, else the user's documents folder, else HOME. Only a folder
// that exists counts, and never the program's own folder. An absolute path.
QString documentsFolder(const QString& openFile);

// Keeps the folder of a file chosen in a file dialog, for documentsFolder().
void rememberDocumentsFolder(const QString& chosenFile);

} // namespace qbox::platform
