#pragma once
/** @brief The outdoor page ("Kulso"): temperature, air pressure, the gate, the alarm and the cameras. */

#include "CommandPage.h"

#include "ui/Image.h"

#include <QtQml/qqmlregistration.h>

namespace ui {
class Button;
class Label;
} // namespace ui

namespace pages {

class Kulso : public pages::CommandPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KulsoScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_PROPERTY(ui::Label *KulsoHead READ KulsoHead CONSTANT)
    Q_PROPERTY(ui::Label *KulsoTmpLabel READ KulsoTmpLabel CONSTANT)
    Q_PROPERTY(ui::Label *KulsoHumLabel READ KulsoHumLabel CONSTANT)
    Q_PROPERTY(ui::Label *KulsoLegnyomas READ KulsoLegnyomas CONSTANT)
    Q_PROPERTY(ui::Button *Kapu1 READ Kapu1 CONSTANT)
    Q_PROPERTY(ui::Button *Riaszto READ Riaszto CONSTANT)
    Q_PROPERTY(ui::Button *Kamera READ Kamera CONSTANT)

public:
    // Tags of the two command buttons.
    static constexpr int alarmTag = 1001;
    static constexpr int gateTag = 1002;
    // The transition a tap on the camera button performs; the camera area registers its page
    // under this name (until it does, a tap opens nothing and logs one line).
    static inline const QString cameraTransition = QStringLiteral("Kamerak");
    // The transition a tap on the settings control performs (the shell registers the screen).

    QString Hatterkep;

    ui::Label *KulsoHead() const { return _KulsoHead; }
    ui::Label *KulsoTmpLabel() const { return _KulsoTmpLabel; }
    ui::Label *KulsoHumLabel() const { return _KulsoHumLabel; }
    ui::Label *KulsoLegnyomas() const { return _KulsoLegnyomas; }
    ui::Button *Kapu1() const { return _Kapu1; }
    ui::Button *Riaszto() const { return _Riaszto; }
    ui::Button *Kamera() const { return _Kamera; }
    ui::Label *OKLabel() const { return holdPrompt(); }
    ui::Spinner *KulsoSpiner() const { return holdSpinner(); }

    ui::Image Lakat1Be;
    ui::Image Lakat1Ki;
    ui::Image RiasztoArmed;
    ui::Image RiasztoDisArmed;
    ui::Image RiasztoFault;
    ui::LongPressRecognizer *LPG_Kapu1 = nullptr;
    ui::LongPressRecognizer *LPG_Lamp1 = nullptr;
    // The hold timer of the gate command (myTimer holds the alarm command's).
    QPointer<ui::Timer> myTimer2;

    void INIT() override;
    void LPKapuk(ui::GestureRecognizer *recognizer);
    // Some camera's address is known (the camera button works, whether the controller answers or not).
    static bool camerasKnown(const core::AppState &state);
    // The alarm's state in words: armed and in fault says both.
    static QString alarmStateText(bool armed, bool fault);
    // The alarm's or the gate's command and its hold, as the long press on it ends (and its code is typed).
    void command(int tag, ui::View *view);
    void Kapu1timer(ui::Timer *timer) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void setButtonsEnabled(bool enabled);
    void openCameras();

    ui::Label *_KulsoHead = nullptr;
    ui::Label *_KulsoTmpLabel = nullptr;
    ui::Label *_KulsoHumLabel = nullptr;
    ui::Label *_KulsoLegnyomas = nullptr;
    ui::Button *_Kapu1 = nullptr;
    ui::Button *_Riaszto = nullptr;
    ui::Button *_Kamera = nullptr;
};

} // namespace pages
