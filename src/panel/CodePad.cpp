/*
 * Collects digits and hands them to the CodeGuard, keeping the action until the code proves right.
 * ask() must come first, as it supplies the guard, the action and the title. Keys on the pad and
 * on the keyboard end in the same type(), erase() and enter(), each of which restarts the idle
 * timer, and changed() tells the layout about new digits or messages.
 */
#include "CodePad.h"

#include "net/CommandPin.h"
#include "ui/Button.h"
#include "ui/Palette.h"
#include "ui/Timer.h"

#include <QDateTime>

namespace panel {

static const QColor &keySurface = ui::palette::surfaceRaised;
static const QColor &enterSurface = ui::palette::actionSurface;

void CodePad::loadView()
{
    for (const char *digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}) {
        ui::Button *key = ui::formButton(this, QString::fromLatin1(digit), keySurface);
        // The lambda keeps only the pointer, which stays valid because it points to a string
        // literal.
        connect(key, &ui::Button::tapped, this, [this, digit] { type(QString::fromLatin1(digit)); });
        m_digits.append(key);
    }
    _Torles = ui::formButton(this, tr("Törlés"), keySurface);
    _Belepes = ui::formButton(this, tr("OK"), enterSurface);
    _Megse = ui::formButton(this, tr("Mégse"));
    connect(_Torles, &ui::Button::tapped, this, &CodePad::erase);
    connect(_Belepes, &ui::Button::tapped, this, &CodePad::enter);
    connect(_Megse, &ui::Button::tapped, this, &CodePad::cancel);
}

void CodePad::ask(CodeGuard *guard, const QString &what, ui::GuardedAction action)
{
    loadViewIfNeeded();
    m_guard = guard;
    m_action = std::move(action);
    // Anything other than the alarm or the gate gets the settings title.
    m_title = what == net::pin::alarm  ? tr("Kód a riasztó kapcsolásához")
              : what == net::pin::gate ? tr("Kód a kapu kapcsolásához")
                                       : tr("Kód a beállításokhoz");
    // A lock may still run from an earlier pad or program run, so it is announced before anything
    // is typed.
    if (const qint64 until = guard->lockedUntilMs())
        say(lockedText(until), true);
    touched();
}

QQmlListProperty<ui::Button> CodePad::digitList()
{
    return QQmlListProperty<ui::Button>(this, &m_digits);
}

void CodePad::touched()
{
    // The old timer is stopped first, or it would close the pad 30 seconds after an earlier key.
    if (m_idle)
        m_idle->invalidate();
    m_idle = ui::Timer::scheduled(this, idleSeconds, false, [this](ui::Timer *) { dismiss(); });
}

void CodePad::say(const QString &text, bool bad)
{
    m_message = text;
    m_bad = bad;
    emit changed();
}

QString CodePad::lockedText(qint64 untilMs) const
{
    return tr("Túl sok hibás kód: %1-kor próbálja újra")
        .arg(QDateTime::fromMSecsSinceEpoch(untilMs).toString(QStringLiteral("HH:mm")));
}

void CodePad::type(const QString &digit)
{
    touched();
    // The keyboard can pass any text, so the size is tested before front(), which needs a
    // non-empty string. Digits beyond the longest code are dropped.
    if (digit.size() != 1 || digit.front() < u'0' || digit.front() > u'9' || m_code.size() >= net::pin::longest)
        return;
    m_code += digit;
    // The next digit wipes an old error, but the lock notice stays while the lock lasts.
    if (!m_message.isEmpty() && !m_guard->lockedUntilMs())
        m_message.clear();
    emit changed();
}

void CodePad::erase()
{
    touched();
    // Chopping an empty code does nothing.
    m_code.chop(1);
    emit changed();
}

void CodePad::enter()
{
    touched();
    if (!m_guard)
        return;
    // A code that is too short is not checked and so does not count as a wrong try. During a lock
    // it goes through, so that the guard answers with the lock's end.
    if (m_code.size() < net::pin::shortest && !m_guard->lockedUntilMs()) {
        say(tr("A kód %1–%2 számjegy").arg(net::pin::shortest).arg(net::pin::longest), true);
        return;
    }
    const CodeGuard::Answer answer = m_guard->check(m_code);
    // Cleared whatever the outcome, so each try starts from an empty code.
    m_code.clear();
    if (answer.outcome == CodeGuard::Outcome::Right) {
        // The action is moved out before the pad closes, so running it does not rely on the pad's
        // own member.
        ui::GuardedAction action = std::move(m_action);
        dismiss();
        action();
        return;
    }
    if (answer.lockedUntilMs)
        say(answer.outcome == CodeGuard::Outcome::Wrong ? tr("Hibás kód. %1").arg(lockedText(answer.lockedUntilMs))
                                                        : lockedText(answer.lockedUntilMs),
            true);
    else
        say(tr("Hibás kód, próbálja újra"), true);
}

} // namespace panel
