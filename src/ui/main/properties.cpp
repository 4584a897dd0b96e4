// The Properties command.

#include "ui/main/qboxmain.h"

#include "ui/options/optionstab.h"

// Hands the window's session and view to the options tab.
void qboxmain::mnuProperties_Click()
{
    showOptionsTab(m_session, m_view);
}
