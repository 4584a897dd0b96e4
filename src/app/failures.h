#pragma once
// The ways the program meets a failure, one helper per way, so call sites stay short.
// Each returns true when the step ran through, false when it failed and was handled.

#include "cardfile/cardfile.h"
#include "platform/commondialog.h"

#include <QString>
#include <exception>

namespace qbox
{

// A failure message: the message's own text, and on a line of its own what went wrong,
// as the system words it ("No space left on device").
QString withCause(const QString& text, const std::exception& error);
QString withCause(const QString& text, const QString& cause);

// The message of the card commands when the card file cannot be used.
void noFileSpecified(const std::exception& error);
// The message of a step that failed where no other message is named.
void fileError(const std::exception& error);

// A step that may fail on its own: a failure skips it and the caller goes on.
template <class Step> bool skipOnFailure(Step&& step) noexcept
{
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

// Runs the step; an Error it raises is met by handle(error).
template <class Error, class Step, class Handle> bool meetFailure(Step&& step, Handle&& handle)
{
    try {
        step();
        return true;
    } catch (const Error& error) {
        handle(error);
        return false;
    }
}

// A card-file failure closes the step with "No File Specified".
template <class Step> bool orNoFileSpecified(Step&& step)
{
    return meetFailure<cardfile::CardFileError>(step, noFileSpecified);
}

// A card-file failure closes the step with "File Error".
template <class Step> bool orFileError(Step&& step)
{
    return meetFailure<cardfile::CardFileError>(step, fileError);
}

// A dialog the user cancelled ends the step quietly.
template <class Step> bool unlessCancelled(Step&& step)
{
    return meetFailure<platform::DialogCancelled>(step, [](const platform::DialogCancelled&) {});
}

} // namespace qbox
