/*
 * Answers the common dialogs without showing one. While an object lives it is the installed
 * provider: each call is recorded first and then, help aside, takes the next queued answer. A
 * fitting answer is written into the caller's CommonDialog and true returned; Cancel, an empty
 * queue or an answer of another kind gives false and leaves the dialog unchanged. The last two
 * also fail the test.
 */
#include "scripteddialogs.h"

#include "platform/widgets/qtdialogs.h"

#include <QtTest>

using qbox::platform::CommonDialog;

namespace qbox::test
{

namespace
{
// The dialogs in use before the double: the program's own, as its start puts them, when
// none was set.
qbox::platform::DialogProvider* dialogsBefore()
{
    qbox::platform::useQtDialogs();
    return &qbox::platform::dialogProvider();
}
} // namespace

ScriptedDialogs::ScriptedDialogs() : m_previous(dialogsBefore())
{
    qbox::platform::setDialogProvider(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Null brings back the default provider, so dialogProvider() in the next test names that
    // default. m_previous is put back whatever is installed by then, so nested doubles must end in
    // reverse order.
    qbox::platform::setDialogProvider(nullptr);
    if (m_previous != &qbox::platform::dialogProvider())
        qbox::platform::setDialogProvider(m_previous);
}

void ScriptedDialogs::chooseFile(const QString& path)
{
    Answer answer;
    answer.kind = Kind::File;
    answer.path = path;
    m_answers.enqueue(answer);
}

void ScriptedDialogs::cancel()
{
    Answer answer;
    answer.kind = Kind::Cancel;
    m_answers.enqueue(answer);
}

void ScriptedDialogs::chooseColor(quint32 value)
{
    Answer answer;
    answer.kind = Kind::Color;
    answer.color = value;
    m_answers.enqueue(answer);
}

void ScriptedDialogs::chooseFont(const QString& name, bool bold, bool italic, double size)
{
    Answer answer;
    answer.kind = Kind::Font;
    answer.fontName = name;
    answer.bold = bold;
    answer.italic = italic;
    answer.size = size;
    m_answers.enqueue(answer);
}

void ScriptedDialogs::clear()
{
    m_shown.clear();
    m_answers.clear();
}

void ScriptedDialogs::record(const char* kind, const CommonDialog& d)
{
    // The values follow the order of Shown's members, and are taken before an answer overwrites
    // FileName, Color or the font fields.
    m_shown.append({QString::fromLatin1(kind), d.Filter, d.DialogTitle, d.Flags, d.FileName,
                    d.InitDir, d.CancelError, d.Color, d.FontName, d.FontBold, d.FontItalic,
                    d.FontSize, d.HelpFile, d.HelpCommand, d.HelpContext});
}

bool ScriptedDialogs::take(Kind wanted, Answer& answer)
{
    // Needs record() to have run first: last() must not be called on an empty list.
    const Shown& shownNow = m_shown.last();
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected %1 dialog \"%2\"")
                                    .arg(shownNow.kind, shownNow.DialogTitle)),
                     __FILE__, __LINE__);
        return false;
    }
    answer = m_answers.dequeue();
    // Tested before the kind, since Cancel fits any dialog.
    if (answer.kind == Kind::Cancel)
        return false;
    // The answer is already off the queue: with a colour and then a file queued, open() uses up
    // the colour and fails, and the next open() gets the file.
    if (answer.kind != wanted) {
        QTest::qFail(qPrintable(QStringLiteral("the %1 dialog \"%2\" got an answer meant for "
                                               "another kind of dialog")
                                    .arg(shownNow.kind, shownNow.DialogTitle)),
                     __FILE__, __LINE__);
        return false;
    }
    return true;
}

bool ScriptedDialogs::open(CommonDialog& dialog)
{
    record("open", dialog);
    Answer answer;
    if (!take(Kind::File, answer))
        return false;
    dialog.FileName = answer.path;
    return true;
}

bool ScriptedDialogs::save(CommonDialog& dialog)
{
    record("save", dialog);
    Answer answer;
    if (!take(Kind::File, answer))
        return false;
    dialog.FileName = answer.path;
    return true;
}

bool ScriptedDialogs::color(CommonDialog& dialog)
{
    record("color", dialog);
    Answer answer;
    if (!take(Kind::Color, answer))
        return false;
    dialog.Color = answer.color;
    return true;
}

bool ScriptedDialogs::font(CommonDialog& dialog)
{
    record("font", dialog);
    Answer answer;
    if (!take(Kind::Font, answer))
        return false;
    dialog.FontName = answer.fontName;
    dialog.FontBold = answer.bold;
    dialog.FontItalic = answer.italic;
    dialog.FontSize = answer.size;
    return true;
}

// Takes no answer, so what is queued waits for the next dialog.
void ScriptedDialogs::help(CommonDialog& dialog)
{
    record("help", dialog);
}

} // namespace qbox::test
