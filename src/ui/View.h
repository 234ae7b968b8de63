#pragma once
/** @brief What every widget model shares: visibility, enabling, tag, rotation, colours, touches. */

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/HoldFeedback.h")
Q_MOC_INCLUDE("ui/KeyPress.h")

namespace ui {

class GestureRecognizer;
class HoldFeedback;
class KeyPress;

class View : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ViewModel)
    QML_UNCREATABLE("made by the screen that shows it")
    Q_PROPERTY(bool hidden READ isHidden WRITE setHidden NOTIFY hiddenChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool userInteractionEnabled READ isUserInteractionEnabled WRITE setUserInteractionEnabled
                   NOTIFY userInteractionEnabledChanged)
    Q_PROPERTY(int tag READ tag WRITE setTag NOTIFY tagChanged)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(double rotationDegrees READ rotationDegrees NOTIFY rotationChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(bool acceptsTouches READ acceptsTouches NOTIFY acceptsTouchesChanged)
    Q_PROPERTY(ui::HoldFeedback *hold READ hold CONSTANT)
    Q_PROPERTY(ui::KeyPress *keys READ keys CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(QString stateText READ stateText WRITE setStateText NOTIFY stateTextChanged)
    Q_PROPERTY(QString disabledReason READ disabledReason WRITE setDisabledReason NOTIFY disabledReasonChanged)

public:
    explicit View(QObject *parent = nullptr);
    ~View() override;

    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    // A disabled control ignores touches; a disabled label is drawn greyed.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Whether the view takes input at all (a wheel that refuses input keeps its look).
    bool isUserInteractionEnabled() const { return m_userInteraction; }
    void setUserInteractionEnabled(bool on);
    bool acceptsTouches() const { return m_enabled && m_userInteraction && !m_hidden; }

    int tag() const { return m_tag; }
    void setTag(int tag);

    // Rotation about the view's centre in radians; positive turns clockwise on screen.
    double rotation() const { return m_rotation; }
    void setRotation(double radians);
    double rotationDegrees() const;

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

    // Recognisers see every touch on the view; their owner (the screen) keeps them alive.
    void addGestureRecognizer(GestureRecognizer *recognizer);
    QList<GestureRecognizer *> gestureRecognizers() const;

    // Touch events in scene points, forwarded by the view's QML piece (or a test); inside:
    // the touch was lifted within the view.
    Q_INVOKABLE void touchBegan(QPointF point);
    Q_INVOKABLE void touchMoved(QPointF point);
    Q_INVOKABLE void touchEnded(QPointF point, bool inside = true);
    Q_INVOKABLE void touchCancelled();

    // The control's action as a completed gesture, for assistive technology: a hold control
    // acts as after a completed hold, any other as after a tap.
    Q_INVOKABLE void performPress();

    // The press feedback of a hold control (its seconds stay 0 on other views).
    HoldFeedback *hold() const { return m_hold; }
    // Space or Enter on the control, as a press (made when first asked for).
    KeyPress *keys();
    // A spinner runs on behalf of this control: the control draws it on or beside itself.
    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);
    // The control's state in words for assistive technology ("zárva", "élesítve"), where its
    // picture alone shows it.
    QString stateText() const { return m_stateText; }
    void setStateText(const QString &text);
    // Why a disabled control takes no touch ("Előbb kapcsolja be az öntözést"): a tap on it shows this,
    // and assistive technology reads it. Empty: the control says nothing.
    QString disabledReason() const { return m_disabledReason; }
    void setDisabledReason(const QString &reason);

signals:
    void hiddenChanged();
    void enabledChanged();
    void userInteractionEnabledChanged();
    void tagChanged();
    void rotationChanged();
    void backgroundColorChanged();
    void cornerRadiusChanged();
    void acceptsTouchesChanged();
    void busyChanged();
    void stateTextChanged();
    void disabledReasonChanged();

protected:
    // A touch lifted within the view that no recogniser took (buttons: a tap).
    virtual void touchCompleted() {}

private:
    void updateAcceptsTouches(bool before);

    bool m_hidden = false;
    bool m_enabled = true;
    bool m_userInteraction = true;
    int m_tag = 0;
    double m_rotation = 0;
    QColor m_backgroundColor = Qt::transparent;
    double m_cornerRadius = 0;
    bool m_touchActive = false;
    bool m_busy = false;
    QString m_stateText;
    QString m_disabledReason;
    HoldFeedback *m_hold;
    KeyPress *m_keys = nullptr;
    QList<QPointer<GestureRecognizer>> m_recognizers;
};

} // namespace ui
