#pragma once
/** @brief The keyboard's way to the top banner: Enter acknowledges it, Esc snoozes it (an ended one goes).
 *  A text field keeps its keys, and with no banner the keys do what they did. */

#include <QObject>

#include <functional>

namespace alerts {

class Board;

class AlertKeys : public QObject
{
    Q_OBJECT

public:
    // Installed on the application; `listening`: the keys are not someone waking the panel.
    AlertKeys(Board *board, std::function<bool()> listening, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Board *m_board;
    std::function<bool()> m_listening;
};

} // namespace alerts
