#pragma once

#include <QAction>

#include <optional>

// A menu entry that carries one piece of text beside its title (a region's market code).
class MenuItem : public QAction
{
    Q_OBJECT

public:
    explicit MenuItem(QObject *parent = nullptr);
    explicit MenuItem(const QString &title, QObject *parent = nullptr);

    std::optional<QString> value;
};
