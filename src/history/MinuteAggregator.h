#pragma once
/** @brief Folds the status polls into one row per reading and minute, and device changes into events. */

#include "Sample.h"

#include <QSet>

namespace history {

class MinuteAggregator
{
public:
    struct Output
    {
        QList<MinuteRow> rows; // minutes that ended
        QList<Event> events;   // state changes seen in this sample
    };

    // A reading that cannot be right (not finite, out of any sensor's range) is left out of its minute.
    // A sample in a later minute ends the open one; a sample from an earlier minute (the clock was set
    // back) ends it as well and starts again there. A minute without a sample has no row.
    Output add(const Sample &sample);
    // The open minute as it stands (at quit), then nothing is open.
    QList<MinuteRow> flush();

private:
    struct Sums
    {
        double min = 0;
        double max = 0;
        double sum = 0;
        int count = 0;
    };

    void skipped(const QString &name, double value);

    qint64 m_minute = -1;
    QSet<QString> m_implausible; // readings skipped, said once
    QMap<QString, Sums> m_sums;
    QMap<QString, int> m_states;
};

} // namespace history
