#include "OntozoOsszefoglalas.h"

#include "Summary.h"

#include "core/AppState.h"
#include "core/NumberText.h"
#include "history/Recorder.h"
#include "ui/Label.h"

#include <QDateTime>
#include <QLocale>

namespace irrigation {

using core::AppState;

// Zones 5 and 6 are shown greyed, though totalled like the others.
static constexpr int firstGreyedZone = 5;
// The conflict report lists every conflicting slot, a short line each, in a scrolling area: room for
// some four hundred of them, far more than a controller keeps, and still cheap to lay out.
static constexpr qsizetype maxReportLength = 8000;

QString OntozoOsszefoglalas::minutesText(qint64 minutes)
{
    return core::keepUnitsWithNumbers(tr("%1 perc").arg(minutes));
}

void OntozoOsszefoglalas::loadView()
{
    _Utkozesduma = new ui::Label(this);
    _Ontozoutkozes = new ui::Label(this);
    _Ontozoutkozes->setMaxTextLength(maxReportLength);
    for (size_t i = 0; i < _nev.size(); ++i) {
        _nev[i] = new ui::Label(this);
        _ido[i] = new ui::Label(this);
    }
}

void OntozoOsszefoglalas::viewDidLoad()
{
    const AppState &state = AppState::shared();
    Hatterkep = QStringLiteral("Aqua-Water-Drops.png");
    setBackground(ui::Image::named(Hatterkep), Background::Scaled);
    _Utkozesduma->setText(tr("Ütközés a beállított öntözőzónák időpontjaiban:"));
    for (int k = 1; k <= namedZoneCount; ++k) {
        nev(k)->setText(QStringLiteral("  ") + state.zoneNameList.value(k - 1));
        ido(k)->setText(minutesText(0));
        nev(k)->setEnabled(k < firstGreyedZone);
        ido(k)->setEnabled(k < firstGreyedZone);
    }
    const Summary summary = summarize(readSchedule(state.statusDocument));
    for (int k = 1; k <= namedZoneCount; ++k)
        ido(k)->setText(minutesText(summary.totals.at(size_t(k - 1))));
    _Ontozoutkozes->setText(summary.report());
    m_timeline.clear();
    for (const TimelinePiece &piece : summary.timeline)
        m_timeline.append(QVariantMap{{"lane", piece.lane}, {"from", piece.fromMinute / 1440.0},
                                      {"to", piece.toMinute / 1440.0}, {"conflict", piece.conflict}});
    emit timelineChanged();
    askLastRuns();
    // "ma" and "tegnap" are the day's words: read again as the day goes on, over midnight too.
    connect(&m_dayWords, &QTimer::timeout, this, &OntozoOsszefoglalas::askLastRuns, Qt::UniqueConnection);
    m_dayWords.start(dayWordsRefreshMs);
}

// The zones' last runs, from the history's events (the last on, and the first off after it): filled in
// when the recorder answers.
void OntozoOsszefoglalas::askLastRuns()
{
    history::Recorder *recorder = history::Recorder::instance();
    if (!recorder)
        return;
    for (int k = 1; k <= namedZoneCount; ++k) {
        recorder->requestLastRun(history::device::zone(k), this, [this, k](const std::optional<history::HistoryStore::Run> &run) {
            if (!run || run->offMs == 0)
                return; // never watered, or watering now (the page says so)
            m_lastWatered[k - 1] = runText(run->onMs, run->offMs, QDateTime::currentMSecsSinceEpoch());
            emit lastWateredChanged();
        });
    }
}

QString OntozoOsszefoglalas::runText(qint64 startMs, qint64 endMs, qint64 nowMs)
{
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(startMs);
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs).date();
    const QString day = start.date() == today               ? tr("ma")
                        : start.date() == today.addDays(-1) ? tr("tegnap")
                                                            : QLocale().toString(start.date(), tr("MM.dd."));
    return tr("%1 %2, %3").arg(day, start.toString(QStringLiteral("HH:mm")),
                               minutesText((endMs - startMs + 30000) / 60000));
}

} // namespace irrigation
