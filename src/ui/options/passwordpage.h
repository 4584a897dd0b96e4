#pragma once
// The Password tab: switching the start-up password on, changing it and switching it
// off. Changing or removing a password asks for the old one, checked against the stored
// form read when the dialog opened.

#include "ui/options/optionstab.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class PasswordPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit PasswordPage(OptionsTab& frame);

    void load() override { GetPasswordState(); }
    void save() override { SavePassword(); }

    void GetPasswordState();
    void chkUsePassword_Click();
    // Refuses, with its message, a wrong old password, then a blank new one, then a
    // confirmation that differs; otherwise stores the choice.
    void SavePassword();

    // The marker read when the dialog opened; replaced by the one a save writes.
    QString PasswordState;
    // The stored one-way form of the password as it was when the dialog opened; a save
    // does not refresh it.
    QString Password;

private:
    QCheckBox* chkUsePassword = nullptr;
    QLabel* lblOldPassword = nullptr;
    QLineEdit* txtOldPassword = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtNewPassword = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtConfirmPassword = nullptr;

    // A caption and, to its right, a box that echoes "*" for each character typed.
    QLineEdit* makePasswordBox(const char* boxName, QLabel*& label, const char* labelName,
                               const QString& caption, int top);
    // The save fails with its message; Apply stays on.
    void refuse(const QString& message);
};
