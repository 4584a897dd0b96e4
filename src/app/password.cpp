/*
 * Stores the start-up password as a marker and an encoded form, and checks typed text against that
 * form.
 */
#include "app/password.h"

#include "app/module1.h"
#include "app/settings.h"

namespace Module1
{

using namespace qbox::core;

void WritePasswordToRegistry(const QString& PasswordState, const QString& Password)
{
    // Goes first, so passwordStateChanged is emitted before the new stored form is written.
    qbox::settings().setPasswordState(PasswordState);
    qbox::settings().setStoredPassword(EncodePassword(Password));
}

void WritePasswordChoice(bool UsePassword, const QString& NewPassword)
{
    // Switching off also overwrites the former password's stored form.
    if (UsePassword)
        WritePasswordToRegistry(PasswordOn, NewPassword);
    else
        WritePasswordToRegistry(PasswordOff, PasswordNotInUse);
}

QString GetStoredPassword()
{
    return qbox::settings().storedPassword();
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
