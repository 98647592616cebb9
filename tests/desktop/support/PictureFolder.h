#pragma once

#include <QColor>
#include <QString>
#include <QTemporaryDir>

// A temporary folder of solid-colour pictures that every user may read: under sway the
// desktop runs as another user and loads the files itself.
class PictureFolder
{
public:
    PictureFolder();

    bool isValid() const { return folder.isValid(); }
    QString path() const { return folder.path(); }
    // Writes a JPEG of one colour under `name` and returns its absolute path.
    QString picture(const QString &name, QColor colour);
    // Writes `bytes` under `name` and returns its absolute path.
    QString file(const QString &name, const QByteArray &bytes);

private:
    QTemporaryDir folder;
};
