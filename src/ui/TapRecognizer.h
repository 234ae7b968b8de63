#pragma once
/** @brief Ended (3) when a touch is lifted close to where it went down. */

#include "GestureRecognizer.h"

namespace ui {

class TapRecognizer : public GestureRecognizer
{
    Q_OBJECT

public:
    // A finger that slides further than this is dragging, not tapping.
    static constexpr double allowableMovement = 10.0;

    TapRecognizer(QObject *owner, Action action);

protected:
    void touchBegan(QPointF point) override;
    void touchMoved(QPointF point) override;
    void touchEnded(QPointF point) override;
    void touchCancelled() override;
    bool performCompleted() override;

private:
    QPointF m_start;
    bool m_pressing = false;
};

} // namespace ui
