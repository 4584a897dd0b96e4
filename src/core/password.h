#pragma once
// The start-up password as it is kept: never the password itself, nor anything it could
// be read back from, but a salted, slow one-way hash of it, written as text:
//
//     pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>
//
// A typed password is checked by hashing it with the stored salt and iterations and
// comparing the two hashes in constant time.

#include <QString>

namespace qbox::core
{

// The "PasswordState" markers: the password is asked at start-up, or it is not. Any other
// stored text, the empty text included, means no password.
inline const QString PasswordOn = QStringLiteral("1011010011");
inline const QString PasswordOff = QStringLiteral("0100101100");

// Stored in the password's place when protection is switched off.
inline const QString PasswordNotInUse = QStringLiteral("Not in use");

// Iterations of new hashes; a stored hash keeps the count it was made with.
inline constexpr int PasswordIterations = 200000;
// The most a stored hash may ask for. A larger count would keep the password window
// busy for minutes or hours, so such a stored text is taken as malformed.
inline constexpr int PasswordMaxIterations = 25 * PasswordIterations;

// The stored form of a password, with a fresh random salt: the same password gives
// another text every time. The count of iterations is the program's own unless given.
QString EncodePassword(const QString& InputPassword, int iterations = PasswordIterations);

// True when the typed password is the one the stored form was made from (every character
// counts, letter case included). A stored text that is not of the form above, or whose
// count of iterations is outside 1 to PasswordMaxIterations, matches nothing.
bool PasswordMatches(const QString& stored, const QString& typed);

// The count of iterations checking a password against the stored form costs; 0 for a
// stored text that matches nothing, so costs nothing.
int StoredPasswordIterations(const QString& stored);

} // namespace qbox::core
