#pragma once
// Conversions with the semantics the program's texts and settings were written for:
// booleans from text, numeric conversion of text, rounding halves to even, numbers
// written "with a sign place", single-precision numbers as text, twips.

#include <QString>
#include <optional>

namespace qbox::platform
{

// "True"/"False" in any letter case, or a number (0 false, anything else true).
// Anything else, the empty text included, does not convert.
std::optional<bool> boolFromText(const QString& text);

// A boolean as settings store it: "True" or "False".
inline QString textFromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Numeric conversion of text: optional blanks, sign, digits, decimal point (the
// locale's or "."), exponent; also "&H" hexadecimal and "&O" octal. Empty or malformed
// text fails.
std::optional<double> numberFromText(const QString& text);

// The number at the start of a text, as typed into an input box: blanks anywhere are
// skipped, "." is the decimal point, "&H"/"&O" work as above, and the first character
// that cannot continue the number ends it ("12 abc" -> 12). No number at all gives 0.
double leadingNumberFromText(const QString& text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// A whole number with its sign place: " 5", " 0", "-5".
QString withSignPlace(qint64 value);
// Any number with its sign place, to 15 significant digits: " 1.5", " 2",
// " 1.49253731343284", "-0.25".
QString numberWithSignPlace(double value);

// The shortest text of a single-precision number, as it is written to settings:
// 9.75 -> "9.75", 12 -> "12", -3.5 -> "-3.5".
QString singleText(double value);

// The furthest a pixel position or size goes either way: Qt's largest widget size, so
// that a position plus a size still fits an int. Settings edited by hand can hold any
// number.
inline constexpr int PixelLimit = (1 << 24) - 1;

// A pixel value rounded halves to even and held within +-PixelLimit (NaN gives 0).
int roundToPixels(double value);

inline constexpr int TwipsPerPixel = 15;
inline int twipsToPixels(double twips)
{
    return roundToPixels(twips / TwipsPerPixel);
}
inline int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

} // namespace qbox::platform
