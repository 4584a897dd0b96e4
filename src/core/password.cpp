/*
 * Turns a password into a single line of text and checks typed passwords against such a line.
 * Encoding draws a salt, derives the hash and joins four fields; checking splits them again,
 * derives with the same salt and count, and compares the results. Both directions go through
 * derive, so a change there stops the texts stored earlier from matching. Form and range of a
 * stored text are judged in parse, before any hashing starts.
 */
#include "core/password.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <optional>

namespace qbox::core
{

namespace
{

const QString Scheme = QStringLiteral("pbkdf2-sha256");
constexpr qsizetype SaltBytes = 16;
constexpr qsizetype HashBytes = 32;
// The base64 alphabet has no '$', so neither the salt nor the hash can add a field to the split.
const QChar Separator = QLatin1Char('$');

struct StoredHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, HashBytes);
}

std::optional<QByteArray> fromBase64(const QString& text)
{
    // Without the abort flag Qt skips characters outside the alphabet, and a damaged field would
    // decode to other bytes instead of being refused.
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return decoded.decoded;
}

std::optional<StoredHash> parse(const QString& stored)
{
    const QStringList parts = stored.split(Separator);
    if (parts.size() != 4 || parts.at(0) != Scheme)
        return std::nullopt;
    bool number = false;
    const int iterations = parts.at(1).toInt(&number);
    const auto salt = fromBase64(parts.at(2));
    const auto hash = fromBase64(parts.at(3));
    // A count such as "12x" clears the flag and "0" fails the range. Both optionals are tested
    // before hash->size(), which must not read an empty one.
    if (!number || iterations < 1 || iterations > PasswordMaxIterations || !salt || !hash ||
        hash->size() != HashBytes)
        return std::nullopt;
    return StoredHash{iterations, *salt, *hash};
}

// Takes as long whatever the first differing byte, so timing tells nothing of the hash.
bool equalInConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

} // namespace

QString EncodePassword(const QString& InputPassword, int iterations)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // The 16 bytes are filled as four 32-bit values, so SaltBytes must stay a multiple of 4, or
    // the last bytes would keep whatever the memory held.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          SaltBytes / sizeof(quint32));
    const QByteArray hash = derive(InputPassword, salt, iterations);
    return QStringList{Scheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(hash.toBase64())}
        .join(Separator);
}

bool PasswordMatches(const QString& stored, const QString& typed)
{
    const auto parsed = parse(stored);
    if (!parsed)
        return false;
    return equalInConstantTime(derive(typed, parsed->salt, parsed->iterations), parsed->hash);
}

int StoredPasswordIterations(const QString& stored)
{
    const auto parsed = parse(stored);
    return parsed ? parsed->iterations : 0;
}

} // namespace qbox::core
