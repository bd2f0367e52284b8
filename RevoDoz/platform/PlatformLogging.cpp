/*
 * Defines the logging category used by the platform services.
 */
#include "PlatformLogging.h"

Q_LOGGING_CATEGORY(lcPlatform, "app.larkspan.ziru.platform")
