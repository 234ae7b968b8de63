#pragma once
/** @brief The indoor page ("Kozos"): three room temperatures and the lamp switch on a wheel. */

#include "CommandPage.h"

#include "ui/WheelPicker.h"

#include <QtQml/qqmlregistration.h>

#include <array>

namespace ui {
class Button;
class Label;
} // namespace ui

namespace pages {

class KozosViewController : public pages::CommandPage, public ui::PickerDataSource
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KozosScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_PROPERTY(ui::WheelPicker *Lampak READ Lampak CONSTANT)
    Q_PROPERTY(ui::Button *Lamp1 READ Lamp1 CONSTANT)
    Q_PROPERTY(ui::Label *Halotext READ Halotext CONSTANT)
    Q_PROPERTY(ui::Label *Nappalitext READ Nappalitext CONSTANT)
    Q_PROPERTY(ui::Label *Vendegtext READ Vendegtext CONSTANT)

public:
    // The tag of the lamp button: the one command control of the page.
    static constexpr int lampTag = 1001;
    // The wheel has this many rows and opens in their middle, so it turns far either way.
    static constexpr int lampRows = 1200;
    static constexpr int lampStartRow = 600;
    // The command of each lamp, by the wheel row's remainder (the order of lampNameList).
    static const std::array<QString, 7> lampCommands;

    QString Hatterkep;

    ui::WheelPicker *Lampak() const { return _Lampak; }
    ui::Button *Lamp1() const { return _Lamp1; }
    ui::Label *Oklabel() const { return holdPrompt(); }
    ui::Spinner *Spinner() const { return holdSpinner(); }
    ui::Label *Halotext() const { return _Halotext; }
    ui::Label *Nappalitext() const { return _Nappalitext; }
    ui::Label *Vendegtext() const { return _Vendegtext; }
    ui::LongPressRecognizer *LPG1 = nullptr;

    void INIT() override;
    void SET();
    void LPGset(ui::GestureRecognizer *recognizer);
    void Kapu1timer(ui::Timer *timer) override;

    // The wheel's data source.
    int numberOfComponents(ui::WheelPicker *picker) override;
    int numberOfRows(ui::WheelPicker *picker, int component) override;
    QString titleForRow(ui::WheelPicker *picker, int row, int component) override;

    // The command of the lamp on a wheel row; empty when the row selects no lamp.
    static QString lampCommand(int row);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    ui::WheelPicker *_Lampak = nullptr;
    ui::Button *_Lamp1 = nullptr;
    ui::Label *_Halotext = nullptr;
    ui::Label *_Nappalitext = nullptr;
    ui::Label *_Vendegtext = nullptr;
};

} // namespace pages
