#pragma once
/** @brief A panel clock that moves only when the test says: a wall time and a steady count beside it. */

#include "panel/Clock.h"

#include <memory>

struct TestTime
{
    QDateTime wall;
    qint64 steadyMs = 0;

    void advance(qint64 seconds)
    {
        wall = wall.addSecs(seconds);
        steadyMs += seconds * 1000;
    }
};

// Reads a time the test keeps (and may change after handing the clock over).
class TestClock : public panel::Clock
{
public:
    explicit TestClock(std::shared_ptr<TestTime> time)
        : m_time(std::move(time))
    {
    }
    QDateTime now() const override { return m_time->wall; }
    qint64 steadyMs() const override { return m_time->steadyMs; }

private:
    std::shared_ptr<TestTime> m_time;
};
