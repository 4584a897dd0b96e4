#pragma once
// Message boxes and input boxes go through one injected interface: Qt dialogs in the
// program, a scripted double in tests (tests/doubles/scriptedprompts.h).

#include <QList>
#include <QString>

class QWidget;

namespace qbox::platform
{

// Buttons and icon of a message box, combined with |, as the messages are written.
enum MsgStyle : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};
inline constexpr int ButtonsMask = 0x0f;
inline constexpr int IconMask = 0x70;

// The button a message box was closed with.
enum MsgResult : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class Prompts
{
public:
    virtual ~Prompts() = default;
    virtual MsgResult msgBox(const QString& text, int style, const QString& title) = 0;
    // Returns the typed text; a cancelled input box returns the empty text.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
};

// The prompts in use. Defaults to Qt dialogs parented to the active window.
Prompts& prompts();
// Replaces the prompts in use (tests); nullptr restores the Qt dialogs. Not owned.
void setPrompts(Prompts* replacement);

// The buttons of a style in the order they are shown; the first is the default (Enter).
QList<MsgResult> msgButtons(int style);
// The answer Escape or the window's close button gives: Cancel where there is one, No
// for Yes and No, Abort for Abort, Retry and Ignore, OK for OK alone.
MsgResult msgEscapeAnswer(int style);

// Shorthand: the message box with the program's own title.
MsgResult MsgBox(const QString& text, int style = OKOnly,
                 const QString& title = QStringLiteral("Quillbox"));

} // namespace qbox::platform
