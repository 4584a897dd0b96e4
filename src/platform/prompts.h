#pragma once
// Message boxes and input boxes go through one injected interface: Qt dialogs in the
// program, a scripted double in tests (tests/doubles/scriptedprompts.h).

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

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
    MsgBoxHelpButton = 16384, // a Help button beside the others, opening the box's help topic
};
inline constexpr int ButtonsMask = 0x0f;
inline constexpr int IconMask = 0x70;

// The button a message box was closed with.
enum MsgResult : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// What a box's Help button opens: a topic of a help file, named by its context number.
// A file named without a folder is the program's own, found in its folder.
struct HelpTopic {
    QString file;
    int context = 0;
};

// How an input box comes up: its top left corner in twips from the screen's (centred
// over the active window when not given), and the topic of a Help button (none when
// not given).
struct InputBoxOptions {
    std::optional<QPoint> positionTwips;
    std::optional<HelpTopic> help;
};

class Prompts
{
public:
    virtual ~Prompts() = default;
    // The box has a Help button, opening `help`, when the style holds MsgBoxHelpButton.
    virtual MsgResult msgBox(const QString& text, int style, const QString& title,
                             const HelpTopic& help = {}) = 0;
    // Returns the typed text; a cancelled input box returns the empty text.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText, const InputBoxOptions& options = {}) = 0;
};

// The prompts in use: the ones set by setPrompts, else the default (Qt dialogs parented to
// the active window, which the program's start puts in place with useQtDialogs).
Prompts& prompts();
// Replaces the prompts in use (tests); nullptr restores the default. Not owned.
void setPrompts(Prompts* replacement);
void setDefaultPrompts(Prompts& defaultPrompts); // not owned

// The buttons of a style in the order they are shown; the first is the default (Enter).
QList<MsgResult> msgButtons(int style);
// The answer Escape or the window's close button gives: Cancel where there is one, No
// for Yes and No, Abort for Abort, Retry and Ignore, OK for OK alone.
MsgResult msgEscapeAnswer(int style);

// Shorthand: the message box with the program's own title.
MsgResult MsgBox(const QString& text, int style = OKOnly,
                 const QString& title = QStringLiteral("Quillbox"), const HelpTopic& help = {});

} // namespace qbox::platform
