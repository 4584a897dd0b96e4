/*
 * Detects names that change when bytes become text and go back to bytes. A path already held as
 * text is checked against the raw directory entries, part by part; raw bytes are checked by a
 * direct round trip.
 */
#include "platform/filenames.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <dirent.h>
#include <memory>

namespace qbox::platform
{

namespace
{

// Whether the folder holds an entry other than `exact` that reads as `text`.
bool holdsAnotherEntryReadAs(const QByteArray& folder, const QByteArray& exact, const QString& text)
{
    // The deleter closes the listing on either return below.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.constData()), ::closedir);
    if (!listing)
        return false; // nothing to compare with: the name is taken as it stands
    while (const dirent* entry = ::readdir(listing.get())) {
        const QByteArray name(entry->d_name);
        // An entry with the bytes 61 FF reads as "a" and U+FFFD, which encodes to 61 EF BF BD:
        // same text, other bytes, so a match.
        if (name != exact && QFile::decodeName(name) == text)
            return true;
    }
    return false;
}

} // namespace

bool nameKeptExactly(const QString& path)
{
    // Decoding marks invalid bytes with U+FFFD, so text without it needs no folder read.
    if (!path.contains(QChar::ReplacementCharacter))
        return true;
    QByteArray folder = path.startsWith(QLatin1Char('/')) ? QByteArray("/") : QByteArray(".");
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QByteArray exact = QFile::encodeName(part);
        if (part.contains(QChar::ReplacementCharacter) &&
            holdsAnotherEntryReadAs(folder, exact, part))
            return false;
        // Added only after the check, so each part is looked up in its parent: "/a/b" goes through
        // "/", then "/a".
        folder += (folder.endsWith('/') ? "" : "/") + exact;
    }
    return true;
}

bool nameKeptExactly(QByteArrayView bytes)
{
    return QFile::encodeName(QFile::decodeName(bytes.toByteArray())) == bytes;
}

QString nameNotKeptMessage(const QString& path)
{
    return QCoreApplication::translate("FileNames",
                                       "The file %1 cannot be used: its name is not valid UTF-8 "
                                       "text.\rNothing has been opened or made under another "
                                       "name. Rename the file, or its folder, and try again.")
        .arg(path);
}

} // namespace qbox::platform
