#pragma once
// The Qt message and input boxes behind Prompts, with their construction exposed so
// that their buttons, icon and text handling can be checked without showing them.

#include "platform/prompts.h"

#include <QMessageBox>
#include <memory>

class QDialog;
class QInputDialog;

namespace qbox::platform
{

QMessageBox::Icon messageBoxIcon(int style);
QMessageBox::StandardButton standardButtonOf(MsgResult answer);
MsgResult answerOf(QMessageBox::StandardButton button);

// The window a box or dialog about to be shown belongs to: the active window, or, while
// none is, the modal window on show or the one the last modal window gave the focus back to.
QWidget* dialogParent();

// Runs a modal dialog's loop as a yield and returns its result. Once the program is to
// end (a stop signal came) nothing is shown: the dialog is rejected, as Escape does.
int execModal(QDialog& dialog);

// Texts break lines with CR, CR LF or LF; the boxes show each as one line break.
QString promptDisplayText(const QString& text);

// A message box of the style, parented to parent, its text shown literally.
// A Help button opens `help` and leaves the box open.
std::unique_ptr<QMessageBox> createMessageBox(const QString& text, int style, const QString& title,
                                              QWidget* parent, const HelpTopic& help = {});
std::unique_ptr<QInputDialog> createInputBox(const QString& prompt, const QString& title,
                                             const QString& defaultText, QWidget* parent,
                                             const InputBoxOptions& options = {});

class QtPrompts : public Prompts
{
public:
    MsgResult msgBox(const QString& text, int style, const QString& title,
                     const HelpTopic& help = {}) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                     const InputBoxOptions& options = {}) override;
};

} // namespace qbox::platform
