#pragma once
// The Dial command: the number in the card text, confirmed by the user, dialled through
// the modem on the serial port the settings name.

#include <QString>

class QWidget;

namespace qbox::serial
{
class MSComm;
}

namespace qbox::dialer
{

// Takes the digits among the first 13 characters of the selected text (the whole card
// text when nothing is selected), asks whether to dial them, wakes the modem and waits
// for its echo, sends the dial command and shows the Dialing window, which holds the
// port open until the user has picked up the handset. Both texts in stored form
// (line breaks as CR LF); an empty selection stands for none. The Dialing window belongs
// to the owner. Runs as a command (qbox::runCommand): it lets window events run while it
// waits for the modem.
void Dial(serial::MSComm& MSComm1, const QString& cardText, const QString& selectedText,
          QWidget* owner);

// Plugs Dial into the main window, and the Modem page into the Properties dialog (the
// program's entry does it once).
void plugIn();

} // namespace qbox::dialer
