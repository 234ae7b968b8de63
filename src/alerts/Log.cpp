/*
 * Defines the alerts' logging category, named home.alerts in filter rules.
 */
#include "Log.h"

Q_LOGGING_CATEGORY(lcAlerts, "home.alerts")
