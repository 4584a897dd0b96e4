// Cut, copy and paste: they work on the card text, whichever control has the focus.

#include "ui/main/qboxmain.h"

#include "ui/main/cardboxes.h"

#include <QClipboard>
#include <QGuiApplication>

namespace
{

void putOnClipboard(QString text)
{
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace

void qboxmain::mnuCut_Click()
{
    QTextCursor cursor = txtComments->textCursor();
    putOnClipboard(cursor.selectedText());
    cursor.removeSelectedText();
    txtComments->setTextCursor(cursor);
    writeBackUnfocusedText();
}

void qboxmain::mnuCopy_Click()
{
    putOnClipboard(txtComments->textCursor().selectedText());
}

void qboxmain::mnuPaste_Click()
{
    // Through the box, which refuses a text that would not fit the card.
    txtComments->paste();
    writeBackUnfocusedText();
}

void qboxmain::writeBackUnfocusedText()
{
    // The box was changed without being entered, so leaving it will not write the card
    // back: the change goes in now.
    if (!txtComments->hasFocus() && txtComments->document()->isModified())
        txtComments_LostFocus();
}
