#pragma once
// Every test executable runs with a HOME and config folder of its own, made fresh for
// the run and removed after it, so no test ever touches the user's real settings.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace qbox::test
{

// Sets HOME and the XDG folders, the runtime folder too, to a fresh temporary directory
// for the process, and the print system to one that is not there.
class TemporaryHome
{
public:
    TemporaryHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace qbox::test

// The test entry of the suites that need no window.
#define QBOX_CORE_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        qbox::test::TemporaryHome home;                                                            \
        QCoreApplication app(argc, argv);                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
