#include "Logging.h"

Q_LOGGING_CATEGORY(lcArchive, "lumivale.archive", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHttp, "lumivale.http", QtWarningMsg)
