// The commands whose code lives above the windows: export, printing, import and dial,
// plugged in by the program's entry.

#include "ui/main/qboxmain.h"

#include "app/cardsession.h"
#include "app/commands.h"
#include "ui/main/statusbar.h"

#include <QTimer>

using qbox::PluggedCommand;

// Passes each plugged command to qbox::runPluggedCommand with the window's session and view, and
// refreshes the card status through a short timer.
void qboxmain::mnuExport_Click()
{
    qbox::runPluggedCommand(PluggedCommand::Export, m_session, m_view);
}

void qboxmain::mnuPrintAll_Click()
{
    qbox::runPluggedCommand(PluggedCommand::PrintAll, m_session, m_view);
}

void qboxmain::mnuPrintCurrentCard_Click()
{
    qbox::runPluggedCommand(PluggedCommand::PrintCurrentCard, m_session, m_view);
}

void qboxmain::mnuImport_Click()
{
    qbox::runPluggedCommand(PluggedCommand::Import, m_session, m_view);
}

void qboxmain::mnuDial_Click()
{
    qbox::runPluggedCommand(PluggedCommand::Dial, m_session, m_view);
}

// Starting a running timer restarts it, so several quick calls end in one update.
void qboxmain::showCardStatusSoon()
{
    PrintDisplay->start();
}

void qboxmain::PrintDisplay_Timer()
{
    // The timer repeats, so without this the panel would be rewritten every 5 ms.
    PrintDisplay->stop();
    StatusBar1->setPanelText(2, viewingText(m_session.CurrentRecordNo(), recordCount()));
}
