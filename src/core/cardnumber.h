#pragma once
// Telephone numbers in a card's text.

#include <QStringView>

namespace qbox::core
{

// Five digits or more among the first 16 characters look like a telephone number; the
// digits need not stand together.
bool looksLikeNumber(QStringView text);

} // namespace qbox::core
