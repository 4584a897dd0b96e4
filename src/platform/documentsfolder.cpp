/*
 * Picks the folder for the user's files by passing candidates through usable(), which drops
 * missing folders and the program's own. The same filter guards what rememberDocumentsFolder()
 * stores, and a stored folder is checked again when read, since it may have gone meanwhile.
 */
#include "platform/documentsfolder.h"
#include "platform/programfolder.h"
#include "platform/settingsstore.h"
#include "platform/storedvalues.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qbox::platform
{

namespace
{
const QString FoldersApp = QStringLiteral("Marlow");
const QString FoldersSection = QStringLiteral("qboxFolders");
const QString LastFolderKey = QStringLiteral("LastUsed");

bool isProgramFolder(const QString& canonical)
{
    for (const QString& own : {executableFolder(), perUserProgramFolder()}) {
        // Resolved paths are compared, so a symbolic link to the program's folder is caught too.
        // The result is empty for a folder that does not exist. Subfolders do not match.
        const QString ownCanonical = QFileInfo(own).canonicalFilePath();
        if (!ownCanonical.isEmpty() && ownCanonical == canonical)
            return true;
    }
    return false;
}

// The folder as an absolute path when it exists and is not the program's; empty otherwise.
QString usable(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    const QFileInfo info(folder);
    if (!info.isDir() || isProgramFolder(info.canonicalFilePath()))
        return {};
    // Links stay as the user knows them; the resolved path serves only the comparison.
    return QDir::cleanPath(info.absoluteFilePath());
}
} // namespace

QString documentsFolder(const QString& openFile)
{
    // The order is the precedence. An empty entry is refused by usable().
    const QString candidates[] = {
        openFile.isEmpty() ? QString() : QFileInfo(openFile).absolutePath(),
        storedPath(getSetting(FoldersApp, FoldersSection, LastFolderKey)),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
    };
    for (const QString& candidate : candidates) {
        const QString folder = usable(candidate);
        if (!folder.isEmpty())
            return folder;
    }
    return QDir::homePath();
}

void rememberDocumentsFolder(const QString& chosenFile)
{
    if (chosenFile.isEmpty())
        return;
    const QString folder = usable(QFileInfo(chosenFile).absolutePath());
    // An unchanged folder is not written again.
    if (!folder.isEmpty() && folder != getSetting(FoldersApp, FoldersSection, LastFolderKey))
        saveSetting(FoldersApp, FoldersSection, LastFolderKey, folder);
}

} // namespace qbox::platform
