#pragma once

#include "Logging.h"

#include <QLoggingCategory>

// The platform services' own diagnostics, "app.larkspan.ziru.platform"; notifications
// and windows log under the models' categories of those names.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
