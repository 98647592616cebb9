#pragma once

#include <QLoggingCategory>

// Debug output only, off unless enabled, e.g. QT_LOGGING_RULES="lumivale.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcWallpaper)
