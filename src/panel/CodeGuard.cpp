/*
 * Decides whether a guarded action runs at once or needs the code, and slows down guessing.
 * request() runs the action or emits padWanted(); check() judges the typed code, opens a short
 * fresh period on a right one and counts the wrong ones towards a lock. The fresh period runs on
 * the steady clock and is held in memory only, while the lock uses the wall clock and is saved
 * with the count after each right or wrong answer.
 */
#include "CodeGuard.h"

#include "Log.h"

#include "core/WholeFile.h"
#include "net/CommandPin.h"

#include <QFile>

#include <sys/stat.h>

namespace panel {

// load() and save() share these prefixes; changing one makes the value in an existing state file
// go unread.
static const QByteArray wrongLine = "wrongCodes=";
static const QByteArray lockedLine = "lockedUntil=";

CodeGuard::CodeGuard(const Clock &clock, const QString &stateFile, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_stateFile(stateFile)
{
    load();
}

void CodeGuard::setCode(const QString &stored, const QStringList &guarded)
{
    // A changed code ends the fresh period the old one opened. The wrong count and a running lock
    // stay.
    if (stored != m_stored)
        forget();
    m_stored = stored;
    m_guarded = guarded;
}

bool CodeGuard::guards(const QString &what) const
{
    return !m_stored.isEmpty() && m_guarded.contains(what);
}

void CodeGuard::request(const QString &what, ui::GuardedAction action)
{
    // After forget() the limit is -1, which the steady time is never below, so a guarded action
    // asks again.
    if (!guards(what) || m_clock.steadyMs() < m_freshUntilMs) {
        action();
        return;
    }
    emit padWanted(what, std::move(action));
}

qint64 CodeGuard::lockedUntilMs() const
{
    return m_lockedUntilMs > m_clock.now().toMSecsSinceEpoch() ? m_lockedUntilMs : 0;
}

CodeGuard::Answer CodeGuard::check(const QString &code)
{
    // A locked pad refuses even the right code and leaves the count alone, so tries made during
    // the lock do not lengthen it.
    if (const qint64 until = lockedUntilMs()) {
        qCInfo(lcPanel) << "a code was typed while the pad is locked: refused";
        emit logged(refusedKey);
        return {Outcome::Locked, until};
    }
    if (net::pin::matches(code, m_stored)) {
        m_wrong = 0;
        m_lockedUntilMs = 0;
        m_freshUntilMs = m_clock.steadyMs() + freshMs;
        save();
        return {Outcome::Right, 0};
    }
    ++m_wrong;
    if (m_wrong >= wrongBeforeLock) {
        // The fifth wrong code locks for 1 minute, the sixth for 2, the tenth for 32; the eleventh
        // would give 64 and is cut to 60. The count survives the end of a lock, so the next wrong
        // code locks again at once. The limit of 12 keeps the shift in range for a large count.
        const int doublings = std::min(m_wrong - wrongBeforeLock, 12);
        const qint64 lock = std::min(longestLockMs, firstLockMs << doublings);
        m_lockedUntilMs = m_clock.now().toMSecsSinceEpoch() + lock;
        qCInfo(lcPanel) << m_wrong << "wrong codes: the pad is locked for" << lock / 60000 << "minutes";
        emit logged(lockedKey);
    } else {
        qCInfo(lcPanel) << "a wrong code was typed";
        emit logged(wrongKey);
    }
    save();
    // The outcome is Wrong even when this try began the lock; the time beside it tells the two
    // apart.
    return {Outcome::Wrong, lockedUntilMs()};
}

void CodeGuard::load()
{
    QFile file(m_stateFile);
    if (m_stateFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : file.readAll().split('\n')) {
        bool ok = false;
        if (line.startsWith(wrongLine)) {
            const int wrong = line.mid(wrongLine.size()).trimmed().toInt(&ok);
            // A value that is not a number leaves the count as it was, and a negative one becomes
            // 0.
            m_wrong = ok ? std::clamp(wrong, 0, 1000) : m_wrong;
        } else if (line.startsWith(lockedLine)) {
            const qint64 until = line.mid(lockedLine.size()).trimmed().toLongLong(&ok);
            // A lock never lasts longer than its longest, whatever the file says.
            m_lockedUntilMs = ok ? std::min(until, m_clock.now().toMSecsSinceEpoch() + longestLockMs) : m_lockedUntilMs;
        }
    }
}

void CodeGuard::save()
{
    if (m_stateFile.isEmpty())
        return;
    const QByteArray text = wrongLine + QByteArray::number(m_wrong) + '\n' + lockedLine + QByteArray::number(m_lockedUntilMs) + '\n';
    core::WriteError error;
    // Only the owner may read or write the file. A failed write is just logged, and the values in
    // memory keep working.
    if (!core::writeWholeFile(m_stateFile, text, S_IRUSR | S_IWUSR, &error))
        qCWarning(lcPanel).noquote() << "the code's wrong tries cannot be kept in" << m_stateFile << ":" << error.detail
                                     << "(they count until the program ends)";
}

} // namespace panel
