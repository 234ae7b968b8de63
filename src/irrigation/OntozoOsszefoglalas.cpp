#include "OntozoOsszefoglalas.h"

#include "Summary.h"

#include "core/AppState.h"
#include "ui/Label.h"

namespace irrigation {

using core::AppState;

// Zones 5 and 6 are shown greyed, though totalled like the others.
static constexpr int firstGreyedZone = 5;
// The conflict report lists every conflicting slot, a short line each, in a scrolling area: room for
// some four hundred of them, far more than a controller keeps, and still cheap to lay out.
static constexpr qsizetype maxReportLength = 8000;

QString OntozoOsszefoglalas::minutesText(qint64 minutes)
{
    return tr("%1 perc").arg(minutes);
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
}

} // namespace irrigation
