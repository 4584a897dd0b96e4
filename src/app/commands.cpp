/*
 * Runs commands one at a time and turns the exceptions that end them into a log line and a message
 * box. runCommand takes the busy guard, runs the step set by setBeforeEachCommand, then the
 * command; a failure goes through fileError and withCause to logLine. The plugged-in commands, the
 * reload function and that step sit in static slots, filled at run time by other code.
 */
#include "app/commands.h"

#include "app/failures.h"
#include "platform/events.h"
#include "platform/filenames.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QPointer>

#include <array>
#include <exception>

namespace qbox
{

namespace
{
// The QPointer turns null when the owner is destroyed, so runCommand skips a step whose window is
// gone.
struct BeforeEachCommand {
    QPointer<QObject> owner;
    std::function<void()> step;
};
BeforeEachCommand& beforeEachCommand()
{
    static BeforeEachCommand before;
    return before;
}
std::array<SessionCommand, size_t(PluggedCommand::Count)>& pluggedCommands()
{
    // The empty braces set each slot to null, which runPluggedCommand tests before it calls.
    static std::array<SessionCommand, size_t(PluggedCommand::Count)> commands{};
    return commands;
}
} // namespace

namespace
{
MainWindowReload g_reload = nullptr;
} // namespace

void plugInReload(MainWindowReload reload)
{
    g_reload = reload;
}

QWidget* reloadMainWindow()
{
    return g_reload ? g_reload() : nullptr;
}

void plugInCommand(PluggedCommand which, SessionCommand command)
{
    pluggedCommands().at(size_t(which)) = command;
}

void runPluggedCommand(PluggedCommand which, CardSession& session, MainView& view)
{
    if (const SessionCommand command = pluggedCommands().at(size_t(which)))
        command(session, view);
}

// QtInfoMsg leaves debug messages off by default, and logLine writes at debug level: its lines
// appear once a logging rule turns debug on.
Q_LOGGING_CATEGORY(logCardFile, "quillbox.cardfile", QtInfoMsg)
Q_LOGGING_CATEGORY(logImport, "quillbox.import", QtInfoMsg)
Q_LOGGING_CATEGORY(logOutput, "quillbox.output", QtInfoMsg)
Q_LOGGING_CATEGORY(logDialer, "quillbox.dialer", QtInfoMsg)
Q_LOGGING_CATEGORY(logProgram, "quillbox", QtInfoMsg)

namespace
{
const cardfile::CardFileError* asCardFileError(const std::exception& error)
{
    return dynamic_cast<const cardfile::CardFileError*>(&error);
}

// One line: what failed (a message's own text, without its closing stop or colon) and why.
void logLine(const QLoggingCategory& category, const QString& what, const QString& why)
{
    if (!category.isDebugEnabled())
        return;
    // Also turns carriage returns and line breaks into spaces, which keeps the entry on one line.
    QString failed = what.simplified();
    while (failed.endsWith(QLatin1Char('.')) || failed.endsWith(QLatin1Char(':')))
        failed.chop(1);
    qCDebug(category).noquote() << failed + QStringLiteral(": ") + why;
}

QString messageWithCause(const QString& text, const QString& cause)
{
    return cause.isEmpty() ? text : text + QLatin1Char('\r') + cause;
}
} // namespace

void logFailure(const QLoggingCategory& category, const QString& what, const std::exception& error)
{
    // The full text: a card-file error names the operation and the file besides the cause.
    logLine(asCardFileError(error) ? logCardFile() : category, what,
            QString::fromLocal8Bit(error.what()));
}

void logSkipped(const std::exception& error) noexcept
{
    // Building the text can itself throw, and an exception leaving a noexcept function would end
    // the program.
    try {
        logFailure(logProgram(), QStringLiteral("A step was skipped"), error);
    } catch (...) {
    }
}

QString withCause(const QString& text, const std::exception& error,
                  const QLoggingCategory& category)
{
    logFailure(category, text, error);
    // The user gets the short cause of a card-file error, while the log line above has its full
    // what() text.
    const auto* cardFileError = asCardFileError(error);
    return messageWithCause(text, cardFileError ? cardFileError->cause()
                                                : QString::fromLocal8Bit(error.what()));
}

QString withCause(const QString& text, const QString& cause, const QLoggingCategory& category)
{
    logLine(category, text, cause);
    return messageWithCause(text, cause);
}

void noFileSpecified(const std::exception& error)
{
    platform::MsgBox(withCause(QCoreApplication::translate("Messages", "No File Specified"), error),
                     platform::Information);
}

void fileError(const std::exception& error)
{
    platform::MsgBox(withCause(QCoreApplication::translate("Messages", "File Error"), error),
                     platform::Exclamation);
}

void nameNotKept(const QString& path)
{
    const QString message = platform::nameNotKeptMessage(path);
    // Text up to the first carriage return is what failed, the rest is why: "A\rB\rC" gives "A"
    // and "B\rC".
    logLine(logCardFile(), message.section(QLatin1Char('\r'), 0, 0),
            message.section(QLatin1Char('\r'), 1));
    platform::MsgBox(message, platform::Exclamation);
}

bool commandRunning()
{
    return platform::BusyGuard::isBusy();
}

void setBeforeEachCommand(QObject* owner, std::function<void()> step)
{
    beforeEachCommand() = {owner, std::move(step)};
}

bool runCommand(const std::function<void()>& command)
{
    if (commandRunning())
        return false;
    // Declared outside the try block, so the guard still holds while fileError shows its message
    // box, and a command started from there is refused.
    platform::BusyGuard busy;
    // The outermost level of every command: nothing escapes to the user unhandled.
    try {
        // Inside the try block: if the step throws, the command does not run, and its text stays
        // unwritten but reported.
        if (const BeforeEachCommand& before = beforeEachCommand(); before.owner && before.step)
            before.step();
        command();
    } catch (const platform::DialogCancelled&) {
    } catch (const std::exception& error) {
        fileError(error);
    }
    // Means that the command was let in, even if it then failed or was cancelled.
    return true;
}

} // namespace qbox
