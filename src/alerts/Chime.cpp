/*
 * Plays a sound when the board raises an alert and repeats it on a timer until no alert wants
 * attention. Each ring passes the same test of volume and quiet hours, and the sound is loaded at
 * the first ring that passes it.
 */
#include "Chime.h"

#include "Board.h"
#include "Log.h"

#include <QSoundEffect>

namespace alerts {

Chime::Chime(Board *board, const net::AlertSettings &settings, Clock clock, QObject *parent)
    : QObject(parent)
    , m_board(board)
    , m_settings(settings)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
    m_repeat.setInterval(repeatMs);
    connect(&m_repeat, &QTimer::timeout, this, &Chime::repeat);
    connect(board, &Board::raised, this, [this] {
        ring();
        // Started even when ring() kept silent, so an alert raised in the quiet hours can still be
        // heard at a repeat after them.
        m_repeat.start(); // the next one five minutes after this
    });
}

Chime::~Chime() = default;

bool Chime::ring()
{
    if (m_settings.volume <= 0 || m_settings.isQuiet(m_clock().time()))
        return false;
    if (!m_sound) {
        m_sound = new QSoundEffect(this);
        m_sound->setSource(QUrl(soundUrl));
        connect(m_sound, &QSoundEffect::statusChanged, this, [this] {
            if (m_sound->status() == QSoundEffect::Error)
                qCWarning(lcAlerts) << "the chime cannot be played: alerts are shown only";
            else if (m_sound->status() == QSoundEffect::Ready && m_rings > 0 && !m_sound->isPlaying())
                m_sound->play(); // the first ring waited for the sound to load
        });
    }
    m_sound->setVolume(float(m_settings.volume) / 100.0f);
    if (m_sound->status() == QSoundEffect::Ready)
        m_sound->play();
    // Counts a ring even while the sound is loading; the statusChanged handler relies on this to
    // play it late.
    ++m_rings;
    return true;
}

void Chime::repeat()
{
    if (!m_board->wantsAttention()) {
        m_repeat.stop();
        return;
    }
    ring();
}

} // namespace alerts
