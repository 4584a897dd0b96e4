#pragma once
// File names that are not text. The toolkit takes every file name as UTF-8 text: a name
// whose bytes are not valid UTF-8 reaches the program with U+FFFD in place of what does
// not decode, and that text, encoded again, names another file or none. Such a name is
// refused with a message where it is met; no file is opened or made under the other name.

#include <QByteArrayView>
#include <QString>

namespace qbox::platform
{

// False when a folder on the way, or the file itself, has a name the text cannot give back
// exactly: an entry of the folder whose bytes differ from the text's but read as the same
// text. A name typed with U+FFFD in it that no such entry matches is kept.
bool nameKeptExactly(const QString& path);

// True when these bytes, as the system gave them (a command-line argument), come back the
// same from the text the toolkit makes of them.
bool nameKeptExactly(QByteArrayView bytes);

// The message that refuses such a name.
QString nameNotKeptMessage(const QString& path);

} // namespace qbox::platform
