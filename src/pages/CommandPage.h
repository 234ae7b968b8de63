#pragma once
/** @brief What the household pages share: the page refresh and the steps of the command hold. */

#include "core/AppState.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace net {
class JsonHttp;
}

namespace ui {
class GestureRecognizer;
class Label;
class LongPressRecognizer;
class Spinner;
class View;
} // namespace ui

namespace pages {

class CommandPage : public ui::Screen
{
    Q_OBJECT

public:
    using ui::Screen::Screen;

    // Redraws the page from the shared state.
    virtual void INIT() = 0;
    // Action of refTimer: redraws unless commandBusy is set (a command hold, an open irrigation screen).
    void rtimer(ui::Timer *timer);
    // Action of the hold timers: ends the command hold.
    virtual void Kapu1timer(ui::Timer *timer) = 0;

    // The page refresh, every pageRefreshInterval.
    QPointer<ui::Timer> refTimer;
    // The running hold timer (the outdoor page has a second one of its own).
    QPointer<ui::Timer> myTimer;

protected:
    void startRefreshTimer();
    // A long press on the view, reported to the action, with the duration and movement every
    // command control uses.
    ui::LongPressRecognizer *addLongPress(ui::View *view, std::function<void(ui::GestureRecognizer *)> action);

    // What every page's recogniser action does first: began shows the OK label; ended starts
    // the hold (the OK label hidden, commandBusy set, the spinner running) and returns the fresh
    // client that carries the command; any other state gives none and does nothing.
    std::unique_ptr<net::JsonHttp> holdOnRelease(ui::GestureRecognizer *recognizer, ui::Label *okLabel,
                                                 ui::Spinner *spinner);
    // A hold timer of that many whole seconds, firing once into Kapu1timer.
    QPointer<ui::Timer> startHoldTimer(qint64 seconds);
    // The end of a hold after the page has enabled its controls: the hold timer stopped,
    // commandBusy cleared, the spinner stopped.
    void endHold(QPointer<ui::Timer> &holdTimer, ui::Spinner *spinner);
    // Sends the command on the hold's client, which then lives until its exchange ends.
    static void send(std::unique_ptr<net::JsonHttp> client, const QString &query);

    // The text of a value in a format's single %@.
    static QString withValue(const QString &format, const core::JsonValue &value);
};

} // namespace pages
