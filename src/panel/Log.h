#pragma once
/** @brief The panel's logging category. */

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPanel)
