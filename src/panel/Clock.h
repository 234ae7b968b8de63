#pragma once
/** @brief The panel's sense of time: the wall clock (night, the rest screen's time) and a steady one
 *  (how long nobody has touched it); tests put a clock of their own in its place. */

#include <QDateTime>
#include <QElapsedTimer>

namespace panel {

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    // Milliseconds from some fixed start; never steps back when the wall clock is set.
    virtual qint64 steadyMs() const
    {
        static const QElapsedTimer start = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return start.elapsed();
    }
};

} // namespace panel

namespace panel {

// The real clock moved on by a span the program sets: the tour shows a panel left alone for minutes, or at
// night, without waiting for it.
class ShiftedClock : public Clock
{
public:
    QDateTime now() const override { return Clock::now().addSecs(m_shift); }
    qint64 steadyMs() const override { return Clock::steadyMs() + m_shift * 1000; }
    void shift(qint64 seconds) { m_shift += seconds; }

private:
    qint64 m_shift = 0;
};

} // namespace panel
