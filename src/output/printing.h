#pragma once
// File > Print: cards sent as plain text straight to the printer port, ended by a page
// eject; the printer breaks lines and pages itself.

class qboxmain;

namespace qbox::output
{

// Every card of the open card file, with its path first if the user wants it.
void printAllCards(qboxmain& main);

// The card on show as the boxes hold it, unsaved changes included.
void printCurrentCard(qboxmain& main);

// After a print: panel 2 shows the card on show again.
void showStatusAfterPrinting(qboxmain& main);

} // namespace qbox::output
