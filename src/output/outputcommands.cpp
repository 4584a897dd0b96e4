// Export and printing, run from the main window's File menu.

#include "ui/main/qboxmain.h"

#include "output/exporttext.h"
#include "output/printing.h"

void qboxmain::mnuExport_Click()
{
    qbox::output::exportCardFile(*this);
}

void qboxmain::mnuPrintAll_Click()
{
    qbox::output::printAllCards(*this);
}

void qboxmain::mnuPrintCurrentCard_Click()
{
    qbox::output::printCurrentCard(*this);
}

void qboxmain::PrintDisplay_Timer()
{
    qbox::output::showStatusAfterPrinting(*this);
}
