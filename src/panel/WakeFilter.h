#pragma once
/** @brief The window's input, seen before any control: every touch, key and mouse event tells the panel
 *  someone is there, and the gesture that wakes it is used up whole (press, moves and release). */

#include <QEvent>
#include <QObject>

namespace panel {

class Panel;

class WakeFilter : public QObject
{
    Q_OBJECT

public:
    // Installed on the application: keys reach its shortcuts before the window, and only there can a
    // waking key be kept from them.
    explicit WakeFilter(Panel *panel, QObject *parent = nullptr);
    ~WakeFilter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Gesture { None, Touch, Mouse, Key };
    // The gesture an event begins, continues or ends.
    static Gesture gestureOf(QEvent::Type type);
    static bool begins(QEvent::Type type);
    static bool ends(QEvent::Type type);

    Panel *m_panel;
    Gesture m_swallowing = Gesture::None;
};

} // namespace panel
