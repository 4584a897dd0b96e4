// The File menu's card file commands: New, Open, Close, Save As, a card file dropped on
// the window, and the lock every file this window opens is taken with.

#include "ui/main/qboxmain.h"

#include "app/cardfileholder.h"
#include "app/cardsession.h"
#include "app/commands.h"
#include "app/failures.h"
#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "platform/documentsfolder.h"
#include "platform/filenames.h"
#include "platform/prompts.h"
#include "ui/main/cardboxes.h"
#include "ui/main/statusbar.h"
#include "ui/main/titlelist.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

using namespace Module1;
using namespace qbox::platform;
using qbox::cardfile::CardFile;

namespace
{

// The file dialogs' filters.
QString SaveFilter()
{
    return qboxmain::tr("All files (*.*)|*.*");
}
QString OpenFilter()
{
    return qboxmain::tr("Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*");
}

// Asks for a card file to write; returns false when the user cancelled. A name typed
// without an extension gets the card files' own.
bool askForSavePath(CommonDialog& dialog, const QString& title, const QString& openFile)
{
    dialog.CancelError = true;
    dialog.Filter = SaveFilter();
    dialog.Flags = cdl::OverwritePrompt | cdl::HideReadOnly;
    dialog.FileName = QStringLiteral("*.qbox");
    dialog.DefaultExt = QStringLiteral("qbox");
    dialog.InitDir = documentsFolder(openFile);
    dialog.DialogTitle = title;
    return qbox::unlessCancelled([&] { dialog.ShowSave(); }) && !dialog.FileName.isEmpty();
}

// A name the toolkit could not keep (its bytes are not valid UTF-8) names another file, or
// none: nothing is opened or made under it.
bool nameKept(const QString& path)
{
    if (nameKeptExactly(path))
        return true;
    qbox::nameNotKept(path);
    return false;
}

} // namespace

bool qboxmain::mayOpenAsCardFile(const QString& path)
{
    if (!nameKept(path))
        return false;
    try {
        if (CardFile(path).format() != CardFile::Format::Unknown)
            return true;
    } catch (const qbox::cardfile::CardFileError&) {
        return true; // missing (opening makes it) or unreadable (opening says why)
    }
    MsgBox(tr("%1\ris not a card file. It has not been opened.").arg(shownPath(path)), Exclamation);
    return false;
}

bool qboxmain::lockCardFile(const QString& path, HolderWindow holderWindow)
{
    if (!nameKept(path))
        return false;
    QString cause;
    switch (m_session.lockCardFile(path, &cause)) {
    case qbox::cardfile::CardFileLock::Result::Locked:
        return true;
    case qbox::cardfile::CardFileLock::Result::HeldElsewhere:
        MsgBox(tr("The card file %1 is open in another Quillbox window.").arg(shownPath(path)),
               Exclamation);
        if (holderWindow == HolderWindow::BringForward)
            qbox::bringHolderForward(path);
        return false;
    case qbox::cardfile::CardFileLock::Result::CannotLock:
        MsgBox(qbox::withCause(
                   tr("The card file %1 cannot be used: no lock file can be made beside it.")
                       .arg(shownPath(path)),
                   cause, qbox::logCardFile()),
               Exclamation);
        return false;
    }
    return false;
}

void qboxmain::mnuNewFile_Click()
{
    if (!settleNewCardFirst())
        return;
    if (!UpdateCurrentRecord())
        return;
    CreateNewFile();
}

void qboxmain::CreateNewFile()
{
    if (!askForSavePath(CommonDialog1, tr("Creating New Card File"), m_session.CurrentFile()))
        return;
    if (!endTitleEditFirst())
        return;
    const QString chosen = CommonDialog1.FileName;
    if (!lockCardFile(chosen))
        return;
    // The file is made before it becomes the open one, so a file that cannot be made
    // leaves the open file as it was.
    // Made, it is the open file: its name, its commands and its (empty) list show.
    if (!qbox::orFileError([&] { m_session.create(chosen); }))
        return;
    clearCardOnShow();
    StatusBar1->setPanelText(2, tr("0 Cards"));
}

bool qboxmain::readyToOpen()
{
    if (!settleNewCardFirst())
        return false;
    return UpdateCurrentRecord();
}

void qboxmain::mnuOpenFile_Click()
{
    if (!readyToOpen())
        return;
    CommonDialog1.CancelError = true;
    CommonDialog1.Filter = OpenFilter();
    CommonDialog1.DialogTitle = tr("Select File to Open");
    CommonDialog1.Flags = cdl::HideReadOnly;
    CommonDialog1.FileName.clear();
    CommonDialog1.InitDir = documentsFolder(m_session.CurrentFile());
    if (!qbox::unlessCancelled([&] { CommonDialog1.ShowOpen(); }))
        return;
    if (CommonDialog1.FileName.isEmpty())
        return;
    openCardFile(CommonDialog1.FileName);
}

void qboxmain::openDroppedFile(const QString& path)
{
    if (readyToOpen())
        openCardFile(path);
}

namespace
{
// The file a drop brings: the first of the files dropped, when it is one of this machine's.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl& first = data->urls().constFirst();
    return first.isLocalFile() ? first.toLocalFile() : QString();
}
} // namespace

void qboxmain::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty() && !qbox::commandRunning())
        event->acceptProposedAction();
}

void qboxmain::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Once the drop is over: the questions and messages of opening wait for nothing.
    QTimer::singleShot(0, this, [this, path] {
        qbox::runCommand([this, &path] { openDroppedFile(path); });
    });
}

void qboxmain::openCardFile(const QString& path)
{
    if (!endTitleEditFirst() || !mayOpenAsCardFile(path) ||
        !lockCardFile(path, HolderWindow::BringForward))
        return;
    m_session.open(path);
    listOpenedFile();
}

void qboxmain::listOpenedFile()
{
    // Opened, the file's name, its commands and its titles show; no card is on show until
    // a title is chosen.
    clearCardOnShow();
    StatusBar1->setPanelText(2, QString());
    UpdateRecentFiles();
}

void qboxmain::mnuClose_Click()
{
    if (!settleNewCardFirst() || !endTitleEditFirst())
        return;
    if (!UpdateCurrentRecord())
        return;
    // Closed, its commands go off, "No File Open" shows and the list empties.
    m_session.close();
    clearCardOnShow();
    StatusBar1->setPanelText(2, tr("0 Cards"));
    SetHScroll();
}

void qboxmain::mnuSaveAs_Click()
{
    if (!askForSavePath(CommonDialog1, tr("Save File as"), m_session.CurrentFile()))
        return;
    // The copy becomes the open file: another window must not have it open.
    if (!endTitleEditFirst() || !lockCardFile(CommonDialog1.FileName))
        return;
    // Its name shows once it is the open file.
    qbox::orFileError([&] { m_session.saveAs(CommonDialog1.FileName); });
}
