#pragma once
// File > Export: the open card file written out as a text file.

namespace qbox
{
class CardSession;
class MainView;
} // namespace qbox

namespace qbox::output
{

// Asks for a name and writes every card into <current folder>/<name>.txt, replacing a
// file of that name only once the new one is complete.
void exportCardFile(const CardSession& session, MainView& view);

} // namespace qbox::output
