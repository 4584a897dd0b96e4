// Editing the card on show: adding, saving, title edits, cancelling, deleting, and the
// keys and focus of the text boxes.

#include "ui/main/qboxmain.h"

#include "app/cardsession.h"
#include "app/failures.h"
#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "platform/events.h"
#include "platform/widgets/keycodes.h"
#include "platform/prompts.h"
#include "ui/main/cardboxes.h"
#include "ui/main/statusbar.h"
#include "ui/main/titlelist.h"

#include <QAction>
#include <QLineEdit>
#include <QTextCursor>

using namespace Module1;
using namespace qbox::platform;
using qbox::cardfile::CardRecord;

namespace
{

// The warning strip's texts.
QString NewCardWarning()
{
    return qboxmain::tr(" New Card Not Saved");
}
QString TitleEditWarning()
{
    return qboxmain::tr(" Title Edit Not Saved");
}

// Leading and trailing blanks removed; other white space stays.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

bool askForDuplicate()
{
    return MsgBox(qboxmain::tr("You Are Not Adding A New Card Or Editing A Title,\r"
                               "    Would You Like To Make A Duplicate Card."),
                  YesNo | Question) == Yes;
}

} // namespace

bool qboxmain::writeCardFile(const std::function<void()>& write,
                             const std::function<void(const std::exception&)>& tell)
{
    return qbox::meetFailure<qbox::cardfile::CardFileError>(
        write, [&](const qbox::cardfile::CardFileError& error) {
            tell(error);
            if (dynamic_cast<const qbox::cardfile::CardFileChanged*>(&error))
                takeUpChangedFile();
        });
}

void qboxmain::takeUpChangedFile()
{
    // The session has made the card on show a card being added; the boxes keep it.
    m_cardOnShow.reset();
    RefreshList();
    StatusBar1->setPanelText(2, tr("Adding Card"));
    setCancelEnabled(true);
    showWarningStrip(NewCardWarning());
}

bool qboxmain::UpdateCurrentRecord()
{
    // Only a stored card on show is written back, and only when it was changed: an
    // emptied text too, but never the empty boxes of no card.
    if (!m_cardOnShow || m_session.CardUnsaved())
        return true;
    const ShownCard now{txtName->text(), textOnShow()};
    if (now == *m_cardOnShow)
        return true;
    const bool written = writeCardFile(
        [&] {
            m_session.writeBack(CardRecord::fromText(now.title, now.text));
            m_cardOnShow = now;
        },
        [](const std::exception& error) {
            MsgBox(qbox::withCause(tr("The change to the card could not be saved."), error),
                   Exclamation);
        });
    // Not written because the file changed: the card is now one being added.
    return written || !m_session.CardUnsaved();
}

bool qboxmain::SaveTheRecord()
{
    return writeCardFile(
        [&] {
            // Stored, the card's title takes its place in the list.
            const qint16 position =
                m_session.store(CardRecord::fromText(txtName->text(), textOnShow()));
            m_session.setCurrentRecordNo(position);
            OpenEntryJustSaved();
        },
        qbox::noFileSpecified);
}

void qboxmain::setCancelEnabled(bool enabled)
{
    mnuCancel->setEnabled(enabled);
    toolbarButton(QStringLiteral("Cancel"))->setEnabled(enabled);
}

void qboxmain::showWarningStrip(const QString& text)
{
    txtComments->resize(txtComments->width(), clientArea->height() - 130);
    txtWarning->setText(text);
    txtWarning->resize(txtComments->width() + 17, txtWarning->height());
    txtWarning->move(txtWarning->x(), StatusBar1->y() - 20);
    txtWarning->show();
}

void qboxmain::keepUnsavedState()
{
    // The card could not be stored: it stays on show, still marked unsaved.
    if (!m_session.CardUnsaved())
        return;
    setCancelEnabled(true);
    showWarningStrip(m_session.EditingTitle() ? TitleEditWarning() : NewCardWarning());
}

bool qboxmain::endTitleEditFirst()
{
    if (!m_session.titleEditUnderWay())
        return true;
    mnuCancel_Click();
    // Not stored: still under edit, or, in a file another program changed, being added.
    return !m_session.CardUnsaved();
}

bool qboxmain::settleNewCardFirst()
{
    if (!m_session.CardUnsaved() || m_session.EditingTitle())
        return true;
    const QString title = trimBlanks(txtName->text());
    if (title.isEmpty() && txtComments->toPlainText().trimmed().isEmpty()) {
        mnuCancel_Click();
        return true;
    }
    const QString question =
        title.isEmpty() ? tr("Save the new card?") : tr("Save the new card %1?").arg(title);
    switch (MsgBox(question, YesNoCancel | Question)) {
    case Yes:
        mnuSaveCard_Click();
        // Refused (no title) or not stored: the card stays on show, still being added.
        keepUnsavedState();
        return !m_session.CardUnsaved();
    case No:
        mnuCancel_Click();
        return true;
    default:
        return false;
    }
}

std::optional<qboxmain::CardInProgress> qboxmain::takeCardInProgress()
{
    if (!m_session.CardUnsaved())
        return std::nullopt;
    CardInProgress card;
    card.editingTitle = m_session.EditingTitle();
    card.titleBeforeEdit = m_session.TitleBeforeEdit();
    card.editedRecord = m_session.editedRecord();
    card.recordNo = m_session.CurrentRecordNo();
    card.selectedRow = List1->selectedRow();
    card.title = txtName->text();
    card.text = textOnShow();
    card.titleCaret = txtName->cursorPosition();
    card.textCaret = txtComments->textCursor().position();
    card.caretInText = txtComments->hasFocus();
    m_session.endEdit();
    clearCardOnShow();
    return card;
}

void qboxmain::carryOn(const CardInProgress& card)
{
    if (card.editingTitle) {
        m_session.setCurrentRecordNo(card.editedRecord);
        m_session.startTitleEdit(card.titleBeforeEdit);
    } else {
        m_session.startNewCard();
    }
    m_session.setCurrentRecordNo(card.recordNo);
    {
        const QSignalBlocker quiet(List1);
        List1->setCurrentRow(card.selectedRow);
    }
    txtName->setText(card.title);
    txtComments->setStoredText(card.text);
    StatusBar1->setPanelText(2, card.editingTitle ? tr("Editing Title") : tr("Adding Card"));
    txtName->setCursorPosition(card.titleCaret);
    QTextCursor caret = txtComments->textCursor();
    caret.setPosition(qMin(card.textCaret, txtComments->document()->characterCount() - 1));
    txtComments->setTextCursor(caret);
    if (card.caretInText)
        txtComments->setFocus();
    else
        txtName->setFocus();
}

void qboxmain::storeWhatWasTyped()
{
    txtComments_LostFocus();
    // A store refused because another program changed the card file leaves a card being
    // added, which the file as it is now takes at the second try.
    for (int tries = 0; tries < 2; ++tries) {
        if (!m_session.CardUnsaved() || trimBlanks(txtName->text()).isEmpty() || storeCardOnShow())
            break;
    }
    if (m_session.CardUnsaved() && !m_session.EditingTitle()) {
        m_session.endEdit();
        clearCardOnShow();
    }
}

void qboxmain::mnuAddCard_Click()
{
    if (!m_session.isOpen()) {
        if (MsgBox(tr("A card file isn't open\rWould you like to create one?"), YesNo | Question) ==
            Yes)
            CreateNewFile();
        return;
    }
    if (!settleNewCardFirst() || !endTitleEditFirst())
        return;
    m_session.startNewCard(); // the warning strip shows, and Cancel comes on
    clearCardOnShow();
    txtName->setFocus();
    StatusBar1->setPanelText(2, tr("Adding Card"));
}

void qboxmain::editStarted()
{
    setCancelEnabled(true);
    showWarningStrip(m_session.EditingTitle() ? TitleEditWarning() : NewCardWarning());
}

void qboxmain::mnuEditTitle_Click()
{
    if (txtName->text().isEmpty() || !m_session.isOpen())
        return;
    // A title edit already under way, or a new card whose title is being typed anyway:
    // there is no stored card to take out of the file.
    if (m_session.EditingTitle() || m_session.CardUnsaved()) {
        txtName->setFocus();
        return;
    }
    // No card on show, only text typed into the empty boxes: there is no title to edit.
    if (m_session.CurrentRecordNo() < 1)
        return;
    // The card's record stays in the file, as it is, until the edit ends; Cancel comes on
    // and the warning strip shows.
    m_session.startTitleEdit(txtName->text());
    StatusBar1->setPanelText(2, tr("Editing Title"));
    txtName->setFocus();
}

void qboxmain::mnuSaveCard_Click()
{
    txtWarning->hide();
    txtComments->resize(txtComments->width(), clientArea->height() - 130);
    setCancelEnabled(false);
    DoEvents();
    if (!m_session.isOpen())
        return;
    if (txtName->text().isEmpty()) {
        MsgBox(tr("A new card must have a title."), Information);
        setCancelEnabled(true);
        return;
    }
    storeCardOnShow();
}

// Save Card and Enter: the card on show goes into the file in title order; a stored
// card only as a duplicate the user asked for.
bool qboxmain::storeCardOnShow()
{
    if (!m_session.CardUnsaved() && !m_session.EditingTitle() && !askForDuplicate())
        return false;
    if (!SaveTheRecord()) {
        keepUnsavedState();
        return false;
    }
    m_session.endEdit();
    SetHScroll();
    return true;
}

// The end of a title edit by Cancel or Escape: the card goes back into the file under
// the title now in the title box, and is shown again.
void qboxmain::storeEditedTitle()
{
    if (!SaveTheRecord()) {
        keepUnsavedState();
        return;
    }
    m_session.endEdit();
    clearCardOnShow();
    StatusBar1->setPanelText(2, QString());
    List1->setFocus();
    OpenEntryJustSaved();
}

// The end of an add by Cancel or Escape: the new card is dropped and the card that was
// on show before comes back.
void qboxmain::dropNewCard()
{
    m_session.endEdit();
    clearCardOnShow();
    List1->setFocus();
    StatusBar1->setPanelText(2, QString());
    if (m_session.CurrentRecordNo() != 0)
        OpenCurrentRecord();
}

void qboxmain::mnuCancel_Click()
{
    txtWarning->hide();
    ResizeControls();
    setCancelEnabled(false);
    DoEvents();
    if (m_session.titleEditUnderWay()) {
        txtName->setText(m_session.TitleBeforeEdit());
        storeEditedTitle();
    } else if (m_session.CardUnsaved()) {
        dropNewCard();
    }
}

void qboxmain::txtName_KeyDown(int KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode == KeyEscape) {
        txtWarning->hide();
        DoEvents();
        if (m_session.titleEditUnderWay())
            storeEditedTitle();
        else if (m_session.CardUnsaved())
            dropNewCard();
    } else if (KeyCode == KeyReturn) {
        txtWarning->hide();
        DoEvents();
        if (!m_session.isOpen() || txtName->text().isEmpty())
            return;
        if (storeCardOnShow())
            txtComments->setFocus();
    }
}

void qboxmain::removeCurrentRecord(const QString& title, const QString& text)
{
    // No card on show: there is no record to remove.
    const qint16 recordNo = m_session.CurrentRecordNo();
    if (recordNo < 1)
        return;
    const bool removed = writeCardFile(
        [&] {
            m_session.remove(recordNo, PeriodicYield()); // and the list follows
            // The last card went: the new last one is shown.
            if (recordNo > m_session.count())
                m_session.setCurrentRecordNo(qint16(recordNo - 1));
            OpenEntryJustSaved();
            SetHScroll();
        },
        qbox::noFileSpecified);
    if (removed)
        return;
    if (m_session.CardUnsaved()) {
        // The file changed meanwhile: the card stays, as one being added.
        txtName->setText(title);
        txtComments->setStoredText(text);
    } else {
        forgetCardIfNoneShown();
    }
}

void qboxmain::mnuDeleteCard_Click()
{
    if (!m_session.isOpen()) {
        MsgBox(tr("No file open"), OKOnly);
        return;
    }
    if (!endTitleEditFirst())
        return;
    if (txtName->text().isEmpty())
        return;
    if (MsgBox(tr("Are you sure you want to delete \r'%1'").arg(trimBlanks(txtName->text())),
               YesNo | Question) == No)
        return;
    if (m_session.CardUnsaved()) {
        // The card on show is a new one, not yet in the file: deleting it drops it.
        txtWarning->hide();
        setCancelEnabled(false);
        dropNewCard();
        return;
    }
    const QString title = txtName->text(), text = textOnShow();
    clearCardOnShow();
    removeCurrentRecord(title, text);
}

void qboxmain::List1_KeyDown(int KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (!m_session.isOpen() || KeyCode != KeyDelete)
        return;
    if (!settleNewCardFirst() || !endTitleEditFirst())
        return;
    const int row = List1->selectedRow();
    if (row < 0)
        return;
    if (MsgBox(tr("Are you sure you want to delete\r\n%1").arg(List1->text(row)),
               YesNo | Question) == No)
        return;
    // The record removed is the one the message named.
    m_session.setCurrentRecordNo(qint16(row + 1));
    removeCurrentRecord(txtName->text(), textOnShow());
}

void qboxmain::txtName_GotFocus()
{
    QFont font = txtName->font();
    font.setBold(true);
    txtName->setFont(font);
}

void qboxmain::txtName_LostFocus()
{
    QFont font = txtName->font();
    font.setBold(false);
    txtName->setFont(font);
}

void qboxmain::txtComments_LostFocus()
{
    UpdateCurrentRecord();
    txtComments->document()->setModified(false);
}
