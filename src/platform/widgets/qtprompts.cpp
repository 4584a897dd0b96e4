/*
 * Builds message and input boxes from the style numbers, texts and help topics of Prompts, runs
 * them modally and turns the outcome back into a MsgResult or a string. Each prompt takes the same
 * path: dialogParent() picks an owner, a create function builds the box unshown, and execModal()
 * runs it. The owner may be deleted while the box is open, so both prompts watch their box through
 * a QPointer before reading it. execModal() also records the window that dialogParent() falls back
 * on for the next box.
 */
#include "platform/widgets/qtprompts.h"
#include "platform/commondialog.h"
#include "platform/events.h"
#include "platform/stopsignals.h"
#include "platform/vbconv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QPointer>
#include <QPushButton>

namespace qbox::platform
{

namespace
{

QString boxTitle(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Quillbox") : title;
}

} // namespace

QMessageBox::Icon messageBoxIcon(int style)
{
    // The style carries buttons and icon in one number, so the other bits are masked off before
    // comparing.
    switch (style & IconMask) {
    case Critical:
        return QMessageBox::Critical;
    case Question:
        return QMessageBox::Question;
    case Exclamation:
        return QMessageBox::Warning;
    case Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton standardButtonOf(MsgResult answer)
{
    switch (answer) {
    case OK:
        return QMessageBox::Ok;
    case Cancel:
        return QMessageBox::Cancel;
    case Abort:
        return QMessageBox::Abort;
    case Retry:
        return QMessageBox::Retry;
    case Ignore:
        return QMessageBox::Ignore;
    case Yes:
        return QMessageBox::Yes;
    case No:
        return QMessageBox::No;
    }
    // Reached when the answer matches no case; NoButton is zero and adds nothing to a set of
    // buttons.
    return QMessageBox::NoButton;
}

MsgResult answerOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return OK;
    case QMessageBox::Cancel:
        return Cancel;
    case QMessageBox::Abort:
        return Abort;
    case QMessageBox::Retry:
        return Retry;
    case QMessageBox::Ignore:
        return Ignore;
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    default:
        // Help and NoButton land here too, so the result is a valid answer whatever the button.
        return Cancel;
    }
}

QString promptDisplayText(const QString& text)
{
    QString shown = text;
    // CR LF has to go first: replacing lone CRs first would turn one CR LF into two line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

namespace
{

// A button box's Help button that opens the topic and leaves the box open.
void addHelpButton(QDialogButtonBox* buttons, const HelpTopic& help)
{
    QPushButton* button = buttons->addButton(QDialogButtonBox::Help);
    // A message box closes on any button of its box; this one only opens the help.
    QObject::disconnect(button, &QAbstractButton::clicked, buttons, nullptr);
    // The topic is captured by value because the caller's reference may be gone by the time of the
    // click.
    QObject::connect(button, &QAbstractButton::clicked, buttons, [help] { ShowHelpTopic(help); });
}

} // namespace

// The box has two owners, the returned pointer and the Qt parent. A caller that lets the parent
// die first must release the pointer, or the box is deleted twice.
std::unique_ptr<QMessageBox> createMessageBox(const QString& text, int style, const QString& title,
                                              QWidget* parent, const HelpTopic& help)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(boxTitle(title));
    box->setTextFormat(Qt::PlainText);
    box->setText(promptDisplayText(text));
    box->setIcon(messageBoxIcon(style));
    const QList<MsgResult> buttons = msgButtons(style);
    QMessageBox::StandardButtons standard;
    for (MsgResult answer : buttons)
        standard |= standardButtonOf(answer);
    // Set before the default and escape buttons, which are looked up among the buttons present,
    // and before Help is added, since this call replaces the standard buttons.
    box->setStandardButtons(standard);
    // The order of msgButtons() decides the default, and the list must not be empty.
    box->setDefaultButton(standardButtonOf(buttons.first()));
    box->setEscapeButton(standardButtonOf(msgEscapeAnswer(style)));
    if (style & MsgBoxHelpButton) {
        if (auto* buttonBox = box->findChild<QDialogButtonBox*>())
            addHelpButton(buttonBox, help);
    }
    return box;
}

std::unique_ptr<QInputDialog> createInputBox(const QString& prompt, const QString& title,
                                             const QString& defaultText, QWidget* parent,
                                             const InputBoxOptions& options)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(boxTitle(title));
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setLabelText(promptDisplayText(prompt));
    // The label is looked up after setLabelText(), which creates it.
    if (auto* label = dialog->findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog->setTextValue(defaultText);
    if (options.help) {
        (void)dialog->sizeHint(); // the dialog makes its buttons when first measured
        if (auto* buttonBox = dialog->findChild<QDialogButtonBox*>())
            addHelpButton(buttonBox, *options.help);
    }
    // move() takes pixels, while the option holds twips; with no position given, placement is left
    // to Qt.
    if (options.positionTwips)
        dialog->move(twipsToPixels(options.positionTwips->x()),
                     twipsToPixels(options.positionTwips->y()));
    return dialog;
}

namespace
{
// The window the focus goes back to once the modal window on show closes.
QPointer<QWidget> windowReturnedTo;
} // namespace

QWidget* dialogParent()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // Right after a modal window closed the window system has not yet given the focus
    // back (a window manager does so a moment later): the window it goes back to.
    if (windowReturnedTo && windowReturnedTo->isVisible())
        return windowReturnedTo;
    // The box then opens without a parent.
    return nullptr;
}

int execModal(QDialog& dialog)
{
    if (stopRequested())
        return QDialog::Rejected;
    // Taken before exec(), after which the dialog may no longer exist to be asked; the QPointer
    // turns null if that window is deleted meanwhile.
    const QPointer<QWidget> returnTo = dialog.parentWidget() ? dialog.parentWidget()->window()
                                                             : nullptr;
    // Lives until the function returns, so the whole nested event loop runs inside it.
    const YieldScope modal;
    const int result = dialog.exec();
    windowReturnedTo = returnTo;
    return result;
}

MsgResult QtPrompts::msgBox(const QString& text, int style, const QString& title,
                            const HelpTopic& help)
{
    auto box = createMessageBox(text, style, title, dialogParent(), help);
    // Tells whether the box outlived execModal(). If not, the unique_ptr must let go of it without
    // deleting it again.
    QPointer<QMessageBox> alive(box.get());
    execModal(*box);
    if (!alive) { // its parent window was deleted meanwhile, and the box with it
        (void)box.release();
        return msgEscapeAnswer(style);
    }
    if (QAbstractButton* clicked = box->clickedButton())
        return answerOf(box->standardButton(clicked));
    // No button was clicked, for instance because a requested stop kept the box from being shown.
    return msgEscapeAnswer(style);
}

QString QtPrompts::inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                            const InputBoxOptions& options)
{
    auto dialog = createInputBox(prompt, title, defaultText, dialogParent(), options);
    QPointer<QInputDialog> alive(dialog.get());
    const int result = execModal(*dialog);
    if (!alive) {
        (void)dialog.release();
        return {};
    }
    // Cancelling, a requested stop and a destroyed parent all give an empty string, just as
    // accepting an empty field does.
    if (result != QDialog::Accepted)
        return {};
    return dialog->textValue();
}

} // namespace qbox::platform
