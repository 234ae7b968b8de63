#pragma once
/** @brief Whether anyone is before the panel: the panel's rest, which screens and streams heed, and the
 *  camera screens that are open, which the panel keeps the display lit for. */

#include <QObject>

namespace ui {

class Presence : public QObject
{
    Q_OBJECT

public:
    static Presence &shared();

    // Resting: nobody looks, so nothing is streamed or decoded; the poll goes on.
    bool resting() const { return m_resting; }
    void setResting(bool resting);

    // A camera screen opened (true) or closed for good (false).
    void cameraScreenOpened(bool opened);
    bool cameraShown() const { return m_cameraScreens > 0; }

signals:
    void restingChanged(bool resting);
    void cameraShownChanged(bool shown);

private:
    Presence() = default;

    bool m_resting = false;
    int m_cameraScreens = 0;
};

} // namespace ui
