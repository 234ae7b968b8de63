#pragma once
/** @brief The settings screen's "Figyelmeztetések" section: when the house is worth a warning, as fields to
 *  edit and check, and the way to the alert log. */

#include "net/AlertSettings.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

Q_MOC_INCLUDE("ui/Button.h")
Q_MOC_INCLUDE("ui/Switch.h")
Q_MOC_INCLUDE("ui/TextField.h")

namespace ui {
class Button;
class Switch;
class TextField;
} // namespace ui

namespace shell {

class AlertFields : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AlertFieldsModel)
    QML_UNCREATABLE("made by the settings screen")
    Q_PROPERTY(ui::TextField *Kapu READ Kapu CONSTANT)
    Q_PROPERTY(ui::Switch *Riaszto READ Riaszto CONSTANT)
    Q_PROPERTY(ui::TextField *Kapcsolat READ Kapcsolat CONSTANT)
    Q_PROPERTY(ui::TextField *Fagy READ Fagy CONSTANT)
    Q_PROPERTY(ui::TextField *Ontozes READ Ontozes CONSTANT)
    Q_PROPERTY(ui::TextField *Medence READ Medence CONSTANT)
    Q_PROPERTY(ui::TextField *CsendKezdete READ CsendKezdete CONSTANT)
    Q_PROPERTY(ui::TextField *CsendVege READ CsendVege CONSTANT)
    Q_PROPERTY(ui::TextField *Hangero READ Hangero CONSTANT)
    Q_PROPERTY(ui::Button *Naplo READ Naplo CONSTANT)

public:
    explicit AlertFields(QObject *parent = nullptr);

    void show(const net::AlertSettings &settings);
    // The fields as settings; none, with what is wrong in words, when a field is unusable.
    std::optional<net::AlertSettings> read(QString *problem) const;
    // Something differs from what was shown.
    bool edited() const;

    ui::TextField *Kapu() const { return m_gate; }
    ui::Switch *Riaszto() const { return m_alarm; }
    ui::TextField *Kapcsolat() const { return m_offline; }
    ui::TextField *Fagy() const { return m_frost; }
    ui::TextField *Ontozes() const { return m_zone; }
    ui::TextField *Medence() const { return m_pool; }
    ui::TextField *CsendKezdete() const { return m_quietStart; }
    ui::TextField *CsendVege() const { return m_quietEnd; }
    ui::TextField *Hangero() const { return m_volume; }
    // Opens the alert log.
    ui::Button *Naplo() const { return m_log; }

private:
    ui::TextField *m_gate;
    ui::Switch *m_alarm;
    ui::TextField *m_offline;
    ui::TextField *m_frost;
    ui::TextField *m_zone;
    ui::TextField *m_pool;
    ui::TextField *m_quietStart;
    ui::TextField *m_quietEnd;
    ui::TextField *m_volume;
    ui::Button *m_log;
    net::AlertSettings m_shown;
};

} // namespace shell
