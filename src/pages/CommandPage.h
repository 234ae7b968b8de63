#pragma once
/** @brief What the household pages share: the page refresh and the steps of the command hold. */

#include "core/AppState.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <initializer_list>
#include <memory>

namespace net {
class JsonHttp;
}

namespace ui {
class Button;
class GestureRecognizer;
class ImageView;
class Label;
class LongPressRecognizer;
class Spinner;
class View;
} // namespace ui

namespace pages {

class CommandPage : public ui::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CommandPageScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/ImageView.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_MOC_INCLUDE("ui/Spinner.h")
    Q_PROPERTY(ui::Label *Kapcsolat READ Kapcsolat CONSTANT)
    Q_PROPERTY(ui::Button *settingsButton READ settingsButton CONSTANT)
    Q_PROPERTY(ui::Button *Beallitas READ Beallitas CONSTANT)
    Q_PROPERTY(ui::ImageView *ConnectionImage READ ConnectionImage CONSTANT)
    Q_PROPERTY(ui::Label *holdPrompt READ holdPrompt CONSTANT)
    Q_PROPERTY(ui::Spinner *holdSpinner READ holdSpinner CONSTANT)

public:
    CommandPage();

    // Under the header while the controller does not answer: since when, and that the readings
    // shown are old.
    ui::Label *Kapcsolat() const { return _Kapcsolat; }
    // Beside it while nothing is set up yet ("Nincs beállítva"): opens the settings screen.
    ui::Button *settingsButton() const { return settingsButton_; }
    static inline const QString settingsTransition = QStringLiteral("Beallitasok");
    // The header's settings control (a gear): reachable whatever the controller does, never disabled.
    ui::Button *Beallitas() const { return _Beallitas; }
    // The connection-lost indicator of the header, shown while the controller does not answer.
    ui::ImageView *ConnectionImage() const { return _ConnectionImage; }
    // The command hold's outlets, each page's under its own name too: the prompt shown while a
    // recognised press is held, and the spinner that runs during the hold.
    ui::Label *holdPrompt() const { return holdPrompt_; }
    ui::Spinner *holdSpinner() const { return holdSpinner_; }

    // Redraws the page from the shared state.
    virtual void INIT() = 0;
    // The settings screen over the page, once the code that may guard it is typed.
    void openSettings();
    // Opens the chart of a reading (see history::reading) over the page.
    Q_INVOKABLE void openChart(const QString &reading);
    // Action of refTimer: redraws unless commandBusy is set (a command hold, an open irrigation screen).
    void rtimer(ui::Timer *timer);
    // Action of the hold timers: ends the command hold.
    virtual void Kapu1timer(ui::Timer *timer) = 0;

    // The page refresh, every pageRefreshInterval.
    QPointer<ui::Timer> refTimer;
    // The running hold timer (the outdoor page has a second one of its own).
    QPointer<ui::Timer> myTimer;

    // `value` as a number with `decimals` places, so that one quantity always reads alike ("13.0" beside
    // "12.8"); a text that is no number, or no `decimals` (-1), as the controller gave it.
    static QString readingText(const QString &value, int decimals);
    // Temperatures read to a tenth of a degree, the air pressure to a whole hPa.
    static constexpr int temperatureDecimals = 1;
    static constexpr int pressureDecimals = 0;

protected:
    void startRefreshTimer();
    // A long press on the view, reported to the action, with the duration and movement every
    // command control uses.
    ui::LongPressRecognizer *addLongPress(ui::View *view, std::function<void(ui::GestureRecognizer *)> action);

    // What every page's recogniser action does first: began shows the OK label; ended starts
    // the hold (the OK label hidden, commandBusy set, the spinner running) and returns the fresh
    // client that carries the command; any other state gives none and does nothing.
    std::unique_ptr<net::JsonHttp> holdOnRelease(ui::GestureRecognizer *recognizer);
    // The hold's start alone (commandBusy set, the spinner running at the view), with its client.
    std::unique_ptr<net::JsonHttp> startHold(ui::View *view);
    // A hold timer of that many whole seconds, firing once into Kapu1timer.
    QPointer<ui::Timer> startHoldTimer(qint64 seconds);
    // The end of a hold after the page has enabled its controls: the hold timer stopped,
    // commandBusy cleared, the spinner stopped.
    void endHold(QPointer<ui::Timer> &holdTimer);
    // Sends the command on the hold's client, which then lives until its exchange ends.
    static void send(std::unique_ptr<net::JsonHttp> client, const QString &query);

    // The text of a value in a format's single %@, a number with `decimals` places (see readingText); a
    // dash before the first status, since the initial value was never reported by the house.
    static QString withValue(const QString &format, const core::JsonValue &value, int decimals = -1);
    // A device's picture for its state, or the unknown-state picture before the first status.
    static ui::Image devicePicture(bool on, const ui::Image &onPicture, const ui::Image &offPicture);
    // A device's state in words, or "ismeretlen" before the first status.
    static QString deviceState(const QString &known);
    // The connection line from the shared state; the readings are dimmed while they are old
    // (kept from the last answer while the controller does not answer).
    void showFreshness(std::initializer_list<ui::Label *> readings);

private:
    ui::Label *_Kapcsolat = nullptr;
    ui::Button *settingsButton_ = nullptr;
    ui::Button *_Beallitas = nullptr;
    ui::ImageView *_ConnectionImage = nullptr;
    ui::Label *holdPrompt_ = nullptr;
    ui::Spinner *holdSpinner_ = nullptr;
};

} // namespace pages
