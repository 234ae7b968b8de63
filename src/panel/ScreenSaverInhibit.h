#pragma once
/** @brief Asks the desktop's screensaver not to blank the screen (org.freedesktop.ScreenSaver), and lets
 *  it again. */

#include <QObject>

#include <optional>

namespace panel {

class ScreenSaverInhibit : public QObject
{
    Q_OBJECT

public:
    explicit ScreenSaverInhibit(QObject *parent = nullptr);
    ~ScreenSaverInhibit() override;

    // Held: the screensaver is asked not to blank; let go: it may again. Asking twice asks once.
    void hold(bool held);
    bool held() const { return m_wanted; }

signals:
    // The screensaver answered (tests follow the exchange through it).
    void answered();

private:
    void inhibit();
    void release();

    bool m_wanted = false;
    bool m_asking = false;
    std::optional<quint32> m_cookie;
};

} // namespace panel
