#pragma once
/** @brief The settings screen's "Kód" section: the code that guards the alarm, the gate and the settings,
 *  set, changed (the present code first) or removed, and what it guards. */

#include "net/Settings.h"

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

class CodeFields : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CodeFieldsModel)
    QML_UNCREATABLE("made by the settings screen")
    Q_PROPERTY(bool codeSet READ codeSet NOTIFY shown)
    Q_PROPERTY(ui::TextField *Jelenlegi READ Jelenlegi CONSTANT)
    Q_PROPERTY(ui::TextField *Uj READ Uj CONSTANT)
    Q_PROPERTY(ui::TextField *Ismet READ Ismet CONSTANT)
    Q_PROPERTY(ui::Switch *Torles READ Torles CONSTANT)
    Q_PROPERTY(ui::Switch *Riaszto READ Riaszto CONSTANT)
    Q_PROPERTY(ui::Switch *Kapu READ Kapu CONSTANT)
    Q_PROPERTY(ui::Switch *Beallitasok READ Beallitasok CONSTANT)

public:
    struct Code
    {
        QString commandPin;
        std::optional<QStringList> pinFor;
    };

    explicit CodeFields(QObject *parent = nullptr);

    void show(const net::Settings &settings);
    // The code and what it guards as the fields say; a new code is hashed here (slow: about a tenth of a
    // second), the present one checked first. None, with what is wrong in words, when they do not agree.
    std::optional<Code> read(QString *problem) const;
    // A field differs from what was shown (nothing slow).
    bool edited() const;

    bool codeSet() const { return !m_shown.commandPin.isEmpty(); }
    ui::TextField *Jelenlegi() const { return m_current; }
    ui::TextField *Uj() const { return m_new; }
    ui::TextField *Ismet() const { return m_repeat; }
    ui::Switch *Torles() const { return m_remove; }
    ui::Switch *Riaszto() const { return m_alarm; }
    ui::Switch *Kapu() const { return m_gate; }
    ui::Switch *Beallitasok() const { return m_settings; }

signals:
    void shown();

private:
    QStringList guarded() const;

    ui::TextField *m_current;
    ui::TextField *m_new;
    ui::TextField *m_repeat;
    ui::Switch *m_remove;
    ui::Switch *m_alarm;
    ui::Switch *m_gate;
    ui::Switch *m_settings;
    Code m_shown;
};

} // namespace shell
