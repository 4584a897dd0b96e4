#pragma once
// A Prompts double: answers message and input boxes from queues, records every prompt,
// and fails the running test on a prompt nobody expected.

#include "platform/prompts.h"

#include <QList>
#include <QQueue>
#include <QString>

namespace qbox::test
{

class ScriptedPrompts : public qbox::platform::Prompts
{
public:
    struct Prompt {
        QString text;
        QString title;
        int style = 0; // buttons | icon; 0 for an input box
        bool input = false;
        QString defaultText;
        std::optional<qbox::platform::HelpTopic>
            help; // a message box with a Help button, an input box with one
        std::optional<QPoint> positionTwips; // an input box placed by the caller
    };

    ScriptedPrompts();           // installs itself
    ~ScriptedPrompts() override; // puts back what was in use before

    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // The answer to the next message box.
    void expect(qbox::platform::MsgResult answer);
    // What is typed into the next input box and confirmed ("" stands for Cancel too).
    void expectInput(const QString& typed);

    const QList<Prompt>& prompts() const { return m_prompts; }
    Prompt last() const { return m_prompts.isEmpty() ? Prompt{} : m_prompts.last(); }
    void clear(); // forgets the recorded prompts and any answers not used
    int pending() const { return int(m_answers.size() + m_inputs.size()); }

    qbox::platform::MsgResult msgBox(const QString& text, int style, const QString& title,
                                     const qbox::platform::HelpTopic& help = {}) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                     const qbox::platform::InputBoxOptions& options = {}) override;

private:
    QList<Prompt> m_prompts;
    QQueue<qbox::platform::MsgResult> m_answers;
    QQueue<QString> m_inputs;
    qbox::platform::Prompts* m_previous = nullptr;
};

} // namespace qbox::test
