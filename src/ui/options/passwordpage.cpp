#include "ui/options/passwordpage.h"

#include "app/module1.h"
#include "app/password.h"
#include "platform/prompts.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace Module1;
using qbox::core::PasswordMatches;
using qbox::core::PasswordOff;
using qbox::core::PasswordOn;
using qbox::ui::makeCheckBox;
using qbox::ui::makeControl;
using qbox::ui::place;

PasswordPage::PasswordPage(OptionsTab& frame) : OptionsPage(frame, OptionsTab::Password)
{
    chkUsePassword =
        makeCheckBox(QStringLiteral("chkUsePassword"), tr("Use Password Protection"), this);
    place(chkUsePassword, 480, 480, 3000, 285);
    txtOldPassword = makePasswordBox("txtOldPassword", lblOldPassword, "lblOldPassword",
                                     tr("Old Password"), 1140);
    txtNewPassword = makePasswordBox("txtNewPassword", Label2, "Label2", tr("New Password"), 1740);
    txtConfirmPassword =
        makePasswordBox("txtConfirmPassword", Label3, "Label3", tr("Confirm New Password"), 2340);

    // A click by the user only: filling the page raises no handler, and typing in the
    // boxes is no change of its own.
    connect(chkUsePassword, &QCheckBox::clicked, this, &PasswordPage::chkUsePassword_Click);
}

// The label goes back through the reference, so one call fills both members of a row. The caption
// starts 60 below the top of its box: the old-password box at 1140 has its label at 1200.
QLineEdit* PasswordPage::makePasswordBox(const char* boxName, QLabel*& label, const char* labelName,
                                         const QString& caption, int top)
{
    label = qbox::ui::makeLabel(QString::fromLatin1(labelName), caption, this);
    place(label, 480, top + 60, 2040, 255);
    auto* box = makeControl<QLineEdit>(QString::fromLatin1(boxName), caption, this);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
    place(box, 2640, top, 2400, 315);
    label->setBuddy(box);
    return box;
}

// Any marker other than PasswordOn counts as off: the box is unticked and the old-password row
// hidden.
void PasswordPage::GetPasswordState()
{
    PasswordState = GetPasswordStateSetting();
    Password = GetStoredPassword();
    const bool on = PasswordState == PasswordOn;
    chkUsePassword->setChecked(on);
    txtOldPassword->setVisible(on);
    lblOldPassword->setVisible(on);
}

// Ticking and unticking again still counts as a change, as the state is not compared with the one
// loaded.
void PasswordPage::chkUsePassword_Click()
{
    recordChange();
}

void PasswordPage::refuse(const QString& message)
{
    setPasswordError(true);
    qbox::platform::MsgBox(message);
}

void PasswordPage::SavePassword()
{
    // The old-password box shows while protection was on when the dialog opened, whether
    // or not this tab is on show now.
    if (!txtOldPassword->isHidden() && !PasswordMatches(Password, txtOldPassword->text())) {
        refuse(tr("Your old password is incorrect"));
        txtOldPassword->setFocus();
        txtOldPassword->clear();
        return;
    }
    const bool use = chkUsePassword->isChecked();
    if (use && txtNewPassword->text().isEmpty()) {
        refuse(tr("You cannot have a blank password"));
        return;
    }
    if (use && txtNewPassword->text() != txtConfirmPassword->text()) {
        refuse(tr("Password confirmation failure"));
        return;
    }
    WritePasswordChoice(use, txtNewPassword->text());
    PasswordState = use ? PasswordOn : PasswordOff;
    setPasswordError(false);
}
