#pragma once

#include <QTemporaryDir>

// Points HOME and the XDG folders at a private temporary folder for the life of the object,
// the session and system buses at nothing, and drops proxy settings, so tests never touch the
// user's files, settings, desktop or system services.
// Inside a desktop session that a test script has already made private
// (LUMIVALE_TEST_SESSION=1), the session's folders are kept.
class TestEnvironment
{
public:
    TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString home() const;
    // Whether a session script has already made HOME, the XDG folders and the bus private.
    static bool inPreparedSession();

private:
    QTemporaryDir root;
};
