// The chime of a new alert reaches the sound server's output: heard on a PulseAudio null sink of the test's
// own, at the volume the settings give (a quieter setting is heard quieter).
#include "PulseServer.h"

#include "alerts/Board.h"
#include "alerts/Chime.h"
#include "alerts/Rules.h"

#include <QDateTime>
#include <QTest>

#include <cmath>

using namespace alerts;

namespace {

constexpr int deadlineMs = 20000;

// The loudest 50 ms of the recording from `from` on, as RMS.
double loudest(const std::vector<float> &sound, std::size_t from)
{
    const std::size_t window = PulseServer::kRecordRate / 20;
    double best = 0;
    for (std::size_t start = from; start + window <= sound.size(); start += window / 2) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i)
            sum += double(sound[i]) * sound[i];
        best = std::max(best, std::sqrt(sum / window));
    }
    return best;
}

} // namespace

class AlertChimeTest : public QObject
{
    Q_OBJECT

    PulseServer pulse;

    // Raises a new alert at this volume and waits until its chime has been heard whole.
    double chimeAt(int volume)
    {
        const std::size_t from = pulse.recorded().size();
        Board board;
        net::AlertSettings settings;
        settings.volume = volume;
        Chime chime(&board, settings);
        board.update({{rule::alarmFault, QDateTime::currentMSecsSinceEpoch()}}, true, 10);
        if (chime.rings() != 1)
            return -1;
        double peak = 0;
        // Heard, then over: the loudness falls again below a tenth of its peak.
        const QDeadlineTimer deadline(deadlineMs);
        while (!deadline.hasExpired()) {
            QTest::qWait(50);
            const std::vector<float> sound = pulse.recorded();
            peak = std::max(peak, loudest(sound, from));
            const std::size_t tail = sound.size() > PulseServer::kRecordRate / 5 ? sound.size() - PulseServer::kRecordRate / 5 : 0;
            if (peak > 0.01 && loudest(sound, std::max(tail, from)) < peak / 10)
                return peak;
        }
        return peak;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(pulse.start() && pulse.keepSinkRunning() && pulse.startRecording());
    }

    void newAlert_chimeIsHeard_louderAtAHigherVolume()
    {
        const double loud = chimeAt(100);
        QVERIFY2(loud > 0.05, qPrintable(QString::number(loud)));
        const double soft = chimeAt(25);
        QVERIFY2(soft > 0.005 && soft < loud * 0.6, qPrintable(QStringLiteral("%1 against %2").arg(soft).arg(loud)));
    }
};

QTEST_MAIN(AlertChimeTest)
#include "tst_alert_chime.moc"
