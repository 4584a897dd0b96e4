#include "testhome.h"

#include <QDir>

#include <cstdlib>

namespace qbox::test
{

TemporaryHome::TemporaryHome()
{
    if (!m_dir.isValid())
        qFatal("cannot make a temporary HOME");
    const QByteArray home = QFile::encodeName(m_dir.path());
    QDir(m_dir.path()).mkpath(QStringLiteral(".config"));
    QDir(m_dir.path()).mkpath(QStringLiteral(".local/share"));
    QDir(m_dir.path()).mkpath(QStringLiteral(".cache"));
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    // Local sockets live here: a test never reaches a program the user runs.
    const QString runtime = m_dir.filePath(QStringLiteral(".runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // No print system answers here, so no test reaches the machine's printers; a test with
    // a print system of its own points at that one instead.
    qputenv("CUPS_SERVER", QFile::encodeName(runtime) + "/no-print-system");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

} // namespace qbox::test
