#pragma once
// Finding a card by its title, as the title list and the search both do.

#include <QStringList>

namespace qbox::core
{

// The index of the first title equal to this one, letter case disregarded; -1 for none.
qsizetype findTitle(const QStringList& titles, QStringView title);

} // namespace qbox::core
