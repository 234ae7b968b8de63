#pragma once
/** @brief The history's logging category. */

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcHistory)
