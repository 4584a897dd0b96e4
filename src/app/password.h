#pragma once
// The start-up password in the settings store: "PasswordState" holds a marker, and
// "Password" the one-way stored form of the password (core/password.h), never the
// password itself.

#include "core/password.h"

#include <QString>

namespace Module1
{

// Writes "PasswordState" := the marker and "Password" := the stored form of the password.
void WritePasswordToRegistry(const QString& PasswordState, const QString& Password);

// What a saved choice leaves in the store: protection on with the new password, or off
// with "Not in use" in the password's place.
void WritePasswordChoice(bool UsePassword, const QString& NewPassword);

// The stored form of the password as it is now ("Password"; empty when none was set).
QString GetStoredPassword();

// True when protection is on ("PasswordState" holds the on-marker).
bool PasswordProtectionOn();

// True when the typed password is the stored one.
bool CheckPassword(const QString& typed);

} // namespace Module1
