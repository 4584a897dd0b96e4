#pragma once
// Reading a file named by a setting or by the user (a background picture, the technical
// notes, the help, the search clip) without ever waiting on it: a named pipe or a device
// in its place would hold the program up in the open, so anything but a regular file is
// refused at once, as a file that cannot be read.

#include <QString>

class QFile;

namespace qbox::platform
{

// Opens the file at path for reading into `file` (closed first). False, with the reason
// in *cause when given ("Not a regular file", or the system's error text), when it is
// missing, cannot be read, or is no regular file.
bool openRegularFile(QFile& file, const QString& path, QString* cause = nullptr);

// True when openRegularFile would open it.
bool isReadableRegularFile(const QString& path);

} // namespace qbox::platform
