#pragma once
/** @brief Space or Enter on a focused control, as a press: held down it is one press for as long as the key
 *  is held (so holding it is a long press), though a held key repeats as release and press pairs, not every
 *  one marked as a repeat; a release ends the press only when no press follows it at once. */

#include "Clock.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace ui {

class View;

class KeyPress : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyPressModel)
    QML_UNCREATABLE("each control's own")

public:
    // A press that follows a release sooner than this is the held key's repeat.
    static constexpr int letGoMs = 80;

    explicit KeyPress(View *view);

    // The key went down on the control (`interactive`: it takes touches now). `ownAction`: the control acts on
    // its own when the key is let go (activated); otherwise the press is a touch at `centre` (scene points).
    Q_INVOKABLE void pressed(bool autoRepeat, bool interactive, QPointF centre, bool ownAction);
    Q_INVOKABLE void released(bool autoRepeat);
    // The control lost the focus: a press under way is taken back.
    Q_INVOKABLE void focusLost();
    bool isDown() const { return m_down; }

signals:
    // The key was let go on a control that acts on its own.
    void activated();

private:
    void letGo();

    View *m_view;
    ClockTimer m_letGo;
    bool m_down = false;
    bool m_ownAction = false;
    QPointF m_centre;
};

} // namespace ui
