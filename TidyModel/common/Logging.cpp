/*
 * Defines the logging categories once, so other sources need only their declarations.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcModels, "app.larkspan.ziru.models")
Q_LOGGING_CATEGORY(lcNotifications, "app.larkspan.ziru.notifications")
Q_LOGGING_CATEGORY(lcRules, "app.larkspan.ziru.rules")
Q_LOGGING_CATEGORY(lcWindows, "app.larkspan.ziru.windows")
