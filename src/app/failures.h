#pragma once
// The ways the program meets a failure, one helper per way, so call sites stay short.

#include <exception>

namespace qbox
{

// A step that may fail on its own: a failure skips it and the caller goes on.
template <class Step> void skipOnFailure(Step&& step) noexcept
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace qbox
