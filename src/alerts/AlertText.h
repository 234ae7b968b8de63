#pragma once
/** @brief What an alert says, in the texts' language: the condition, how long it has lasted and since when;
 *  and what it says once it has ended. */

#include "history/AlertRecord.h"

#include <QCoreApplication>
#include <QString>

namespace alerts {

enum class Severity { Notice, Warning, Danger };

Severity severityOf(const QString &key);

class AlertText
{
    Q_DECLARE_TR_FUNCTIONS(AlertText)

public:
    // "A kapu 12 perce nyitva, 13:50 óta"; ended: "A kapu ismét zárva". `outdoor`: the frost's temperature.
    static QString of(const history::AlertRecord &alert, qint64 nowMs, double outdoor);
    // The condition alone, for the alert log ("A kapu nyitva").
    static QString title(const QString &key);
};

} // namespace alerts
