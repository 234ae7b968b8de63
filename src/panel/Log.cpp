/*
 * Defines the category whose messages logging rules filter as "home.panel".
 */
#include "Log.h"

Q_LOGGING_CATEGORY(lcPanel, "home.panel")
