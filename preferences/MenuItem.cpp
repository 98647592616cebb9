#include "MenuItem.h"

MenuItem::MenuItem(QObject *parent) : QAction(parent) {}

MenuItem::MenuItem(const QString &title, QObject *parent) : QAction(title, parent) {}
