/*
 * Runs this same test executable again as a child, with one test function as its argument. ready()
 * waits for a line in the child's output; finished() and the destructor close the child's input
 * before they wait for its end.
 */
#include "doubles/secondprocess.h"

#include <QCoreApplication>

namespace qbox::test
{

SecondProcess::SecondProcess(const QString& testFunction, const QMap<QString, QString>& environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        env.insert(it.key(), it.value());
    m_process.setProcessEnvironment(env);
    m_process.start(QCoreApplication::applicationFilePath(), {testFunction});
}

SecondProcess::~SecondProcess()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished(10000);
}

bool SecondProcess::ready()
{
    // The output is gathered because the marker may arrive split, say "\nrea" and then "dy\n". The
    // 20 seconds hold for each wait, not for all together.
    while (!m_output.contains("\nready\n")) {
        if (!m_process.waitForReadyRead(20000))
            return false;
        m_output += m_process.readAll();
    }
    return true;
}

void SecondProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(10000);
}

bool SecondProcess::finished()
{
    m_process.closeWriteChannel();
    // exitCode() means something only after a normal exit, so that is tested first.
    return m_process.waitForFinished(20000) && m_process.exitStatus() == QProcess::NormalExit &&
           m_process.exitCode() == 0;
}

QString SecondProcess::output()
{
    m_output += m_process.readAll(); // kept, so that it can be asked for again
    return QString::fromLocal8Bit(m_output);
}

} // namespace qbox::test
