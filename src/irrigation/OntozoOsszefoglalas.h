#pragma once
/** @brief The schedule summary ("OntozoOsszefoglalas"): minutes per zone and the overlapping slots. */

#include "Schedule.h"

#include "ui/Pointers.h"
#include "ui/Screen.h"

#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace ui {
class Label;
} // namespace ui

namespace irrigation {

class OntozoOsszefoglalas : public ui::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OntozoOsszefoglalasScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_PROPERTY(ui::Label *Utkozesduma READ Utkozesduma CONSTANT)
    Q_PROPERTY(ui::Label *Ontozoutkozes READ Ontozoutkozes CONSTANT)
    Q_PROPERTY(QQmlListProperty<ui::Label> nevek READ nevekList CONSTANT)
    Q_PROPERTY(QQmlListProperty<ui::Label> idok READ idokList CONSTANT)
    Q_PROPERTY(QVariantList timeline READ timeline NOTIFY timelineChanged)
    Q_PROPERTY(QStringList lastWatered READ lastWatered NOTIFY lastWateredChanged)

public:
    QString Hatterkep;

    ui::Label *Utkozesduma() const { return _Utkozesduma; }
    ui::Label *Ontozoutkozes() const { return _Ontozoutkozes; }
    // Z1nev .. Z6nev and Z1ido .. Z6ido, zone k = 1 .. 6.
    ui::Label *nev(int k) const { return _nev.at(size_t(k - 1)); }
    ui::Label *ido(int k) const { return _ido.at(size_t(k - 1)); }
    // A zone's watering a day as the summary shows it, with its unit ("25 perc").
    static QString minutesText(qint64 minutes);
    // The day's slots: {"lane": 0-5, "from": fraction of the day, "to": fraction, "conflict": bool}.
    QVariantList timeline() const { return m_timeline; }
    // For zones 1 to 6: when it last watered and for how long ("ma 06:00, 20 perc"); empty when the
    // history has no run of it.
    QStringList lastWatered() const { return m_lastWatered; }
    // A run that began at startMs and ended endMs, in words, as seen at nowMs.
    static QString runText(qint64 startMs, qint64 endMs, qint64 nowMs);

signals:
    void timelineChanged();
    void lastWateredChanged();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void askLastRuns();
    static constexpr int dayWordsRefreshMs = 60 * 1000;
    QTimer m_dayWords;
    // The name and total labels in zone order, for the layout to place in rows.
    QQmlListProperty<ui::Label> nevekList() { return ui::qmlList<&OntozoOsszefoglalas::_nev>(this); }
    QQmlListProperty<ui::Label> idokList() { return ui::qmlList<&OntozoOsszefoglalas::_ido>(this); }

    ui::Label *_Utkozesduma = nullptr;
    ui::Label *_Ontozoutkozes = nullptr;
    std::array<ui::Label *, namedZoneCount> _nev{};
    std::array<ui::Label *, namedZoneCount> _ido{};
    QVariantList m_timeline;
    QStringList m_lastWatered = QStringList(namedZoneCount);
};

} // namespace irrigation
