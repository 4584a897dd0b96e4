// The File menu's import of Cardfile files; the Import window does the work.

#include "import/import.h"

#include "app/commands.h"

void qbox::import::plugIn()
{
    qbox::plugInCommand(PluggedCommand::Import,
                        [](CardSession& session, MainView& view) { StartImport(session, view); });
}
