#pragma once
// Telephone numbers in a card's text.

#include <QString>
#include <QStringView>

namespace qbox::core
{

// Five digits or more among the first 16 characters look like a telephone number; the
// digits need not stand together.
bool looksLikeNumber(QStringView text);

// The number a dial takes from a card's text: the digits "0" to "9" among its first 13
// characters, in order; blanks, hyphens, brackets and letters are passed over.
QString dialDigits(QStringView text);

} // namespace qbox::core
