#include "app/commands.h"

#include "app/failures.h"
#include "platform/events.h"
#include "platform/prompts.h"

#include <QPointer>

#include <array>
#include <exception>

namespace qbox
{

namespace
{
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
    static std::array<SessionCommand, size_t(PluggedCommand::Count)> commands{};
    return commands;
}
} // namespace

void plugInCommand(PluggedCommand which, SessionCommand command)
{
    pluggedCommands().at(size_t(which)) = command;
}

void runPluggedCommand(PluggedCommand which, CardSession& session, MainView& view)
{
    if (const SessionCommand command = pluggedCommands().at(size_t(which)))
        command(session, view);
}

QString withCause(const QString& text, const std::exception& error)
{
    const auto* cardFileError = dynamic_cast<const cardfile::CardFileError*>(&error);
    return withCause(text,
                     cardFileError ? cardFileError->cause() : QString::fromLocal8Bit(error.what()));
}

QString withCause(const QString& text, const QString& cause)
{
    return cause.isEmpty() ? text : text + QLatin1Char('\r') + cause;
}

void noFileSpecified(const std::exception& error)
{
    platform::MsgBox(withCause(QStringLiteral("No File Specified"), error), platform::Information);
}

void fileError(const std::exception& error)
{
    platform::MsgBox(withCause(QStringLiteral("File Error"), error), platform::Exclamation);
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
    platform::BusyGuard busy;
    // The outermost level of every command: nothing escapes to the user unhandled.
    try {
        if (const BeforeEachCommand& before = beforeEachCommand(); before.owner && before.step)
            before.step();
        command();
    } catch (const platform::DialogCancelled&) {
    } catch (const std::exception& error) {
        fileError(error);
    }
    return true;
}

} // namespace qbox
