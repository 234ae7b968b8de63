#pragma once
/** @brief What the rest screen says (the time, the date, the outdoor temperature, the gate, the alarm and
 *  the link to the house) and where its group stands this minute. */

#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace core {
struct AppState;
}

namespace panel {

class RestScreen : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RestScreenModel)
    QML_UNCREATABLE("made by the panel")
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString temperatureText READ temperatureText NOTIFY changed)
    Q_PROPERTY(QString gateText READ gateText NOTIFY changed)
    Q_PROPERTY(QString alarmText READ alarmText NOTIFY changed)
    Q_PROPERTY(QString linkText READ linkText NOTIFY changed)
    // Every line in one sentence, for a screen reader.
    Q_PROPERTY(QString spokenText READ spokenText NOTIFY changed)
    // Where the group stands in the room the screen leaves it, 0 to 1 across and down.
    Q_PROPERTY(QPointF place READ place NOTIFY changed)
    Q_PROPERTY(bool night READ night NOTIFY changed)

public:
    explicit RestScreen(QObject *parent = nullptr);

    // The lines as of `now` and the house's state; emits changed only when something shown changed. The
    // gate, the alarm and the link show at once, the temperature when the minute turns (or `fresh`: the rest
    // screen comes up).
    void show(const QDateTime &now, const core::AppState &state, bool night, bool fresh = false);

    // The group's place in minute `minute` (minutes since the epoch): a new one every minute, far from the
    // last, so that over the hours every part of the screen is lit as long as any other.
    static QPointF placeInMinute(qint64 minute);
    // The group's top left corner in an `area` for a group of `group`'s size: wholly inside the area.
    static QPointF groupPosition(QPointF place, QSizeF area, QSizeF group);

    QString timeText() const { return m_time; }
    QString dateText() const { return m_date; }
    QString temperatureText() const { return m_temperature; }
    QString gateText() const { return m_gate; }
    QString alarmText() const { return m_alarm; }
    QString linkText() const { return m_link; }
    QString spokenText() const;
    QPointF place() const { return m_place; }
    bool night() const { return m_night; }

signals:
    void changed();

private:
    QString m_time;
    QString m_date;
    QString m_temperature;
    QString m_gate;
    QString m_alarm;
    QString m_link;
    QPointF m_place;
    bool m_night = false;
};

} // namespace panel
