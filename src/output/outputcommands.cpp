/*
 * Registers three lambdas that forward the session and view they are called with to the export and
 * print functions; they capture nothing, so no state is kept between commands.
 */
#include "output/outputcommands.h"

#include "app/cardsession.h"
#include "app/commands.h"
#include "output/exporttext.h"
#include "output/printing.h"

void qbox::output::plugIn()
{
    plugInCommand(PluggedCommand::Export,
                  [](CardSession& session, MainView& view) { exportCardFile(session, view); });
    plugInCommand(PluggedCommand::PrintAll,
                  [](CardSession& session, MainView& view) { printAllCards(session, view); });
    plugInCommand(PluggedCommand::PrintCurrentCard, [](CardSession& session, MainView& view) {
        printCurrentCard(session, view);
    });
}
