#pragma once
// The ways the program meets a failure, one helper per way, so call sites stay short.
// Each returns true when the step ran through, false when it failed and was handled.

#include "cardfile/cardfile.h"
#include "platform/commondialog.h"

#include <QLoggingCategory>
#include <QString>
#include <exception>

namespace qbox
{

// Every failure is also logged with its cause, at debug level under one of these categories:
// silent unless asked for, as in QT_LOGGING_RULES="quillbox.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(logCardFile) // quillbox.cardfile: the card file and its operations
Q_DECLARE_LOGGING_CATEGORY(logImport)   // quillbox.import: reading Cardfile files
Q_DECLARE_LOGGING_CATEGORY(logOutput)   // quillbox.output: export and printing
Q_DECLARE_LOGGING_CATEGORY(logDialer)   // quillbox.dialer: the modem's serial port
Q_DECLARE_LOGGING_CATEGORY(logProgram)  // quillbox: anything else

// Logs what failed and its cause; a card-file failure goes to logCardFile whatever the
// category given.
void logFailure(const QLoggingCategory& category, const QString& what, const std::exception& error);

// A failure message: the message's own text, and on a line of its own what went wrong,
// as the system words it ("No space left on device"). The failure is logged, under the
// category given.
QString withCause(const QString& text, const std::exception& error,
                  const QLoggingCategory& category = logProgram());
// The same for a failure known by its cause alone.
QString withCause(const QString& text, const QString& cause,
                  const QLoggingCategory& category = logProgram());

// Logs the failure of a step skipped by skipOnFailure; never throws.
void logSkipped(const std::exception& error) noexcept;

// The message of the card commands when the card file cannot be used.
void noFileSpecified(const std::exception& error);
// The message of a step that failed where no other message is named.
void fileError(const std::exception& error);
// The message that refuses a file whose name the toolkit cannot keep (platform/filenames.h).
void nameNotKept(const QString& path);

// A step that may fail on its own: a failure skips it (and is logged) and the caller goes on.
template <class Step> bool skipOnFailure(Step&& step) noexcept
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        logSkipped(error);
        return false;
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
