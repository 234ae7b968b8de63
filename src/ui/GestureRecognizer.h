#pragma once
/** @brief A state machine fed by the touches of one view; calls its action on each state change. */

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>

namespace ui {

class View;

class GestureRecognizer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)

public:
    // The toolkit's numbering: screens compare against these values.
    enum State { Possible = 0, Began = 1, Changed = 2, Ended = 3, Cancelled = 4, Failed = 5 };
    Q_ENUM(State)

    using Action = std::function<void(GestureRecognizer *)>;

    // The owner (the screen) keeps the recogniser; the action runs on every reported state.
    GestureRecognizer(QObject *owner, Action action);

    State state() const { return m_state; }
    View *view() const;

    // Whether the touch now ending was recognised (it then does not count as a tap on the view).
    bool recognizedThisTouch() const { return m_recognized; }

signals:
    void stateChanged();

protected:
    friend class View;
    void attach(View *view);

    virtual void touchBegan(QPointF point) = 0;
    virtual void touchMoved(QPointF point) = 0;
    virtual void touchEnded(QPointF point) = 0;
    virtual void touchCancelled() = 0;
    // Runs the recognised gesture at once (assistive technology's press); false when this
    // kind of recogniser has nothing to complete.
    virtual bool performCompleted() { return false; }
    // Called once the recogniser watches its view.
    virtual void didAttach() {}

    void startTouch();
    // Moves to a state, calls the action for the states the toolkit reports, and goes back to
    // Possible once the gesture is over.
    void moveTo(State state);

private:
    void setState(State state);

    Action m_action;
    QPointer<View> m_view;
    State m_state = Possible;
    bool m_recognized = false;
};

} // namespace ui
