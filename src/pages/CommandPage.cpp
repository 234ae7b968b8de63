/*
 * Builds the controls the household pages have in common and carries the command hold they share.
 * A page's recogniser action calls holdOnRelease or startHold, which sets commandBusy and starts
 * the spinner; the page then starts a timer with startHoldTimer and hands the client to send. When
 * the timer fires, the page's Kapu1timer calls endHold. While commandBusy is set, rtimer skips its
 * redraw and copyStatus copies nothing. Until statusReceived is set, withValue, devicePicture and
 * deviceState give placeholders.
 */
#include "CommandPage.h"

#include "core/ConnectionText.h"
#include "core/NumberText.h"

#include <cmath>

#include "Log.h"
#include "PageLayout.h"

#include "assets/Pictures.h"
#include "history/ChartScreen.h"
#include "history/Sparkline.h"

#include "net/CommandPin.h"
#include "net/JsonHttp.h"
#include "ui/Button.h"
#include "ui/Guard.h"
#include "ui/Label.h"
#include "ui/LongPressRecognizer.h"
#include "ui/Spinner.h"

namespace pages {

using core::AppState;

// Shown in place of a reading that has not been received yet.
static const QString unknownReading = QStringLiteral("–");
// Old readings stay readable, one step quieter than current ones (contrast above 7:1 on the panel).
static const QColor oldReading(0xa9, 0xb0, 0xb8);

CommandPage::CommandPage()
{
    _Kapcsolat = layout::freshnessLabel(this);
    settingsButton_ = new ui::Button(this);
    settingsButton_->setTitle(tr("Beállítás"));
    settingsButton_->setBackgroundColor(layout::raisedSurface);
    settingsButton_->setCornerRadius(layout::cornerRadius);
    // Stays hidden until showFreshness finds the status not current and the settings missing.
    settingsButton_->setHidden(true);
    connect(settingsButton_, &ui::Button::tapped, this, &CommandPage::openSettings);
    _Beallitas = new ui::Button(this);
    _Beallitas->setPicture(ui::Image::named(assets::settings));
    connect(_Beallitas, &ui::Button::tapped, this, &CommandPage::openSettings);
    _ConnectionImage = layout::connectionImage(this);
    holdPrompt_ = layout::okLabel(this);
    holdSpinner_ = layout::holdSpinner(this);
}

void CommandPage::openSettings()
{
    ui::guarded(net::pin::settings, this, [this] { performTransition(settingsTransition); });
}

void CommandPage::openChart(const QString &reading)
{
    if (!history::Sparkline::available())
        return; // no history kept: no chart to show
    // The cast gives null when the transition yields no ChartScreen, and then no reading is set.
    if (auto *chart = qobject_cast<history::ChartScreen *>(performTransition(history::ChartScreen::identifier)))
        chart->setReading(reading);
}

void CommandPage::rtimer(ui::Timer *)
{
    // INIT sets the controls' enabled state from statusIsCurrent, so a redraw during a hold could
    // enable buttons the hold has disabled.
    if (!AppState::shared().commandBusy)
        INIT();
}

void CommandPage::startRefreshTimer()
{
    refTimer = ui::Timer::scheduled(this, AppState::pageRefreshInterval, true,
                                    [this](ui::Timer *t) { rtimer(t); });
}

ui::LongPressRecognizer *CommandPage::addLongPress(ui::View *view,
                                                   std::function<void(ui::GestureRecognizer *)> action)
{
    auto *recognizer = new ui::LongPressRecognizer(this, std::move(action));
    view->addGestureRecognizer(recognizer);
    recognizer->setMinimumPressDuration(AppState::longPressMinimumDuration);
    recognizer->setAllowableMovement(ui::LongPressRecognizer::defaultAllowableMovement);
    return recognizer;
}

// A null result means no hold was started. With a client returned, commandBusy is already set, so
// the caller must start a hold timer, or nothing in these pages clears the flag again.
std::unique_ptr<net::JsonHttp> CommandPage::holdOnRelease(ui::GestureRecognizer *recognizer)
{
    if (recognizer->state() == ui::GestureRecognizer::Began)
        holdPrompt_->setHidden(false);
    if (recognizer->state() != ui::GestureRecognizer::Ended)
        return nullptr;

    holdPrompt_->setHidden(true);
    return startHold(recognizer->view());
}

std::unique_ptr<net::JsonHttp> CommandPage::startHold(ui::View *view)
{
    AppState::shared().commandBusy = true;
    holdSpinner_->startAnimating(view);
    return std::make_unique<net::JsonHttp>();
}

QPointer<ui::Timer> CommandPage::startHoldTimer(qint64 seconds)
{
    return ui::Timer::scheduled(this, double(seconds), false, [this](ui::Timer *t) { Kapu1timer(t); });
}

void CommandPage::endHold(QPointer<ui::Timer> &holdTimer)
{
    // The QPointer is null once the timer object is gone, so a hold can be ended after its timer
    // was deleted.
    if (holdTimer)
        holdTimer->invalidate();
    AppState::shared().commandBusy = false;
    holdSpinner_->stopAnimating();
}

void CommandPage::send(std::unique_ptr<net::JsonHttp> client, const QString &query)
{
    qCInfo(lcPages).noquote() << "command" << query;
    // release() gives up ownership; keeping it in the unique_ptr would destroy the client on
    // return, before its exchange has ended.
    client.release()->CommonMethod(query); // the client deletes itself when its exchange ends
}

QString CommandPage::withValue(const QString &format, const core::JsonValue &value, int decimals)
{
    QString text = format;
    const QString shown = AppState::shared().statusReceived ? readingText(core::valueText(value).value_or(QString()), decimals)
                                                          : unknownReading;
    return core::keepUnitsWithNumbers(text.replace(QLatin1String("%@"), shown));
}

QString CommandPage::readingText(const QString &value, int decimals)
{
    bool number = false;
    const double reading = value.trimmed().toDouble(&number);
    if (!number || !std::isfinite(reading))
        return value;
    if (decimals < 0)
        return core::localDecimalText(value);
    // Rounds first and compares afterwards: -0.04 at one decimal becomes "-0.0", which equals 0,
    // so 0.0 is formatted; -0.06 becomes "-0.1" and keeps its sign.
    const bool roundsToZero = QString::number(reading, 'f', decimals).toDouble() == 0;
    return core::localNumber(roundsToZero ? 0.0 : reading, decimals); // -0.04 reads "0,0", not "-0,0"
}

ui::Image CommandPage::devicePicture(bool on, const ui::Image &onPicture, const ui::Image &offPicture)
{
    if (!AppState::shared().statusReceived)
        return ui::Image::named(assets::unknownState);
    return on ? onPicture : offPicture;
}

QString CommandPage::deviceState(const QString &known)
{
    return AppState::shared().statusReceived ? known : tr("ismeretlen");
}

void CommandPage::showFreshness(std::initializer_list<ui::Label *> readings)
{
    const AppState &state = AppState::shared();
    // Before the first status there are only dashes on show, so nothing counts as old and nothing
    // is dimmed.
    const bool old = !state.statusIsCurrent() && state.statusReceived;
    for (ui::Label *reading : readings)
        reading->setTextColor(old ? oldReading : QColor());
    _Kapcsolat->setHidden(state.statusIsCurrent());
    settingsButton_->setHidden(state.statusIsCurrent() || !state.settingsMissing);
    if (!state.statusIsCurrent())
        _Kapcsolat->setText(core::connectionText(state));
}

} // namespace pages
