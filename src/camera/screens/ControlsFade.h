#pragma once
/** @brief How much the full view's buttons show: whole where there is room beside the picture, else
 *  translucent over its corners, and fainter still after a while without a touch (still there to tap),
 *  back with the next touch. */

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace ui {
class Timer;
}

namespace camera {

class ControlsFade : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ControlsFadeModel)
    QML_UNCREATABLE("made by the full view")
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged)

public:
    static constexpr double overPicture = 0.75;
    static constexpr double faded = 0.3;
    // How long without a touch before the buttons over the picture fade further.
    static constexpr double idleSeconds = 3;

    using QObject::QObject;

    double opacity() const;
    // The layout found room beside the picture (or none): there the buttons show whole and never fade.
    Q_INVOKABLE void setBeside(bool beside);
    // A touch anywhere on the view: the buttons come back, and the wait starts again.
    Q_INVOKABLE void touched();

signals:
    void opacityChanged();

private:
    void setIdle(bool idle);

    bool beside_ = false;
    bool idle_ = false;
    QPointer<ui::Timer> wait_;
};

} // namespace camera
