#pragma once
// This test program run again as a second process of the program, as a second window
// in another Quillbox would be: it runs one test function of its own (which skips
// unless its mode is set in the environment), with the given values in its environment.

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>

namespace qbox::test
{

class SecondProcess
{
public:
    SecondProcess(const QString& testFunction, const QMap<QString, QString>& environment);
    ~SecondProcess(); // lets it end, waiting a while
    SecondProcess(const SecondProcess&) = delete;
    SecondProcess& operator=(const SecondProcess&) = delete;

    // Waits until it writes the line "ready".
    bool ready();
    void kill();
    // Lets it end (its standard input closed) and tells whether all it checked held.
    bool finished();
    QString output();

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace qbox::test
