// libFuzzer over the reading of stored settings values, as a hand-edited or damaged
// settings file can hold any text: each line of the input is read as every kind of
// value (colour, boolean, number, font size and face, window geometry), and the first two
// lines as a stored password hash and a typed password. Besides the sanitizers' checks,
// what comes out must keep to what its reader promises.

#include "core/password.h"
#include "platform/widgets/colorvalue.h"
#include "platform/widgets/fontface.h"
#include "platform/vbconv.h"
#include "platform/widgets/windowplace.h"

#include <QGuiApplication>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace qbox::platform;

namespace
{

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// A count of iterations that makes the password's hash cheap enough to fuzz; the form of
// the stored text is what is looked at, not the slowness the count asks for.
constexpr int CheapIterations = 64;

void readAsEveryValue(const QString& text)
{
    if (const auto value = colorValueFromText(text)) {
        check(*value >= INT32_MIN && *value <= INT32_MAX);
        check(colorValueFromText(colorValueText(*value)) == value);
        check(colorFromValue(*value).isValid());
        check(isSystemColorValue(*value) || valueFromColor(colorFromValue(*value)) == *value);
    }
    boolFromText(text);
    const double leading = leadingNumberFromText(text);
    roundHalfEven(leading);
    if (const auto number = numberFromText(text)) {
        const int pixels = roundToPixels(*number);
        check(pixels >= -PixelLimit && pixels <= PixelLimit);
        check(std::abs(twipsToPixels(*number)) <= PixelLimit);
        const double rounded = roundHalfEven(*number);
        check(std::isnan(*number) || std::isinf(*number) || std::abs(rounded - *number) <= 0.5);
        // A font size as the Fonts tab writes it (seven significant digits) reads back.
        const float size = float(*number);
        if (std::isfinite(size) && size > 0) {
            const auto again = numberFromText(singleText(size));
            check(again && std::abs(*again - double(size)) <= double(size) * 1e-6);
        }
    }
    if (const auto family = fontFamilyFor(text))
        check(!family->isEmpty());
}

void placeWindow(const QStringList& lines)
{
    int values[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < lines.size(); ++i)
        values[i] = twipsToPixels(numberFromText(lines.at(i)).value_or(0));
    const QRect wanted(values[0], values[1], values[2], values[3]);
    for (const QRect& desktop :
         {QRect(0, 0, 1920, 1080), QRect(-1280, 200, 1280, 1024), QRect(0, 0, 120, 90), QRect()}) {
        const QRect kept = keepOnScreen(wanted, desktop);
        if (desktop.isEmpty()) {
            check(kept.width() >= MinimumWindowSize.width() &&
                  kept.height() >= MinimumWindowSize.height());
            continue;
        }
        check(kept.width() <= desktop.width() && kept.height() <= desktop.height());
        check(kept.width() >= std::min(MinimumWindowSize.width(), desktop.width()));
        check(kept.height() >= std::min(MinimumWindowSize.height(), desktop.height()));
        check(desktop.contains(kept.topLeft()));
        if (desktop.contains(wanted) && wanted.width() >= MinimumWindowSize.width() &&
            wanted.height() >= MinimumWindowSize.height())
            check(kept == wanted);
    }
}

void checkPassword(const QString& stored, const QString& typed)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() > 1 && parts.at(1).toInt() > CheapIterations)
        return;
    qbox::core::PasswordMatches(stored, typed);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The system colours come from the application's palette, the faces from its fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        readAsEveryValue(line);
    placeWindow(lines);
    checkPassword(lines.value(0), lines.value(1));
    return 0;
}
