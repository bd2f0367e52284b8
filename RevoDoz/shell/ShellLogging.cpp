/*
 * Defines the category whose name logging rules use to filter messages.
 */
#include "ShellLogging.h"

Q_LOGGING_CATEGORY(lcShell, "app.larkspan.ziru.shell")
