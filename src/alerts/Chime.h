#pragma once
/** @brief The alerts' chime: heard when an alert starts and every few minutes while one waits for the
 *  household, never in the quiet hours; at the volume the settings give. */

#include "net/AlertSettings.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

class QSoundEffect;

namespace alerts {

class Board;

class Chime : public QObject
{
    Q_OBJECT

public:
    static constexpr int repeatMs = 5 * 60 * 1000;
    static inline const QString soundUrl = QStringLiteral("qrc:/assets/chime.wav");

    using Clock = std::function<QDateTime()>;
    // Rings for the board's alerts. Without a clock, the wall's.
    Chime(Board *board, const net::AlertSettings &settings, Clock clock = {}, QObject *parent = nullptr);
    ~Chime() override;

    void setSettings(const net::AlertSettings &settings) { m_settings = settings; }
    // Rings now, unless the hour is quiet or the volume 0: true when it rang.
    bool ring();
    // Times rung since the start.
    int rings() const { return m_rings; }
    // The repeat, as its timer does it (tests call it).
    void repeat();

private:
    Board *m_board;
    net::AlertSettings m_settings;
    Clock m_clock;
    QTimer m_repeat;
    QSoundEffect *m_sound = nullptr; // made at the first ring: a panel without alerts opens no sound device
    int m_rings = 0;
};

} // namespace alerts
