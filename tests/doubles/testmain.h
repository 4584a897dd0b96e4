/*
 * Supplies main() for a test program with widgets: it prepares the environment, builds the
 * application and runs the test object.
 */
#pragma once
// Test entry of the suites that build windows: headless, with a temporary HOME.

#include "doubles/testhome.h"

#include <QApplication>

// The order matters: Qt picks its platform plugin while QApplication is constructed, so the
// variable is set before that, and a value already present is kept. home is declared before app,
// so Qt starts with the temporary folders and they outlive it.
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
