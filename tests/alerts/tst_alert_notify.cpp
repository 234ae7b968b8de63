// The alerts as desktop notifications on a stand-in server: none while the window is in sight; sent when it
// is not, replaced when the words change, acknowledged from the notification's action, closed when the
// alert is acknowledged or ends, and all closed when the window is in sight again.
#include "alerts/Board.h"
#include "alerts/DesktopNotifier.h"
#include "alerts/Rules.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QTest>

using namespace alerts;

namespace {

constexpr int deadlineMs = 15000;

QStringList calls()
{
    QFile log(qEnvironmentVariable("NOTIFICATIONS_LOG"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    lines.removeAll(QStringLiteral("owned"));
    return lines;
}

} // namespace

class AlertNotifyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDBusConnection::sessionBus().isConnected()); }

    void notifications_followTheAlerts()
    {
        qint64 now = QDateTime(QDate(2027, 1, 4), QTime(14, 0)).toMSecsSinceEpoch();
        Board board([&] { return now; });
        DesktopNotifier notifier(&board);
        board.update({{rule::gate, now - 12 * 60000}}, true, 10);
        QCOMPARE(notifier.standing(), 0); // the window in sight: the banner is enough

        notifier.setAway(true);
        QTRY_COMPARE_WITH_TIMEOUT(calls(), QStringList{"Notify 1 0 acknowledge,Rendben|A kapu 12 perce nyitva, 13:48 óta"},
                                  deadlineMs);
        now += 60000;
        board.tick();
        QTRY_COMPARE_WITH_TIMEOUT(calls().value(1), QStringLiteral("Notify 1 1 acknowledge,Rendben|A kapu 13 perce nyitva, 13:48 óta"),
                                  deadlineMs);

        // The household presses the action: acknowledged, the notification closes.
        QDBusMessage invoke = QDBusMessage::createMethodCall("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                             "org.otthon.Test", "Invoke");
        invoke << 1u << DesktopNotifier::acknowledgeAction;
        QDBusConnection::sessionBus().call(invoke);
        QTRY_VERIFY_WITH_TIMEOUT(board.shown().isEmpty(), deadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(calls().value(2), QStringLiteral("Close 1"), deadlineMs);

        // An alert that ends closes its own.
        board.update({{rule::alarmFault, now}}, true, 10);
        QTRY_COMPARE_WITH_TIMEOUT(calls().value(3), QStringLiteral("Notify 2 0 acknowledge,Rendben|A riasztó hibát jelez, 14:01 óta"),
                                  deadlineMs);
        board.update({}, true, 10);
        QTRY_COMPARE_WITH_TIMEOUT(calls().value(4), QStringLiteral("Close 2"), deadlineMs);

        // In sight again, the window closes what stands.
        board.update({{rule::offline, now - 5 * 60000}}, false, 10);
        QTRY_COMPARE_WITH_TIMEOUT(notifier.standing(), 1, deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(calls().value(5).startsWith("Notify 3 0"), deadlineMs);
        notifier.setAway(false);
        QTRY_COMPARE_WITH_TIMEOUT(calls().value(6), QStringLiteral("Close 3"), deadlineMs);
        QCOMPARE(notifier.standing(), 0);
    }
};

QTEST_GUILESS_MAIN(AlertNotifyTest)
#include "tst_alert_notify.moc"
