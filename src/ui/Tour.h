#pragma once
/** @brief The screens the headless tour saves, beyond the pager's pages; each area adds its own. */

#include <QList>
#include <QString>

#include <functional>

namespace ui {

class Screen;

struct TourStop
{
    // Names the saved file ("ontozo-table" gives NN-ontozo-table.png).
    QString name;
    // The pager page the stop starts from; the stop is taken right after that page's picture.
    QString pageIdentifier;
    // Opens the screen from the page (a transition, a tap on an outlet...) and returns the
    // screen to wait for; none: the page itself.
    std::function<Screen *(Screen *page)> open;
    // The picture is taken once this holds for that screen (checked every tenth of a second,
    // for at most readyTimeoutMs); empty: at once.
    std::function<bool(Screen *screen)> ready;
    // Whether the stop has anything to show in this run (a chart needs a history); empty: it has.
    std::function<bool()> applies = {};
};

class Tour
{
public:
    // Longest wait for a stop to be ready; the picture is taken anyway, with a warning.
    static constexpr int readyTimeoutMs = 10000;

    // Stops run in the order they were added. After each stop the tour closes what it opened
    // (presented screens, pushed screens) before the next one.
    static void addStop(const TourStop &stop);
    static QList<TourStop> stops();
    static void clear();
};

} // namespace ui
