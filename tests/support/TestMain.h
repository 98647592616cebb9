/*
 * Supplies main() for a test executable as a macro that hands a fresh test object to QTest::qExec
 * and returns its result as the exit status. The locals die in reverse order: the test object,
 * then the application, the environment last.
 */
#pragma once

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

// Like QTEST_GUILESS_MAIN / QTEST_MAIN, with a private HOME and XDG folders set up before the
// application object exists.
#define LUMIVALE_TEST_MAIN_WITH(Application, TestObject)                                           \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestEnvironment environment;                                                               \
        Application app(argc, argv);                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// For tests without windows or pixmaps, since QCoreApplication starts no platform plugin.
#define LUMIVALE_TEST_MAIN(TestObject) LUMIVALE_TEST_MAIN_WITH(QCoreApplication, TestObject)
// QGuiApplication is enough for painting, but widgets need a QApplication.
#define LUMIVALE_GUI_TEST_MAIN(TestObject) LUMIVALE_TEST_MAIN_WITH(QGuiApplication, TestObject)
