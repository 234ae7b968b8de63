#include "Log.h"

// Debug lines (screens registered again...) only when asked for with QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(lcUi, "home.ui", QtInfoMsg)
