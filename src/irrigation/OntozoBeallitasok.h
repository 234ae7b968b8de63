#pragma once
/** @brief The schedule entry editor ("OntozoBeallitasok"): zone, hour, minute and duration on four wheels. */

#include "SaveConfirmation.h"

#include "ui/Screen.h"
#include "ui/Timer.h"
#include "ui/WheelPicker.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace ui {
class Button;
class Label;
class Spinner;
} // namespace ui

namespace irrigation {

class OntozoBeallitasok : public ui::Screen, public ui::PickerDataSource
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OntozoBeallitasokScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_MOC_INCLUDE("ui/Spinner.h")
    Q_PROPERTY(ui::WheelPicker *OntozoZonak READ OntozoZonak CONSTANT)
    Q_PROPERTY(ui::WheelPicker *OntozoOra READ OntozoOra CONSTANT)
    Q_PROPERTY(ui::WheelPicker *OntozoPerc READ OntozoPerc CONSTANT)
    Q_PROPERTY(ui::WheelPicker *OntozoIdotartam READ OntozoIdotartam CONSTANT)
    Q_PROPERTY(ui::Spinner *OntozoSpiner READ OntozoSpiner CONSTANT)
    Q_PROPERTY(ui::Button *OntozoBeallitasSet READ OntozoBeallitasSet CONSTANT)
    Q_PROPERTY(ui::Label *OntozoMentve READ OntozoMentve CONSTANT)

public:
    // The wheels' tags: the title callback tells them apart by these.
    static constexpr int zoneTag = 0;
    static constexpr int minuteTag = 1;
    static constexpr int hourTag = 2;
    static constexpr int durationTag = 3;
    // About 600 rows to turn in either direction: the wheels are never re-centred.
    static constexpr int wheelRows = 1200;
    // Rows the wheels open on for the value 0 (the lists start at "1") and for zone index 0.
    static constexpr int valueRowOffset = 599;
    static constexpr int zoneRowOffset = 600;

    QString Hatterkep;
    QPointer<ui::Timer> timer;

    ui::WheelPicker *OntozoZonak() const { return _OntozoZonak; }
    ui::WheelPicker *OntozoOra() const { return _OntozoOra; }
    ui::WheelPicker *OntozoPerc() const { return _OntozoPerc; }
    ui::WheelPicker *OntozoIdotartam() const { return _OntozoIdotartam; }
    ui::Spinner *OntozoSpiner() const { return _OntozoSpiner; }
    ui::Button *OntozoBeallitasSet() const { return _OntozoBeallitasSet; }
    // Under the save button: whether the controller took the entry ("Mentve") or why not.
    ui::Label *OntozoMentve() const { return _OntozoMentve; }

    void INIT();
    void OntozoBeallitas();
    void beallitas();
    void SET();
    void updateActivityIndicator(ui::Timer *timer);

    // The wheels' data source.
    int numberOfComponents(ui::WheelPicker *picker) override;
    int numberOfRows(ui::WheelPicker *picker, int component) override;
    QString titleForRow(ui::WheelPicker *picker, int row, int component) override;

    // A wheel turned away from the entry as it opened (or was last saved).
    bool hasUnsavedEdits() const override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    ui::WheelPicker *wheel(int tag);
    std::array<int, 4> wheelRowsNow() const;
    void confirm(const EntryValues &values);
    void saveSettled(SaveConfirmation::Outcome outcome);
    static void writeEntry(core::JsonValue &entry, const QString &zone, const QString &time, const QString &duration);
    void restoreUnsaved();

    ui::WheelPicker *_OntozoZonak = nullptr;
    ui::WheelPicker *_OntozoOra = nullptr;
    ui::WheelPicker *_OntozoPerc = nullptr;
    ui::WheelPicker *_OntozoIdotartam = nullptr;
    ui::Spinner *_OntozoSpiner = nullptr;
    ui::Button *_OntozoBeallitasSet = nullptr;
    ui::Label *_OntozoMentve = nullptr;
    QPointer<SaveConfirmation> confirmation;
    std::array<int, 4> m_savedRows{};
    // The last save sent: the entry it replaced and the values it asked for.
    struct Sent
    {
        ScheduleEntry old;
        EntryValues values;
    };
    Sent m_sent;
};

} // namespace irrigation
