// Which commands are enabled, the toolbar's timers, its visibility and arrangement.

#include "ui/main/qboxmain.h"

#include "app/cardsession.h"
#include "app/settings.h"
#include "core/cardnumber.h"
#include "platform/events.h"
#include "platform/widgets/qtprompts.h"
#include "platform/vbconv.h"
#include "ui/main/cardboxes.h"
#include "ui/main/titlelist.h"
#include "ui/main/toolbarcustomize.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

using namespace qbox::platform;

// Derives the enabled state of menu items and buttons from what is on show, and moves the card
// area in step with the toolbar. Opening or closing a file switches commands by the table; the
// timer tick then sets cut, copy, paste, print, delete, edit title and the Modem button anew from
// the boxes, the list and m_textOnClipboard, which watchClipboard keeps current. The toolbar's
// arrangement passes between settings, customize dialog and bar as a list of button keys.
void qboxmain::setCommandEnabled(QAction* menuItem, const char* buttonKey, bool enabled)
{
    if (menuItem)
        menuItem->setEnabled(enabled);
    if (buttonKey)
        toolbarButton(QString::fromLatin1(buttonKey))->setEnabled(enabled);
}

void qboxmain::OpenFileEnables()
{
    switchCommands(true);
}

// Not the mirror of OpenFileEnables: the Paste menu item is switched only here, Clipboard Contents
// only there.
void qboxmain::CloseFileDisables()
{
    switchCommands(false);
}

void qboxmain::ToolBarTimer_Timer()
{
    const QTextCursor cursor = txtComments->textCursor();
    const bool selection = cursor.hasSelection();
    setCommandEnabled(mnuCut, "Cut", selection);
    setCommandEnabled(mnuCopy, "Copy", selection);

    // A selection alone decides whether the Modem button is on; without one the whole text is
    // examined. The Dial menu item is left as it is.
    const QString looked = selection ? txtComments->storedSelection() : textOnShow();
    setCommandEnabled(nullptr, "Modem", qbox::core::looksLikeNumber(looked));
    DoEvents();

    setCommandEnabled(mnuPaste, "Paste", !txtComments->isHidden() && m_textOnClipboard);
    DoEvents();

    const bool cardText = !txtName->text().isEmpty() || !txtComments->toPlainText().isEmpty();
    setCommandEnabled(mnuPrintCurrentCard, "Print", cardText);
    const bool titleSelected = !List1->text(List1->selectedRow()).isEmpty();
    setCommandEnabled(mnuDeleteCard, "DeleteCard", titleSelected);
    DoEvents();

    setCommandEnabled(mnuEditTitle, "EditTitle", !txtName->text().isEmpty());
}

void qboxmain::watchClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Asking the display for the clipboard at every tick would wake it, and the program,
    // twice a second: the clipboard is read when it says it has changed, and once now.
    const auto read = [this, clipboard] { m_textOnClipboard = !clipboard->text().isEmpty(); };
    connect(clipboard, &QClipboard::dataChanged, this, read);
    read();
}

// Runs as the menu is about to open, so its print items are right even between two ticks.
void qboxmain::mnuFile_Click()
{
    mnuPrint->setEnabled(m_session.isOpen());
    mnuPrintCurrentCard->setEnabled(!txtName->text().isEmpty() ||
                                    !txtComments->toPlainText().isEmpty());
}

void qboxmain::GetToolBarSetting()
{
    if (qbox::settings().toolbar()) {
        Toolbar2->show();
        Toolbar = true;
        return;
    }
    Toolbar2->hide();
    // Moves without a check, so the card area must still be in its place below the toolbar.
    moveCardArea(-ToolbarBand);
    Toolbar = false;
}

bool qboxmain::toolbarShown() const
{
    // isHidden() reports only an explicit hide, so this holds even before the window itself is on
    // screen.
    return !Toolbar2->isHidden();
}

void qboxmain::showToolbar(bool shown)
{
    Toolbar2->setVisible(shown);
    Toolbar = shown;
    // Events handled in DoEvents may destroy the window; the pointer then turns null and no member
    // is touched.
    const QPointer<qboxmain> self(this);
    DoEvents();
    if (!self)
        return;
    // The card area moves by the band only from where the other state left it.
    const int from = shown ? TitleTopBelowToolbar - ToolbarBand : TitleTopBelowToolbar;
    if (txtName->y() == from)
        moveCardArea(shown ? ToolbarBand : -ToolbarBand);
}

void qboxmain::moveCardArea(int dy)
{
    for (QWidget* control : {static_cast<QWidget*>(txtName), static_cast<QWidget*>(txtComments),
                             static_cast<QWidget*>(List1)})
        control->move(control->x(), control->y() + dy);
    // The bottom edges stay put: with dy = -30, a box at y 40 and 200 high goes to y 10 and 230
    // high, still ending at 240.
    txtComments->resize(txtComments->width(), txtComments->height() - dy);
    List1->resize(List1->width(), List1->height() - dy);
}

void qboxmain::SetToolBarTimerInterval()
{
    ToolBarLoadTimer->setInterval(qbox::settings().noSplash() ? 1000 : 3000);
    ToolBarLoadTimer->start();
}

void qboxmain::ToolBarLoadTimer_Timer()
{
    // A bar with every button removed comes back empty.
    if (const auto arrangement = qbox::settings().toolbarArrangement())
        setToolbarArrangement(*arrangement);
    DoEvents();
    DoEvents();
    // Without this stop a repeating timer would put the saved arrangement back over later changes.
    ToolBarLoadTimer->stop();
}

void qboxmain::saveToolbarArrangement()
{
    qbox::settings().setToolbarArrangement(toolbarArrangement());
}

void qboxmain::Toolbar2_Change()
{
    saveToolbarArrangement();
}

QStringList qboxmain::toolbarArrangement() const
{
    QStringList keys;
    for (const QAction* action : Toolbar2->actions())
        keys << action->data().toString();
    return keys;
}

void qboxmain::setToolbarArrangement(const QStringList& keys)
{
    // Takes the buttons off the bar without deleting them: the window owns them, and m_buttons
    // still finds them.
    Toolbar2->clear();
    QStringList placed;
    for (const QString& key : keys) {
        QAction* button = toolbarButton(key);
        // Unknown keys are dropped and the first of a repeated key counts: Cut, Copy, Cut gives
        // Cut, Copy. Adding Cut again would move it to the end.
        if (!button || placed.contains(key))
            continue;
        placed << key;
        Toolbar2->addAction(button);
    }
}

void qboxmain::customizeToolbar()
{
    QList<ToolbarCustomizeDialog::Button> all;
    for (const QString& key : toolbarButtonKeys()) {
        const QAction* button = toolbarButton(key);
        all.append({key, button->toolTip(), button->icon()});
    }
    ToolbarCustomizeDialog dialog(all, toolbarArrangement(), this);
    // Each change reaches the bar and the settings while the dialog is still open.
    connect(&dialog, &ToolbarCustomizeDialog::arrangementChanged, this,
            [this](const QStringList& keys) {
                setToolbarArrangement(keys);
                Toolbar2_Change();
            });
    execModal(dialog);
}
