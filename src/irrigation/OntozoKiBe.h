#pragma once
/** @brief Manual zone switching ("OntozoKiBe"): the eight irrigation outputs under the switching rules. */

#include "ui/Screen.h"
#include "ui/Timer.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <array>

namespace ui {
class Label;
class SegmentedControl;
class Spinner;
class Switch;
class View;
} // namespace ui

namespace irrigation {

// Each control is reached through two outlets, as the layout connects it: one through which its
// value is shown and read (Z1..Z6, ZOsszes, ZMaster) and one through which it is enabled and
// styled (zona1..zona6, teljesOntozo, zonaMester). Both name the same widget.
class OntozoKiBe : public ui::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OntozoKiBeScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_MOC_INCLUDE("ui/SegmentedControl.h")
    Q_MOC_INCLUDE("ui/Spinner.h")
    Q_MOC_INCLUDE("ui/Switch.h")
    Q_PROPERTY(ui::Spinner *ZonaKiBeSpiner READ ZonaKiBeSpiner CONSTANT)
    Q_PROPERTY(ui::Spinner *KiBeSpiner READ KiBeSpiner CONSTANT)
    Q_PROPERTY(ui::Switch *Z1 READ Z1 CONSTANT)
    Q_PROPERTY(ui::Switch *Z2 READ Z2 CONSTANT)
    Q_PROPERTY(ui::Switch *Z3 READ Z3 CONSTANT)
    Q_PROPERTY(ui::Switch *Z4 READ Z4 CONSTANT)
    Q_PROPERTY(ui::Switch *Z5 READ Z5 CONSTANT)
    Q_PROPERTY(ui::Switch *Z6 READ Z6 CONSTANT)
    Q_PROPERTY(ui::SegmentedControl *ZOsszes READ ZOsszes CONSTANT)
    Q_PROPERTY(ui::SegmentedControl *ZMaster READ ZMaster CONSTANT)
    Q_PROPERTY(ui::Label *Z1text READ Z1text CONSTANT)
    Q_PROPERTY(ui::Label *Z2text READ Z2text CONSTANT)
    Q_PROPERTY(ui::Label *Z3text READ Z3text CONSTANT)
    Q_PROPERTY(ui::Label *Z4text READ Z4text CONSTANT)
    Q_PROPERTY(ui::Label *Z5text READ Z5text CONSTANT)
    Q_PROPERTY(ui::Label *Z6text READ Z6text CONSTANT)
    Q_PROPERTY(ui::Label *ZMtext READ ZMtext CONSTANT)
    Q_PROPERTY(ui::Label *NemKapcsolva READ NemKapcsolva CONSTANT)

public:
    static constexpr int zoneCount = 6;
    // Rounded zone switches, as the layout styles them.
    static constexpr double switchCornerRadius = 16.0;

    QString Hatterkep;
    QPointer<ui::Timer> timer;

    ui::Spinner *ZonaKiBeSpiner() const { return _ZonaKiBeSpiner; }
    ui::Spinner *KiBeSpiner() const { return _KiBeSpiner; }
    ui::Switch *Z1() const { return zone(0); }
    ui::Switch *Z2() const { return zone(1); }
    ui::Switch *Z3() const { return zone(2); }
    ui::Switch *Z4() const { return zone(3); }
    ui::Switch *Z5() const { return zone(4); }
    ui::Switch *Z6() const { return zone(5); }
    ui::Switch *zona(int k) const { return zone(k - 1); } // zona1 .. zona6
    ui::SegmentedControl *ZOsszes() const { return _allZones; }
    ui::SegmentedControl *teljesOntozo() const { return _allZones; }
    ui::SegmentedControl *ZMaster() const { return _master; }
    ui::SegmentedControl *zonaMester() const { return _master; }
    ui::Label *Z1text() const { return zoneText(0); }
    ui::Label *Z2text() const { return zoneText(1); }
    ui::Label *Z3text() const { return zoneText(2); }
    ui::Label *Z4text() const { return zoneText(3); }
    ui::Label *Z5text() const { return zoneText(4); }
    ui::Label *Z6text() const { return zoneText(5); }
    ui::Label *ZMtext() const { return _ZMtext; }
    // Under the rows: a switching the controller did not answer (the switches show its state again).
    ui::Label *NemKapcsolva() const { return _NemKapcsolva; }

    void INIT();
    void explainDisabled();
    void switchingUnanswered();
    void kapcs(const QString &c, const QString &hova);
    void ZOsszesAction();
    void ZMasterAction();
    void zoneAction(int k); // Z1: .. Z6:, k = 1 .. 6
    // Sends the switch states; control: the one the user changed, where the spinner shows.
    void beallitas(ui::View *control = nullptr);
    void SET();
    void updateActivityIndicator(ui::Timer *timer);

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillDisappear() override;

private:
    ui::Switch *zone(int i) const { return i >= 0 && i < zoneCount ? _zones[size_t(i)] : nullptr; }
    ui::Label *zoneText(int i) const { return i >= 0 && i < zoneCount ? _zoneTexts[size_t(i)] : nullptr; }

    ui::Spinner *_ZonaKiBeSpiner = nullptr;
    ui::Spinner *_KiBeSpiner = nullptr;
    std::array<ui::Switch *, zoneCount> _zones{};
    std::array<ui::Label *, zoneCount> _zoneTexts{};
    ui::SegmentedControl *_allZones = nullptr;
    ui::SegmentedControl *_master = nullptr;
    ui::Label *_ZMtext = nullptr;
    ui::Label *_NemKapcsolva = nullptr;
};

} // namespace irrigation
