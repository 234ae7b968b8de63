#pragma once
/** @brief An activity indicator, hidden while it is stopped. */

#include "View.h"

namespace ui {

class Spinner : public View
{
    Q_OBJECT
    Q_PROPERTY(bool animating READ isAnimating NOTIFY animatingChanged)

public:
    explicit Spinner(QObject *parent = nullptr);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }

signals:
    void animatingChanged();

private:
    void setAnimating(bool on);

    bool m_animating = false;
};

} // namespace ui
