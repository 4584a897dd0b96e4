#pragma once
// Test entry: every test executable runs headless with a HOME and config folder of
// its own, made fresh for the run and removed after it, so no test ever touches the
// user's real settings.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace qbox::test
{

// Sets HOME and the XDG folders to a fresh temporary directory for the process.
class TemporaryHome
{
public:
    TemporaryHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace qbox::test

#define QBOX_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        qbox::test::TemporaryHome home;                                                            \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
