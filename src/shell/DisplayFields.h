#pragma once
/** @brief The settings screen's "Kijelző" section: how the panel rests, as fields to edit and check. */

#include "net/DisplaySettings.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

Q_MOC_INCLUDE("ui/Switch.h")
Q_MOC_INCLUDE("ui/TextField.h")

namespace ui {
class Switch;
class TextField;
} // namespace ui

namespace shell {

class DisplayFields : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DisplayFieldsModel)
    QML_UNCREATABLE("made by the settings screen")
    Q_PROPERTY(ui::Switch *Pihenes READ Pihenes CONSTANT)
    Q_PROPERTY(ui::TextField *Elsotetites READ Elsotetites CONSTANT)
    Q_PROPERTY(ui::TextField *Fenyero READ Fenyero CONSTANT)
    Q_PROPERTY(ui::TextField *Ora READ Ora CONSTANT)
    Q_PROPERTY(ui::TextField *EjszakaKezdete READ EjszakaKezdete CONSTANT)
    Q_PROPERTY(ui::TextField *EjszakaVege READ EjszakaVege CONSTANT)
    Q_PROPERTY(ui::TextField *Fooldal READ Fooldal CONSTANT)
    Q_PROPERTY(ui::TextField *KapuKamera READ KapuKamera CONSTANT)

public:
    explicit DisplayFields(QObject *parent = nullptr);

    // Fills the fields; `restsByDefault`: whether rest states run when the file does not say (full screen).
    void show(const net::DisplaySettings &settings, bool restsByDefault);
    // The fields as settings; none, with what is wrong in words, when a field is unusable.
    std::optional<net::DisplaySettings> read(QString *problem) const;
    // Something differs from what was shown.
    bool edited() const;

    // Rest states on or off (a wall panel, or a desktop window that leaves power to the desktop).
    ui::Switch *Pihenes() const { return m_rest; }
    ui::TextField *Elsotetites() const { return m_dimAfter; }
    ui::TextField *Fenyero() const { return m_dimLevel; }
    ui::TextField *Ora() const { return m_clockAfter; }
    ui::TextField *EjszakaKezdete() const { return m_nightStart; }
    ui::TextField *EjszakaVege() const { return m_nightEnd; }
    ui::TextField *Fooldal() const { return m_homeAfter; }
    ui::TextField *KapuKamera() const { return m_gateCamera; }

private:
    ui::Switch *m_rest;
    ui::TextField *m_dimAfter;
    ui::TextField *m_dimLevel;
    ui::TextField *m_clockAfter;
    ui::TextField *m_nightStart;
    ui::TextField *m_nightEnd;
    ui::TextField *m_homeAfter;
    ui::TextField *m_gateCamera;
    net::DisplaySettings m_shown;
    bool m_restsByDefault = false;
};

} // namespace shell
