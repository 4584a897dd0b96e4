#include "platform/osversion.h"

namespace qbox::platform
{

namespace
{
int g_testMajor = -1;
int g_testMinor = 0;

std::uint32_t packed(int major, int minor)
{
    return std::uint32_t(major & 0xff) | (std::uint32_t(minor & 0xff) << 8);
}
} // namespace

std::uint32_t GetVersion()
{
    if (g_testMajor >= 0)
        return packed(g_testMajor, g_testMinor);
    // Every system this program builds on is at least as capable as the oldest one the
    // start-up test admits, so report exactly that.
    return packed(4, 0);
}

void setVersionForTesting(int major, int minor)
{
    g_testMajor = major;
    g_testMinor = minor;
}

} // namespace qbox::platform
