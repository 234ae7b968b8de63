#pragma once
/** @brief The alerts as desktop notifications while the window is out of sight (not active, or minimised):
 *  one for each alert, replaced when its words change and closed when it leaves the banner; acknowledged
 *  from the notification where the server offers actions. */

#include <QMap>
#include <QObject>

namespace alerts {

class Board;

class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    static inline const QString acknowledgeAction = QStringLiteral("acknowledge");

    explicit DesktopNotifier(Board *board, QObject *parent = nullptr);
    ~DesktopNotifier() override;

    // The window is out of sight: the alerts go to the desktop too; in sight again, their notifications close.
    void setAway(bool away);
    // Notifications standing now, by the alert's key.
    int standing() const { return int(m_shown.size()); }

signals:
    // The server answered a Notify or CloseNotification (tests wait for it).
    void answered();

private slots:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    struct Standing
    {
        uint id = 0; // 0: the server's number not known yet
        QString text;
        bool asking = false;
        bool dismissed = false; // closed by the household: not again while this alert lasts
    };
    void follow();
    void notify(const QString &key, const QString &text, int severity);
    void close(const QString &key);
    bool busReady();

    Board *m_board;
    bool m_away = false;
    enum class Server { Unasked, Asking, Answers, Missing };
    Server m_server = Server::Unasked; // asked once, for its signals and whether it shows actions
    bool m_actions = false;
    QMap<QString, Standing> m_shown;
};

} // namespace alerts
