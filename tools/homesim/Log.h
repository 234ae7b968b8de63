#pragma once
/** @brief The simulator's logging category. */

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcHomesim)
