#pragma once
// File > Print: cards sent as plain text, ended by a page eject, to where the settings
// say (output/destinationchoice.h): straight to the printer port, where the printer breaks
// lines and pages itself, or laid out on the pages of a printer or a PDF file.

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
