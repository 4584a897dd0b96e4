#include "platform/widgets/colorvalue.h"

#include <QGuiApplication>
#include <QPalette>
#include <iterator>

namespace qbox::platform
{

namespace
{

struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colour indices, each mapped to the palette entry that plays its part on
// today's desktops.
bool systemColor(int index, SystemColor& out)
{
    static const SystemColor table[] = {
        {QPalette::Active, QPalette::Button},          //  0 scroll bar
        {QPalette::Active, QPalette::Dark},            //  1 desktop
        {QPalette::Active, QPalette::Highlight},       //  2 active caption
        {QPalette::Inactive, QPalette::Mid},           //  3 inactive caption
        {QPalette::Active, QPalette::Window},          //  4 menu
        {QPalette::Active, QPalette::Base},            //  5 window background
        {QPalette::Active, QPalette::Shadow},          //  6 window frame
        {QPalette::Active, QPalette::WindowText},      //  7 menu text
        {QPalette::Active, QPalette::Text},            //  8 window text
        {QPalette::Active, QPalette::HighlightedText}, //  9 caption text
        {QPalette::Active, QPalette::Window},          // 10 active border
        {QPalette::Inactive, QPalette::Window},        // 11 inactive border
        {QPalette::Active, QPalette::Dark},            // 12 application workspace
        {QPalette::Active, QPalette::Highlight},       // 13 highlight
        {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
        {QPalette::Active, QPalette::Button},          // 15 button face
        {QPalette::Active, QPalette::Dark},            // 16 button shadow
        {QPalette::Disabled, QPalette::Text},          // 17 grey text
        {QPalette::Active, QPalette::ButtonText},      // 18 button text
        {QPalette::Disabled, QPalette::WindowText},    // 19 inactive caption text
        {QPalette::Active, QPalette::Light},           // 20 button highlight
        {QPalette::Active, QPalette::Shadow},          // 21 3-D dark shadow
        {QPalette::Active, QPalette::Midlight},        // 22 3-D light
        {QPalette::Active, QPalette::ToolTipText},     // 23 tool tip text
        {QPalette::Active, QPalette::ToolTipBase},     // 24 tool tip background
        {QPalette::Active, QPalette::Window},          // 25 (unused)
        {QPalette::Active, QPalette::Link},            // 26 hot-tracked item
        {QPalette::Active, QPalette::Highlight},       // 27 active caption gradient
        {QPalette::Inactive, QPalette::Mid},           // 28 inactive caption gradient
        {QPalette::Active, QPalette::Highlight},       // 29 menu highlight
        {QPalette::Active, QPalette::Window},          // 30 menu bar
    };
    if (index < 0 || index >= int(std::size(table)))
        return false;
    out = table[index];
    return true;
}

} // namespace

QColor colorFromValue(qint64 value)
{
    const quint32 v = quint32(value);
    if (isSystemColorValue(value)) {
        SystemColor entry;
        if (!systemColor(int(v & 0xffu), entry))
            return QColor(Qt::black); // an index the system does not know reads as black
        return QGuiApplication::palette().color(entry.group, entry.role);
    }
    return QColor(int(v & 0xffu), int((v >> 8) & 0xffu), int((v >> 16) & 0xffu));
}

bool darkPalette()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Base).lightnessF() < palette.color(QPalette::Text).lightnessF();
}

QColor designColorShown(const QColor& design, QPalette::ColorRole role)
{
    return darkPalette() ? QGuiApplication::palette().color(QPalette::Active, role) : design;
}

QColor designBlueShown()
{
    if (!darkPalette())
        return QColor(0, 0, 128);
    const QPalette palette = QGuiApplication::palette();
    const QColor link = palette.color(QPalette::Active, QPalette::Link);
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    // A link colour left at its light-desktop blue hardly shows on a dark window.
    return link.lightnessF() - window.lightnessF() >= 0.3
               ? link
               : palette.color(QPalette::Active, QPalette::WindowText);
}

quint32 valueFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

} // namespace qbox::platform
