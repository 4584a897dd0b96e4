// Editing the card on show: adding, saving, title edits, cancelling, deleting, and the
// keys and focus of the text boxes.

#include "ui/main/qboxmain.h"

#include "app/failures.h"
#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "platform/events.h"
#include "platform/prompts.h"
#include "ui/main/cardboxes.h"
#include "ui/main/statusbar.h"
#include "ui/main/titlelist.h"

#include <QAction>
#include <QLineEdit>

using namespace Module1;
using namespace qbox::platform;
using qbox::cardfile::CardFile;
using qbox::cardfile::CardRecord;

namespace
{

const QString NewCardWarning = QStringLiteral(" New Card Not Saved");
const QString TitleEditWarning = QStringLiteral(" Title Edit Not Saved");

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
    return MsgBox(QStringLiteral("You Are Not Adding A New Card Or Editing A Title,\r"
                                 "    Would You Like To Make A Duplicate Card."),
                  YesNo | Question) == Yes;
}

} // namespace

void qboxmain::UpdateCurrentRecord()
{
    // With no stored card on show there is nothing to write back.
    if (CardUnsaved || CurrentRecordNo < 1)
        return;
    try {
        writableCardFile().rewrite(CurrentRecordNo,
                                   CardRecord::fromText(txtName->text(), commentsText()));
    } catch (const qbox::cardfile::CardFileError& error) {
        MsgBox(QStringLiteral("The change to the card could not be saved:\r") +
                   QString::fromStdString(error.what()),
               Exclamation);
    }
}

bool qboxmain::SaveTheRecord()
{
    return qbox::orNoFileSpecified([&] {
        const CardFile file = writableCardFile();
        file.touch();
        const CardRecord record = CardRecord::fromText(txtName->text(), commentsText());
        // A title edit ends with the card's record taken out and the card put in at its
        // new place in one replacement of the file, so the card is never missing.
        const qint16 position =
            EditingTitle ? file.replace(m_editedRecord, record) : file.insert(record);
        RefreshList();
        CurrentRecordNo = position;
        OpenEntryJustSaved();
    });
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
    if (!CardUnsaved)
        return;
    setCancelEnabled(true);
    showWarningStrip(EditingTitle ? TitleEditWarning : NewCardWarning);
}

bool qboxmain::endTitleEditFirst()
{
    if (!(CardUnsaved && EditingTitle))
        return true;
    mnuCancel_Click();
    return !EditingTitle;
}

void qboxmain::mnuAddCard_Click()
{
    if (CurrentFile.isEmpty()) {
        if (MsgBox(QStringLiteral("A card file isn't open\rWould you like to create one?"),
                   YesNo | Question) == Yes)
            CreateNewFile();
        return;
    }
    if (!endTitleEditFirst())
        return;
    CardUnsaved = true;
    clearCardOnShow();
    txtName->setFocus();
    StatusBar1->setPanelText(2, QStringLiteral("Adding Card"));
    setCancelEnabled(true);
    showWarningStrip(NewCardWarning);
}

void qboxmain::mnuEditTitle_Click()
{
    if (txtName->text().isEmpty() || CurrentFile.isEmpty())
        return;
    // A title edit already under way, or a new card whose title is being typed anyway:
    // there is no stored card to take out of the file.
    if (EditingTitle || CardUnsaved) {
        txtName->setFocus();
        return;
    }
    // No card on show, only text typed into the empty boxes: there is no title to edit.
    if (CurrentRecordNo < 1)
        return;
    setCancelEnabled(true);
    showWarningStrip(TitleEditWarning);
    TitleBeforeEdit = txtName->text();
    // The card's record stays in the file, as it is, until the edit ends.
    m_editedRecord = CurrentRecordNo;
    CardUnsaved = true;
    EditingTitle = true;
    StatusBar1->setPanelText(2, QStringLiteral("Editing Title"));
    txtName->setFocus();
}

void qboxmain::mnuSaveCard_Click()
{
    txtWarning->hide();
    txtComments->resize(txtComments->width(), clientArea->height() - 130);
    setCancelEnabled(false);
    DoEvents();
    if (CurrentFile.isEmpty())
        return;
    if (txtName->text().isEmpty()) {
        MsgBox(QStringLiteral("A new card must have a title."), Information);
        setCancelEnabled(true);
        return;
    }
    storeCardOnShow();
}

// Save Card and Enter: the card on show goes into the file in title order; a stored
// card only as a duplicate the user asked for.
bool qboxmain::storeCardOnShow()
{
    if (!CardUnsaved && !EditingTitle && !askForDuplicate())
        return false;
    if (!SaveTheRecord()) {
        keepUnsavedState();
        return false;
    }
    EditingTitle = false;
    CardUnsaved = false;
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
    EditingTitle = false;
    CardUnsaved = false;
    clearCardOnShow();
    StatusBar1->setPanelText(2, QString());
    List1->setFocus();
    OpenEntryJustSaved();
}

// The end of an add by Cancel or Escape: the new card is dropped and the card that was
// on show before comes back.
void qboxmain::dropNewCard()
{
    CardUnsaved = false;
    clearCardOnShow();
    List1->setFocus();
    StatusBar1->setPanelText(2, QString());
    if (CurrentRecordNo != 0)
        OpenCurrentRecord();
}

void qboxmain::mnuCancel_Click()
{
    txtWarning->hide();
    ResizeControls();
    setCancelEnabled(false);
    DoEvents();
    if (CardUnsaved && EditingTitle) {
        txtName->setText(TitleBeforeEdit);
        storeEditedTitle();
    } else if (CardUnsaved) {
        dropNewCard();
    }
}

void qboxmain::txtName_KeyDown(int KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode == 27) {
        txtWarning->hide();
        DoEvents();
        if (CardUnsaved && EditingTitle)
            storeEditedTitle();
        else if (CardUnsaved)
            dropNewCard();
    } else if (KeyCode == 13) {
        txtWarning->hide();
        DoEvents();
        if (CurrentFile.isEmpty() || txtName->text().isEmpty())
            return;
        if (storeCardOnShow())
            txtComments->setFocus();
    }
}

void qboxmain::removeCurrentRecord()
{
    // No card on show: there is no record to remove.
    if (CurrentRecordNo < 1)
        return;
    const bool removed = qbox::orNoFileSpecified([&] {
        const CardFile file = writableCardFile();
        const qint16 count = file.count();
        file.remove(CurrentRecordNo, PeriodicYield());
        RefreshList();
        if (count == CurrentRecordNo)
            CurrentRecordNo = qint16(count - 1);
        OpenEntryJustSaved();
        SetHScroll();
    });
    if (!removed)
        forgetCardIfNoneShown();
}

void qboxmain::mnuDeleteCard_Click()
{
    if (CurrentFile.isEmpty()) {
        MsgBox(QStringLiteral("No file open"), OKOnly);
        return;
    }
    if (!endTitleEditFirst())
        return;
    if (txtName->text().isEmpty())
        return;
    if (MsgBox(QStringLiteral("Are you sure you want to delete \r'") + trimBlanks(txtName->text()) +
                   QStringLiteral("'"),
               YesNo | Question) == No)
        return;
    if (CardUnsaved) {
        // The card on show is a new one, not yet in the file: deleting it drops it.
        txtWarning->hide();
        setCancelEnabled(false);
        dropNewCard();
        return;
    }
    clearCardOnShow();
    removeCurrentRecord();
}

void qboxmain::List1_KeyDown(int KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (CurrentFile.isEmpty() || KeyCode != 46)
        return;
    if (!endTitleEditFirst())
        return;
    const int row = List1->selectedRow();
    if (row < 0)
        return;
    if (MsgBox(QStringLiteral("Are you sure you want to delete\r\n") + List1->text(row),
               YesNo | Question) == No)
        return;
    // The record removed is the one the message named.
    CurrentRecordNo = qint16(row + 1);
    removeCurrentRecord();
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
    if (!txtComments->toPlainText().isEmpty())
        UpdateCurrentRecord();
    txtComments->document()->setModified(false);
}
