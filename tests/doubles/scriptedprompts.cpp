/*
 * Message boxes and input boxes take their answers from separate queues, but are recorded in one
 * list in the order they came. The record is made first, so even a prompt that fails the test can
 * be looked up afterwards. Such a prompt still returns a value to the program under test.
 */
#include "scriptedprompts.h"

#include "platform/widgets/qtdialogs.h"

#include <QtTest>

using qbox::platform::MsgResult;

namespace qbox::test
{

namespace
{

const char* answerName(MsgResult answer)
{
    switch (answer) {
    case qbox::platform::OK:
        return "OK";
    case qbox::platform::Cancel:
        return "Cancel";
    case qbox::platform::Abort:
        return "Abort";
    case qbox::platform::Retry:
        return "Retry";
    case qbox::platform::Ignore:
        return "Ignore";
    case qbox::platform::Yes:
        return "Yes";
    case qbox::platform::No:
        return "No";
    }
    // Reached only by a value outside the seven above.
    return "?";
}

void fail(const QString& message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

} // namespace

namespace
{
// The prompts in use before the double: the program's own, as its start puts them, when
// none were set.
qbox::platform::Prompts* promptsBefore()
{
    qbox::platform::useQtDialogs();
    return &qbox::platform::prompts();
}
} // namespace

ScriptedPrompts::ScriptedPrompts() : m_previous(promptsBefore())
{
    qbox::platform::setPrompts(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    // The Qt prompts are the default; anything else was a replacement to put back.
    qbox::platform::setPrompts(nullptr);
    if (m_previous != &qbox::platform::prompts())
        qbox::platform::setPrompts(m_previous);
}

void ScriptedPrompts::expect(MsgResult answer)
{
    m_answers.enqueue(answer);
}

void ScriptedPrompts::expectInput(const QString& typed)
{
    m_inputs.enqueue(typed);
}

void ScriptedPrompts::clear()
{
    m_prompts.clear();
    m_answers.clear();
    m_inputs.clear();
}

MsgResult ScriptedPrompts::msgBox(const QString& text, int style, const QString& title,
                                  const qbox::platform::HelpTopic& help)
{
    Prompt prompt;
    prompt.text = text;
    prompt.title = title;
    prompt.style = style;
    // The argument is there even when the caller gave none, so the record keeps it only when the
    // style has a Help button; otherwise prompt.help stays nullopt.
    if (style & qbox::platform::MsgBoxHelpButton)
        prompt.help = help;
    m_prompts.append(prompt);
    // Worked out from this box's style; returned when the queue is empty or its answer has no
    // button here.
    const MsgResult fallback = qbox::platform::msgEscapeAnswer(style);
    if (m_answers.isEmpty()) {
        fail(QStringLiteral("unexpected message box: \"%1\"").arg(text));
        return fallback;
    }
    const MsgResult answer = m_answers.dequeue();
    // An answer that does not fit is used up all the same: Yes queued for a box with only OK fails
    // the test, and the next box gets the answer after it.
    if (!qbox::platform::msgButtons(style).contains(answer)) {
        fail(QStringLiteral("message box \"%1\" has no button %2")
                 .arg(text, QLatin1String(answerName(answer))));
        return fallback;
    }
    return answer;
}

QString ScriptedPrompts::inputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText,
                                  const qbox::platform::InputBoxOptions& options)
{
    // In the order of Prompt's members; style 0 and input true mark an input box.
    m_prompts.append({prompt, title, 0, true, defaultText, options.help, options.positionTwips});
    if (m_inputs.isEmpty()) {
        fail(QStringLiteral("unexpected input box: \"%1\"").arg(prompt));
        return {};
    }
    return m_inputs.dequeue();
}

} // namespace qbox::test
