#pragma once
/** @brief The code that guards the alarm, the gate and the settings screen: whether an action needs it now,
 *  the check of a code typed, and the lock after too many wrong ones, which outlives a restart. */

#include "Clock.h"

#include "ui/Guard.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace panel {

class CodeGuard : public QObject
{
    Q_OBJECT

public:
    // A right code opens everything it guards for this long, never across a rest.
    static constexpr qint64 freshMs = 30 * 1000;
    // Wrong codes allowed before the first lock; each one after doubles it, up to the longest.
    static constexpr int wrongBeforeLock = 5;
    static constexpr qint64 firstLockMs = 60 * 1000;
    static constexpr qint64 longestLockMs = 60 * 60 * 1000;

    // What the alert log keeps of the code's use.
    static inline const QString wrongKey = QStringLiteral("codeWrong");
    static inline const QString lockedKey = QStringLiteral("codeLocked");
    static inline const QString refusedKey = QStringLiteral("codeRefused");

    enum class Outcome { Right, Wrong, Locked };
    struct Answer
    {
        Outcome outcome = Outcome::Wrong;
        qint64 lockedUntilMs = 0; // wall clock; 0: not locked
    };

    // `stateFile` keeps the wrong codes' count and the lock's end (empty: memory only).
    CodeGuard(const Clock &clock, const QString &stateFile, QObject *parent = nullptr);

    // The stored code (empty: none) and what it guards.
    void setCode(const QString &stored, const QStringList &guarded);
    bool guards(const QString &what) const;
    // The program's guard: runs the action now when no code is needed (none set, not guarded, or typed
    // within freshMs), otherwise asks for the pad.
    void request(const QString &what, ui::GuardedAction action);
    // A code typed on the pad.
    Answer check(const QString &code);
    // The code's time ends (the panel rests).
    void forget() { m_freshUntilMs = -1; }
    qint64 lockedUntilMs() const;
    int wrongCodes() const { return m_wrong; }

signals:
    void padWanted(const QString &what, ui::GuardedAction action);
    // Something for the alert log (wrongKey, lockedKey, refusedKey).
    void logged(const QString &key);

private:
    void load();
    void save();

    const Clock &m_clock;
    QString m_stateFile;
    QString m_stored;
    QStringList m_guarded;
    qint64 m_freshUntilMs = -1; // steady clock
    int m_wrong = 0;
    qint64 m_lockedUntilMs = 0; // wall clock, so that a restart keeps it
};

} // namespace panel
