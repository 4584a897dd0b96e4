#pragma once
// Font face names as the settings hold them. "System" names the desktop's own general
// font, whatever it is called there.

#include <QString>

#include <optional>

namespace qbox::platform
{

// The font family a face name stands for, as the desktop lists it (letter case aside);
// nothing when the desktop has no such font.
std::optional<QString> fontFamilyFor(const QString& faceName);

} // namespace qbox::platform
