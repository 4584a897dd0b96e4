// The File menu's import of Cardfile files; the Import window does the work.

#include "ui/main/qboxmain.h"

#include "import/import.h"

void qboxmain::mnuImport_Click()
{
    StartImport();
}
