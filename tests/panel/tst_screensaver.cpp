// The desktop's screensaver (a stand-in on a session bus of the test's own): a desktop window asks it not
// to blank while a camera is shown and lets it go when the camera closes; a wall panel, which keeps its
// own rest, never asks.
#include "TestClock.h"

#include "panel/DisplayPower.h"
#include "panel/Panel.h"
#include "ui/Presence.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

QStringList calls()
{
    QFile file(qEnvironmentVariable("SCREENSAVER_LOG"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    lines.removeAll(QStringLiteral("owned"));
    return lines;
}

} // namespace

class ScreenSaverTest : public QObject
{
    Q_OBJECT

    static constexpr int deadlineMs = 10000;

private slots:
    void desktopWindow_holdsTheScreensaverWhileACameraIsShown()
    {
        auto time = std::make_shared<TestTime>();
        panel::Panel desktop(net::DisplaySettings(), false, std::make_unique<TestClock>(time));
        panel::DisplayPower power(&desktop);
        QVERIFY(calls().isEmpty());

        ui::Presence::shared().cameraScreenOpened(true);
        ui::Presence::shared().cameraScreenOpened(true); // the full view over the page: still one hold
        QTRY_COMPARE_WITH_TIMEOUT(calls().size(), 1, deadlineMs);
        const QStringList inhibit = calls().first().split(u' ');
        QCOMPARE(inhibit.value(0), QStringLiteral("Inhibit"));
        QCOMPARE(inhibit.value(1), QStringLiteral("Otthon"));

        ui::Presence::shared().cameraScreenOpened(false);
        QVERIFY(power.inhibit().held()); // one camera still shown
        ui::Presence::shared().cameraScreenOpened(false);
        QVERIFY(!power.inhibit().held());
        QTRY_COMPARE_WITH_TIMEOUT(calls().size(), 2, deadlineMs);
        QCOMPARE(calls().at(1), QStringLiteral("UnInhibit ") + inhibit.last());
    }

    void wallPanel_neverAsks()
    {
        const qsizetype before = calls().size();
        auto time = std::make_shared<TestTime>();
        panel::Panel wall(net::DisplaySettings(), true, std::make_unique<TestClock>(time));
        panel::DisplayPower power(&wall);
        QSignalSpy answered(&power.inhibit(), &panel::ScreenSaverInhibit::answered);
        ui::Presence::shared().cameraScreenOpened(true);
        QVERIFY(!power.inhibit().held());
        ui::Presence::shared().cameraScreenOpened(false);
        QCOMPARE(calls().size(), before);
        QCOMPARE(answered.size(), 0);
    }
};

QTEST_MAIN(ScreenSaverTest)
#include "tst_screensaver.moc"
