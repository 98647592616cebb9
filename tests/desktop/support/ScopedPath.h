#pragma once

#include <QByteArray>
#include <QtGlobal>

// PATH set for the life of the object and given back afterwards, also when a check fails and
// returns early: how a test makes a desktop tool go missing.
class ScopedPath
{
public:
    explicit ScopedPath(const QByteArray &path) : saved(qgetenv("PATH")) { qputenv("PATH", path); }
    ~ScopedPath() { qputenv("PATH", saved); }
    ScopedPath(const ScopedPath &) = delete;
    ScopedPath &operator=(const ScopedPath &) = delete;

private:
    const QByteArray saved;
};
