/*
 * Routes message boxes to the prompts object in force and derives their buttons from the style
 * number. The object is looked up at each call, so a replacement takes effect with the next box.
 */
#include "platform/prompts.h"

namespace qbox::platform
{

namespace
{
// Neither object is owned; each must outlive its use here.
Prompts* g_replacement = nullptr;
Prompts* g_default = nullptr;
} // namespace

Prompts& prompts()
{
    if (g_replacement)
        return *g_replacement;
    // qFatal() ends the program, so the pointer below is not null.
    if (!g_default)
        qFatal("No prompts in place: the program's start puts Qt's there (useQtDialogs)");
    return *g_default;
}

void setPrompts(Prompts* replacement)
{
    g_replacement = replacement;
}

void setDefaultPrompts(Prompts& defaultPrompts)
{
    g_default = &defaultPrompts;
}

QList<MsgResult> msgButtons(int style)
{
    // The mask drops icon and help bits: YesNo | Question is 36, and 36 & 15 gives 4.
    switch (style & ButtonsMask) {
    case OKCancel:
        return {OK, Cancel};
    case AbortRetryIgnore:
        return {Abort, Retry, Ignore};
    case YesNoCancel:
        return {Yes, No, Cancel};
    case YesNo:
        return {Yes, No};
    case RetryCancel:
        return {Retry, Cancel};
    default:
        return {OK};
    }
}

MsgResult msgEscapeAnswer(int style)
{
    const QList<MsgResult> buttons = msgButtons(style);
    // Tested before No, so Yes, No, Cancel answers Cancel.
    if (buttons.contains(Cancel))
        return Cancel;
    if (buttons.contains(No))
        return No;
    return buttons.first(); // OK alone; Abort of Abort, Retry, Ignore
}

MsgResult MsgBox(const QString& text, int style, const QString& title, const HelpTopic& help)
{
    return prompts().msgBox(text, style, title, help);
}

} // namespace qbox::platform
