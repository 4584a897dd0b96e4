#pragma once
// How a program finds another's window by its title and tells it to close: the owner of
// the window listens on a per-user local socket named after the title. A connect that
// succeeds means the window is there; the close message asks it to close. Compiled into
// Quillbox and into the tray helper, so both sides always agree.

#include <QByteArray>
#include <QString>

namespace qbox::windowlink
{

// The title of the tray helper's window.
inline const QString TrayWindowTitle = QStringLiteral("QboxTrayIcon");

// The socket of the window with this title: a path in the user's runtime folder.
QString socketName(const QString& windowTitle);

// What the owner of the window closes it on, a line of its own.
QByteArray closeMessage();

} // namespace qbox::windowlink
