// The Search window, opened from the main window.

#include "ui/main/qboxmain.h"

#include "ui/search/search.h"

void qboxmain::mnuSearch_Click()
{
    Search::ShowSearch(m_session, m_view);
}
