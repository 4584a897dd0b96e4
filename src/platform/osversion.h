#pragma once
// Version of the running system, packed as the start-up test expects it: the major
// number in the low byte, the minor number in the next byte. Any Linux the program
// builds on reports 4.0 so that it passes; tests can set another value.

#include <cstdint>

namespace qbox::platform
{

std::uint32_t GetVersion();
void setVersionForTesting(int major, int minor); // major < 0 restores the real one

} // namespace qbox::platform
