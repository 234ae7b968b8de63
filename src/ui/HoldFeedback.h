#pragma once
/** @brief What a hold control shows of its press: the hold filling up, reached, sent, or a hint after a short tap. */

#include "Clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui {

class HoldFeedback : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HoldFeedbackModel)
    QML_UNCREATABLE("made by the screen that shows it")
    Q_PROPERTY(double seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)
    Q_PROPERTY(int hintLifetime READ hintLifetime CONSTANT)

public:
    enum Phase { Idle = 0, Holding = 1, Reached = 2, Sent = 3 };
    Q_ENUM(Phase)

    // How long the hint after a short tap stays (and why a disabled control takes no touch): long
    // enough to read a line of advice unhurried.
    static constexpr int hintLifetimeMs = 4000;
    static int hintLifetime() { return hintLifetimeMs; }
    // How long the "sent" mark stays after the command went, before the control's busy state shows.
    static constexpr int sentLingerMs = 900;

    explicit HoldFeedback(QObject *parent = nullptr);

    // The hold time of the control's long press; 0 on a control without one.
    double seconds() const { return m_seconds; }
    void setSeconds(double seconds);
    bool isHoldControl() const { return m_seconds > 0; }

    Phase phase() const { return m_phase; }
    // Share of the hold time the running press has lasted: 0 to 1, 1 once reached or sent.
    Q_INVOKABLE double progress() const;
    QString hint() const { return m_hint; }

    // Told by the control's long-press recogniser.
    void pressStarted();
    void pressReached();
    void pressSent();
    // The press ended before the hold time: lifted (a short tap gets the hint) or taken away.
    void pressStopped(bool liftedEarly);

signals:
    void secondsChanged();
    void phaseChanged();
    void hintChanged();

private:
    void setPhase(Phase phase);
    void setHint(const QString &hint);

    double m_seconds = 0;
    Phase m_phase = Idle;
    QString m_hint;
    qint64 m_pressStartMs = 0; // on the toolkit's time
    ClockTimer m_hintTimer;
    ClockTimer m_sentTimer;
};

} // namespace ui
