#pragma once
/** @brief The pool page ("Medence"): water temperature and the neck shower, pool lamp and counter-current. */

#include "CommandPage.h"

#include "ui/Image.h"

#include <QtQml/qqmlregistration.h>

#include <array>

namespace ui {
class Button;
class Label;
} // namespace ui

namespace pages {

class Medence : public pages::CommandPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MedenceScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_PROPERTY(ui::Label *medencetext READ medencetext CONSTANT)
    Q_PROPERTY(ui::Button *Nyakzuhany READ Nyakzuhany CONSTANT)
    Q_PROPERTY(ui::Button *Lamp1 READ Lamp1 CONSTANT)
    Q_PROPERTY(ui::Button *Ellenaramoltato READ Ellenaramoltato CONSTANT)

public:
    // Tags of the three device buttons.
    static constexpr int showerTag = 1001;
    static constexpr int lampTag = 1002;
    static constexpr int counterCurrentTag = 1003;

    // One switchable device: its button's tag, its flag in the shared state, and the command
    // for each state the flag shows (the command asks for the opposite state).
    struct Device
    {
        int tag;
        bool core::AppState::*flag;
        QString commandWhenOn;
        QString commandWhenOff;
    };
    // In the order the tag is tested: shower, lamp, counter-current.
    static const std::array<Device, 3> devices;
    // The command a long press on the button of that tag sends now; empty for another tag.
    static QString commandForTag(int tag);

    QString Hatterkep;

    ui::Label *OkLabel() const { return holdPrompt(); }
    ui::Spinner *Spinner() const { return holdSpinner(); }
    ui::Label *medencetext() const { return _medencetext; }
    ui::Button *Nyakzuhany() const { return _Nyakzuhany; }
    ui::Button *Lamp1() const { return _Lamp1; }
    ui::Button *Ellenaramoltato() const { return _Ellenaramoltato; }

    ui::LongPressRecognizer *LPG1 = nullptr;
    ui::LongPressRecognizer *LPG2 = nullptr;
    ui::LongPressRecognizer *LPG3 = nullptr;
    ui::Image zuhanybe;
    ui::Image zuhanyki;
    ui::Image lampabe;
    ui::Image lampaki;
    ui::Image arambe;
    ui::Image aramki;

    void INIT() override;
    void SET();
    void LPGset(ui::GestureRecognizer *recognizer);
    void Kapu1timer(ui::Timer *timer) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    static QString onOffText(bool on);
    void setButtonsEnabled(bool enabled);

    ui::Label *_medencetext = nullptr;
    ui::Button *_Nyakzuhany = nullptr;
    ui::Button *_Lamp1 = nullptr;
    ui::Button *_Ellenaramoltato = nullptr;
};

} // namespace pages
