#pragma once
/** @brief An activity indicator, hidden while it is stopped. */

#include "View.h"

#include <QtQml/qqmlregistration.h>

namespace ui {

class Spinner : public ui::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SpinnerModel)
    QML_UNCREATABLE("made by the screen that shows it")
    Q_PROPERTY(bool animating READ isAnimating NOTIFY animatingChanged)
    // Set while it runs for a control: the control draws it, and the spinner's own place stays empty.
    Q_PROPERTY(bool onControl READ isOnControl NOTIFY animatingChanged)

public:
    explicit Spinner(QObject *parent = nullptr);

    // Starts spinning; given the control that started the work, the spinner is drawn on it.
    void startAnimating(View *control = nullptr);
    void stopAnimating();
    bool isAnimating() const { return m_animating; }
    bool isOnControl() const { return m_animating && m_control; }
    View *control() const { return m_control; }

signals:
    void animatingChanged();

private:
    bool setAnimating(bool on);

    bool m_animating = false;
    QPointer<View> m_control;
};

} // namespace ui
