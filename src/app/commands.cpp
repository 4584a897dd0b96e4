#include "app/commands.h"

#include "app/failures.h"
#include "platform/events.h"
#include "platform/prompts.h"

#include <QPointer>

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
} // namespace

void noFileSpecified()
{
    platform::MsgBox(QStringLiteral("No File Specified"), platform::Information);
}

void fileError()
{
    platform::MsgBox(QStringLiteral("File Error"), platform::Exclamation);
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
    } catch (const std::exception&) {
        fileError();
    }
    return true;
}

} // namespace qbox
