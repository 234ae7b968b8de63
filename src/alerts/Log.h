#pragma once
/** @brief The alerts' logging category. */

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAlerts)
