#pragma once
/** @brief The irrigation page ("Ontozo"): rain and connection, and the three irrigation screens. */

#include "ui/Screen.h"
#include "ui/Timer.h"

#include <QPointer>

namespace ui {
class Label;
class Button;
class ImageView;
} // namespace ui

namespace irrigation {

class OntozoViewController : public ui::Screen
{
    Q_OBJECT
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/ImageView.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_PROPERTY(ui::ImageView *ConnectionImage READ ConnectionImage CONSTANT)
    // The connection in words beside its picture (see core::connectionText).
    Q_PROPERTY(ui::Label *Kapcsolat READ Kapcsolat CONSTANT)
    Q_PROPERTY(ui::ImageView *RainImage READ RainImage CONSTANT)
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
    ui::Button *_OntozoOsszefoglalas = nullptr;
    ui::Button *_OntozoBeallitas = nullptr;
    ui::Button *_OntozoBeKi = nullptr;
    ui::Button *_Beallitas = nullptr;
};

} // namespace irrigation
