/*
 * Stores the password and its on/off state as two settings and checks typed text against the
 * stored form, under whatever SettingsApp and SettingsSection are set.
 */
#include "app/password.h"

#include "app/module1.h"

namespace Module1
{

using namespace qbox::core;

void WritePasswordToRegistry(const QString& PasswordState, const QString& Password)
{
    SaveSetting(QStringLiteral("PasswordState"), PasswordState);
    SaveSetting(QStringLiteral("Password"), EncodePassword(Password));
}

void WritePasswordChoice(bool UsePassword, const QString& NewPassword)
{
    // Turning protection off also overwrites the stored password, so the former one does not stay
    // in the settings.
    if (UsePassword)
        WritePasswordToRegistry(PasswordOn, NewPassword);
    else
        WritePasswordToRegistry(PasswordOff, PasswordNotInUse);
}

QString GetStoredPassword()
{
    return GetSetting(QStringLiteral("Password"));
}

bool PasswordProtectionOn()
{
    return GetPasswordStateSetting() == PasswordOn;
}

bool CheckPassword(const QString& typed)
{
    return PasswordMatches(GetStoredPassword(), typed);
}

} // namespace Module1
