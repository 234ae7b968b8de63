#pragma once
/** @brief The irrigation page ("Ontozo"): the day in words, rain and connection, and the three irrigation
 * screens. */

#include "ui/Screen.h"
#include "ui/Timer.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace ui {
class Label;
class Button;
class ImageView;
} // namespace ui

namespace irrigation {

class OntozoViewController : public ui::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OntozoScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/ImageView.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_PROPERTY(ui::ImageView *ConnectionImage READ ConnectionImage CONSTANT)
    // The connection in words beside its picture (see core::connectionText).
    Q_PROPERTY(ui::Label *Kapcsolat READ Kapcsolat CONSTANT)
    Q_PROPERTY(ui::ImageView *RainImage READ RainImage CONSTANT)
    // Rain, the zones watering now and the schedule's next slot, in words (see Today.h).
    Q_PROPERTY(ui::Label *Eso READ Eso CONSTANT)
    Q_PROPERTY(ui::Label *MostOntoz READ MostOntoz CONSTANT)
    Q_PROPERTY(ui::Label *KovetkezoOntozes READ KovetkezoOntozes CONSTANT)
    Q_PROPERTY(ui::Button *OntozoOsszefoglalas READ OntozoOsszefoglalas CONSTANT)
    Q_PROPERTY(ui::Button *OntozoBeallitas READ OntozoBeallitas CONSTANT)
    Q_PROPERTY(ui::Button *OntozoBeKi READ OntozoBeKi CONSTANT)
    Q_PROPERTY(ui::Button *Beallitas READ Beallitas CONSTANT)

public:
    // The transitions the layout binds to the three buttons; each pushes its screen on the page's stack.
    static inline const QString summaryTransition = QStringLiteral("OntozoOsszefoglalas");
    static inline const QString scheduleTransition = QStringLiteral("OntozoTable");
    static inline const QString switchingTransition = QStringLiteral("OntozoKiBe");
    // The header's settings control presents the settings screen over everything.
    static inline const QString settingsTransition = QStringLiteral("Beallitasok");

    QString Hatterkep;
    QPointer<ui::Timer> refTimer;

    ui::ImageView *ConnectionImage() const { return _ConnectionImage; }
    ui::Label *Kapcsolat() const { return _Kapcsolat; }
    ui::ImageView *RainImage() const { return _RainImage; }
    ui::Label *Eso() const { return _Eso; }
    ui::Label *MostOntoz() const { return _MostOntoz; }
    ui::Label *KovetkezoOntozes() const { return _KovetkezoOntozes; }
    ui::Button *OntozoOsszefoglalas() const { return _OntozoOsszefoglalas; }
    ui::Button *OntozoBeallitas() const { return _OntozoBeallitas; }
    ui::Button *OntozoBeKi() const { return _OntozoBeKi; }
    // The header's settings control (a gear), never disabled.
    ui::Button *Beallitas() const { return _Beallitas; }

    void INIT();
    void rtimer(ui::Timer *timer);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    ui::Button *transitionButton(const QString &title, const QString &transition);

    ui::ImageView *_ConnectionImage = nullptr;
    ui::Label *_Kapcsolat = nullptr;
    ui::ImageView *_RainImage = nullptr;
    ui::Label *_Eso = nullptr;
    ui::Label *_MostOntoz = nullptr;
    ui::Label *_KovetkezoOntozes = nullptr;
    ui::Button *_OntozoOsszefoglalas = nullptr;
    ui::Button *_OntozoBeallitas = nullptr;
    ui::Button *_OntozoBeKi = nullptr;
    ui::Button *_Beallitas = nullptr;
};

} // namespace irrigation
