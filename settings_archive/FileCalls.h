#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The few system calls the store and the cleanup make on names and descriptors of their own,
// where Qt's file classes would follow links or replace what is there.
class FileCalls
{
public:
    FileCalls() = delete;

    // Names `from` as `to` unless anything is at `to`: 0, or the reason as an errno value.
    // Where the file system knows no such rename, a hard link stands in; only where it has
    // neither can a name that appears meanwhile be replaced.
    static int renameWithoutReplacing(const QByteArray &from, const QByteArray &to);
    // Writes all of `bytes` to the descriptor, through interruptions; false on an error (errno
    // says which).
    static bool writeWhole(int descriptor, QByteArrayView bytes);
};
