#include "CommandPage.h"

#include "Log.h"

#include "net/JsonHttp.h"
#include "ui/Label.h"
#include "ui/LongPressRecognizer.h"
#include "ui/Spinner.h"

namespace pages {

using core::AppState;

void CommandPage::rtimer(ui::Timer *)
{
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

std::unique_ptr<net::JsonHttp> CommandPage::holdOnRelease(ui::GestureRecognizer *recognizer, ui::Label *okLabel,
                                                          ui::Spinner *spinner)
{
    if (recognizer->state() == ui::GestureRecognizer::Began)
        okLabel->setHidden(false);
    if (recognizer->state() != ui::GestureRecognizer::Ended)
        return nullptr;

    okLabel->setHidden(true);
    AppState::shared().commandBusy = true;
    spinner->startAnimating(recognizer->view());
    return std::make_unique<net::JsonHttp>();
}

QPointer<ui::Timer> CommandPage::startHoldTimer(qint64 seconds)
{
    return ui::Timer::scheduled(this, double(seconds), false, [this](ui::Timer *t) { Kapu1timer(t); });
}

void CommandPage::endHold(QPointer<ui::Timer> &holdTimer, ui::Spinner *spinner)
{
    if (holdTimer)
        holdTimer->invalidate();
    AppState::shared().commandBusy = false;
    spinner->stopAnimating();
}

void CommandPage::send(std::unique_ptr<net::JsonHttp> client, const QString &query)
{
    qCInfo(lcPages).noquote() << "command" << query;
    client.release()->CommonMethod(query); // the client deletes itself when its exchange ends
}

QString CommandPage::withValue(const QString &format, const core::JsonValue &value)
{
    QString text = format;
    return text.replace(QLatin1String("%@"), core::valueText(value).value_or(QString()));
}

} // namespace pages
