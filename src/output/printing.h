#pragma once
// File > Print: cards sent as plain text straight to the printer port, ended by a page
// eject; the printer breaks lines and pages itself.

namespace qbox
{
class CardSession;
class MainView;
} // namespace qbox

namespace qbox::output
{

// Every card of the open card file, with its path first if the user wants it.
void printAllCards(const CardSession& session, MainView& view);

// The card on show as the boxes hold it, unsaved changes included.
void printCurrentCard(const CardSession& session, MainView& view);

} // namespace qbox::output
