/*
 * Makes a program folder unwritable for a test, by its permission bits or by a flag passed to the
 * platform layer, and undoes it on destruction.
 */
#include "doubles/readonlyfolder.h"

#include "platform/programfolder.h"

#include <QFile>
#include <QtTest>
#include <unistd.h>

namespace qbox::test
{

void addReadOnlyRows()
{
    QTest::addColumn<bool>("byMode");
    QTest::newRow("mode 0555") << true;
    QTest::newRow("taken as read-only") << false;
}

bool modeIsIgnored()
{
    return geteuid() == 0;
}

ReadOnlyProgramFolder::ReadOnlyProgramFolder(const QString& folder, bool byMode) : m_folder(folder)
{
    if (byMode)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    platform::setExecutableFolderForTesting(folder, !byMode);
}

ReadOnlyProgramFolder::~ReadOnlyProgramFolder()
{
    platform::setExecutableFolderForTesting(QString());
    // Sets 0700 whatever the mode was before, in both variants; without the write bit an ordinary
    // owner could not empty the folder.
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace qbox::test
