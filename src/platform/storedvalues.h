#pragma once
// The bounds of the values read from the settings store. A store edited by hand, or by
// another program, can hold anything: a path of a megabyte, a font name no font has, a
// number past any window. Each reader takes a value only within the bounds of its key
// and treats one outside them as it treats a value of the wrong form.

#include <QString>

#include <optional>

namespace qbox::platform
{

// True when the system can take the path: at most PATH_MAX - 1 bytes in the file
// system's encoding and no name in it longer than NAME_MAX bytes. The empty text is none.
bool pathWithinLimits(const QString& path);

// The path as stored, or the empty text (no path) when it is past the system's limits.
QString storedPath(const QString& value);

// The longest font face name taken: far beyond any font's family name. A longer one is
// a face no font has.
inline constexpr int LongestFontFace = 256;
// A font size as stored: a number of points above 0 and at most LargestFontSize;
// nothing for any other text.
inline constexpr double LargestFontSize = 2048;
std::optional<float> storedFontSize(const QString& value);

// The number a stored text holds when it lies within [low, high]; nothing for a text
// that is no number (numberFromText) or a number outside.
std::optional<double> numberWithin(const QString& text, double low, double high);

} // namespace qbox::platform
