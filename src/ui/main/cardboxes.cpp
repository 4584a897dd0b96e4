
/*
 * Converts card text between its stored form, where a break is CR LF, and the form the text box
 * holds, and keeps input within a width counted in stored bytes. setStoredText turns each CR LF
 * into one break and storedText turns it back. Typed characters, input method commits and pasted
 * text are measured by fits before they change the document; setStoredText does not measure.
 */
#include "ui/main/cardboxes.h"
#include "cardfile/cardfile.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace
{

constexpr QChar LoneReturn = QChar(0x240D); // the control pictures of CR and LF
constexpr QChar LoneLineFeed = QChar(0x240A);

// The stored form of text as the box holds it: a paragraph or line break is CR LF.
QString storedForm(QString shown)
{
    QString stored;
    stored.reserve(shown.size() + 16);
    for (const QChar c : shown) {
        // Document text and selections separate lines with U+2029 or U+2028, while typed and
        // pasted text uses a line feed. All become two characters, so A, a break and B are stored
        // as four.
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n'))
            stored += QLatin1String("\r\n");
        else if (c == LoneReturn)
            stored += QLatin1Char('\r');
        else if (c == LoneLineFeed)
            stored += QLatin1Char('\n');
        else
            stored += c;
    }
    return stored;
}

// How many single-byte characters text takes when stored.
int storedSize(const QString& shown)
{
    return int(qbox::cardfile::toAnsi(storedForm(shown)).size());
}

} // namespace

QString withoutPadding(const QString& field)
{
    qsizetype end = field.size();
    while (end > 0 && field.at(end - 1) == QLatin1Char(' '))
        --end;
    // Three blanks bring end down to 0 and give one blank; "Ann  " gives "Ann", and an empty field
    // stays empty.
    if (end == 0 && !field.isEmpty())
        return QStringLiteral(" ");
    return field.left(end);
}

FieldWidthValidator::FieldWidthValidator(int width, QObject* parent)
    : QValidator(parent), m_width(width)
{
}

QValidator::State FieldWidthValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    if (qbox::cardfile::toAnsi(input).size() <= m_width)
        return Acceptable;
    QApplication::beep();
    return Invalid;
}

CardTextEdit::CardTextEdit(int width, QWidget* parent) : QPlainTextEdit(parent), m_width(width) {}

void CardTextEdit::setStoredText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The length test comes before the look ahead, so a carriage return at the very end causes
        // no read past the text and counts as lone.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            shown += QLatin1Char('\n');
            ++i;
        } else if (c == QLatin1Char('\r')) {
            shown += LoneReturn;
        } else if (c == QLatin1Char('\n')) {
            shown += LoneLineFeed;
        } else {
            shown += c;
        }
    }
    setPlainText(shown);
}

QString CardTextEdit::storedText() const
{
    // The raw text keeps what plain text would change (a no-break space becomes a blank).
    return storedForm(document()->toRawText());
}

QString CardTextEdit::storedSelection() const
{
    return storedForm(textCursor().selectedText());
}

bool CardTextEdit::fits(const QString& inserted) const
{
    const QString selected = textCursor().selectedText();
    // The selection is about to be replaced, so its bytes come off. In a full box of width 10,
    // Enter over one selected letter gives 10 - 1 + 2 = 11 and is refused.
    const int size =
        storedSize(document()->toRawText()) - storedSize(selected) + storedSize(inserted);
    if (size <= m_width)
        return true;
    QApplication::beep();
    return false;
}

void CardTextEdit::keyPressEvent(QKeyEvent* event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    // Backspace, Delete and the arrows carry no printable text and pass unmeasured, so a full box
    // can still be shortened.
    const bool inserts = lineBreak || (!typed.isEmpty() && typed.at(0).isPrint());
    if (inserts && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        !isReadOnly() && !fits(typed)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CardTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !fits(event->commitString())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void CardTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    // Text from elsewhere may break its lines in any way; here each break is one.
    QString text = source->text();
    // CR LF goes first: replacing the carriage returns before it would turn one break into two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (fits(text))
        textCursor().insertText(text);
}
