#pragma once
// Internal to the card file store: the title key of stored bytes without building strings.

#include <QtGlobal>

namespace qbox::cardfile::detail
{

// For every byte: the upper case of its Windows-1252 character, as one UTF-16 unit.
const char16_t* upperAnsiTable();

// key(a) < key(b) for two stored titles of length bytes each.
inline bool titleKeyLess(const char* a, const char* b, int length)
{
    const char16_t* upper = upperAnsiTable();
    for (int i = 0; i < length; ++i) {
        const char16_t x = upper[static_cast<unsigned char>(a[i])];
        const char16_t y = upper[static_cast<unsigned char>(b[i])];
        if (x != y)
            return x < y;
    }
    return false;
}

} // namespace qbox::cardfile::detail
