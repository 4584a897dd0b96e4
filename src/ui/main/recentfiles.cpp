// The last three card files opened, offered at the foot of the File menu.

#include "ui/main/qboxmain.h"

#include "app/cardsession.h"
#include "app/module1.h"
#include "app/settings.h"
#include "platform/events.h"
#include "platform/storedvalues.h"

#include <QAction>

using namespace Module1;
using namespace qbox::platform;

void qboxmain::DisplayFileList()
{
    showRecentFiles(qbox::settings().recentFiles());
}

void qboxmain::showRecentFiles(const std::array<QString, 3>& files)
{
    QAction* const entries[] = {mnuPrevFile1, mnuPrevFile2, mnuPrevFile3};
    m_recentFiles = files;
    for (int number = 1; number <= 3; ++number) {
        const QString& path = m_recentFiles[size_t(number - 1)];
        QAction* entry = entries[number - 1];
        const bool used = !path.isEmpty();
        if (used) {
            // A "&" in a file name is shown as it is, not taken for an access key.
            QString name = FileNameFromPath(path);
            name.replace(QLatin1Char('&'), QStringLiteral("&&"));
            entry->setText(QString::number(number) + QStringLiteral(". ") + name);
        }
        entry->setVisible(used);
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
    const auto& [RecentFile1, RecentFile2, RecentFile3] = m_recentFiles;
    if (FileNameFromPath(path).toUpper() == FileNameFromPath(RecentFile1).toUpper())
        return;
    // Saved, the list shows as it now stands.
    qbox::settings().setRecentFiles({path, RecentFile1, RecentFile2});
}

void qboxmain::openRecentFile(int number)
{
    const QString path = qbox::settings().recentFile(number);
    if (path.isEmpty() || !settleNewCardFirst() || !endTitleEditFirst() ||
        !mayOpenAsCardFile(path) || !lockCardFile(path, HolderWindow::BringForward))
        return;
    m_session.open(path);
    listOpenedFile();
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
