// The clipboard viewer, the technical notes, the help and the about box.

#include "ui/main/qboxmain.h"

#include "app/failures.h"
#include "app/module1.h"
#include "platform/programfolder.h"
#include "ui/viewers/qboxabout.h"
#include "ui/viewers/qboxclipboard.h"
#include "ui/viewers/qboxtextviewer.h"

#include <QLineEdit>

void qboxmain::mnuClipboardContents_Click()
{
    qboxClipboard::Show();
}

void qboxmain::mnuTechNotes_Click()
{
    qbox::skipOnFailure([] { qboxTextViewer::Load(); });
}

void qboxmain::mnuHelpContents_Click()
{
    // Beside the executable when the program folder is a per-user one.
    const QString found = qbox::platform::findProgramFile(QStringLiteral("QBOX.HLP"));
    CommonDialog1.HelpFile =
        found.isEmpty() ? Module1::AppPath() + QStringLiteral("/QBOX.HLP") : found;
    CommonDialog1.HelpCommand = qbox::platform::cdl::HelpFinder;
    CommonDialog1.ShowHelp();
}

void qboxmain::mnuAbout_Click()
{
    if (!txtName->text().isEmpty())
        UpdateCurrentRecord();
    qboxAbout::Show(this);
}
