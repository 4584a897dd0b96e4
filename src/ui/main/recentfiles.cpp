// The last three card files opened, offered at the foot of the File menu.

#include "ui/main/qboxmain.h"

#include "app/cardsession.h"
#include "app/module1.h"
#include "platform/events.h"
#include "platform/storedvalues.h"

#include <QAction>

using namespace Module1;
using namespace qbox::platform;

void qboxmain::DisplayFileList()
{
    const struct {
        QString* path;
        const char* key;
        QAction* entry;
    } entries[] = {
        {&RecentFile1, "PrevFile1", mnuPrevFile1},
        {&RecentFile2, "PrevFile2", mnuPrevFile2},
        {&RecentFile3, "PrevFile3", mnuPrevFile3},
    };
    int number = 0;
    for (const auto& entry : entries) {
        ++number;
        *entry.path = storedPath(GetSetting(QString::fromLatin1(entry.key)));
        const bool used = !entry.path->isEmpty();
        if (used) {
            // A "&" in a file name is shown as it is, not taken for an access key.
            QString name = FileNameFromPath(*entry.path);
            name.replace(QLatin1Char('&'), QStringLiteral("&&"));
            entry.entry->setText(QString::number(number) + QStringLiteral(". ") + name);
        }
        entry.entry->setVisible(used);
        if (number == 1)
            mnuSeperater9->setVisible(used);
    }
}

void qboxmain::UpdateRecentFiles()
{
    // Another window may have changed the list since this one read it: the change is
    // made to what is stored now, so that window's entries are kept.
    DisplayFileList();
    const QString& path = m_session.CurrentFile();
    if (FileNameFromPath(path).toUpper() == FileNameFromPath(RecentFile1).toUpper())
        return;
    RecentFile3 = RecentFile2;
    RecentFile2 = RecentFile1;
    RecentFile1 = path;
    SaveSetting(QStringLiteral("PrevFile1"), RecentFile1);
    SaveSetting(QStringLiteral("PrevFile2"), RecentFile2);
    SaveSetting(QStringLiteral("PrevFile3"), RecentFile3);
    DisplayFileList();
}

void qboxmain::openRecentFile(int number)
{
    const QString path = storedPath(GetSetting(QStringLiteral("PrevFile%1").arg(number)));
    if (path.isEmpty() || !settleNewCardFirst() || !endTitleEditFirst() ||
        !mayOpenAsCardFile(path) || !lockCardFile(path, HolderWindow::BringForward))
        return;
    m_session.open(path);
    if (number == 1) {
        OpenFileEnables();
        DoEvents();
    }
    listOpenedFile();
    if (number != 1)
        OpenFileEnables();
}

void qboxmain::mnuPrevFile1_Click()
{
    openRecentFile(1);
}
void qboxmain::mnuPrevFile2_Click()
{
    openRecentFile(2);
}
void qboxmain::mnuPrevFile3_Click()
{
    openRecentFile(3);
}
