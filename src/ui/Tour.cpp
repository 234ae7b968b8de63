/*
 * Keeps the tour's stops in one process-wide list; stops() returns a copy, which later changes
 * don't affect.
 */
#include "Tour.h"

namespace ui {

static QList<TourStop> &registeredStops()
{
    static QList<TourStop> stops;
    return stops;
}

void Tour::addStop(const TourStop &stop)
{
    registeredStops().append(stop);
}

QList<TourStop> Tour::stops()
{
    return registeredStops();
}

void Tour::clear()
{
    registeredStops().clear();
}

} // namespace ui
