/*
 * Decides which folder the program works in and finds files there. The executable's folder, which
 * a test can replace, is the base for both programFolder() and installedDataFolder(). Writability
 * is tested at each call, so the answer follows a change of permissions.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qbox::platform
{

namespace
{
QString g_testFolder;
bool g_testReadOnly = false;

bool userMayWrite(const QString& folder)
{
    if (g_testReadOnly)
        return false;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}
} // namespace

QString executableFolder()
{
    if (!g_testFolder.isEmpty())
        return g_testFolder;
    return QCoreApplication::applicationDirPath();
}

QString perUserProgramFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quillbox");
}

QString programFolder()
{
    const QString beside = executableFolder();
    if (userMayWrite(beside))
        return beside;
    const QString own = perUserProgramFolder();
    // Makes missing parent folders too, and leaves an existing folder as it is.
    QDir().mkpath(own);
    return own;
}

QString findInFolder(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return {};
    const QDir dir(folder);
    // The exact spelling wins even when another entry differs only in case.
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.absoluteFilePath(name);
    // Sorting makes the choice repeatable when several spellings exist; Hidden lets dot files
    // match.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(entry);
    }
    return {};
}

QString installedDataFolder()
{
    return QDir::cleanPath(executableFolder() + QLatin1Char('/') +
                           QStringLiteral(QBOX_DATA_FROM_PROGRAM_FOLDER));
}

QString findProgramFile(const QString& name)
{
    // The list is built before the search, so programFolder() may make the per-user folder even
    // when the file is found elsewhere.
    for (const QString& folder : {programFolder(), installedDataFolder(), executableFolder()}) {
        const QString found = findInFolder(folder, name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

void setExecutableFolderForTesting(const QString& folder, bool treatAsReadOnly)
{
    g_testFolder = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
    // An empty folder clears the read-only flag too, whatever was passed.
    g_testReadOnly = !folder.isEmpty() && treatAsReadOnly;
}

} // namespace qbox::platform
