#include "PlatformLogging.h"

Q_LOGGING_CATEGORY(lcWallpaper, "lumivale.wallpaper", QtWarningMsg)
