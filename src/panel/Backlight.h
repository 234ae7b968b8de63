#pragma once
/** @brief The screen's backlight, set through the login manager (no root needed) where the machine has
 *  one; elsewhere the window darkens itself instead. */

#include <QObject>
#include <QString>

namespace panel {

class Backlight : public QObject
{
    Q_OBJECT

public:
    // Finds the first device under `folder` (/sys/class/backlight); none: unavailable from the start.
    explicit Backlight(const QString &folder = QStringLiteral("/sys/class/backlight"), QObject *parent = nullptr);

    bool available() const { return m_available; }
    // `percent` of the device's brightness as it was at start (0: dark); 100 gives it back.
    void setLevel(int percent);

signals:
    // The login manager refused: the window darkens itself from now on.
    void failed();

private:
    void refuse(const QString &why);

    QString m_device;
    quint32 m_full = 0; // the brightness at start
    bool m_available = false;
    int m_level = 100;
};

} // namespace panel
