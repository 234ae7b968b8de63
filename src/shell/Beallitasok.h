#pragma once
/** @brief The settings screen ("Beallitasok"): the four settings and the cameras' names, a try of the link,
 *  saving that takes effect at once. */

#include "AlertFields.h"
#include "CodeFields.h"
#include "DisplayFields.h"

#include "net/Settings.h"
#include "net/SettingsProbe.h"
#include "ui/Pointers.h"
#include "ui/Screen.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace ui {
class Button;
class Label;
class Spinner;
class Switch;
class TextField;
} // namespace ui

namespace shell {

class Beallitasok : public ui::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BeallitasokScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_MOC_INCLUDE("ui/Spinner.h")
    Q_MOC_INCLUDE("ui/Switch.h")
    Q_MOC_INCLUDE("ui/TextField.h")
    Q_PROPERTY(ui::Label *Cim READ Cim CONSTANT)
    Q_PROPERTY(ui::Label *Bevezeto READ Bevezeto CONSTANT)
    Q_PROPERTY(ui::TextField *Kiszolgalo READ Kiszolgalo CONSTANT)
    Q_PROPERTY(ui::TextField *Azonosito READ Azonosito CONSTANT)
    Q_PROPERTY(ui::TextField *HelyiCim READ HelyiCim CONSTANT)
    Q_PROPERTY(ui::Label *HasznaltCim READ HasznaltCim CONSTANT)
    Q_PROPERTY(ui::TextField *Felhasznalo READ Felhasznalo CONSTANT)
    Q_PROPERTY(ui::TextField *Jelszo READ Jelszo CONSTANT)
    Q_PROPERTY(ui::Button *JelszoMutat READ JelszoMutat CONSTANT)
    // A camera that asks for the password in the clear (basic authentication) is given it.
    Q_PROPERTY(ui::Switch *NyiltJelszo READ NyiltJelszo CONSTANT)
    Q_PROPERTY(ui::Button *Proba READ Proba CONSTANT)
    Q_PROPERTY(ui::Button *Mentes READ Mentes CONSTANT)
    Q_PROPERTY(ui::Button *Bezaras READ Bezaras CONSTANT)
    Q_PROPERTY(ui::Label *Allapot READ Allapot CONSTANT)
    Q_PROPERTY(ui::Spinner *Spinner READ Spinner CONSTANT)
    // The cameras' names, 1 to 4 (ui::TextField each); empty: "Kamera 1"...
    Q_PROPERTY(QQmlListProperty<ui::TextField> cameraNameFields READ cameraNameFieldList CONSTANT)
    // How the panel rests ("Kijelző").
    Q_PROPERTY(shell::DisplayFields *Kijelzo READ Kijelzo CONSTANT)
    // When the house is worth a warning ("Figyelmeztetések").
    Q_PROPERTY(shell::AlertFields *Figyelmeztetesek READ Figyelmeztetesek CONSTANT)
    // The code that guards commands ("Kód").
    Q_PROPERTY(shell::CodeFields *Kod READ Kod CONSTANT)

public:
    // The identifier it is registered and opened by.
    static inline const QString screenIdentifier = QStringLiteral("Beallitasok");

    ui::Label *Cim() const { return _Cim; }
    ui::Label *Bevezeto() const { return _Bevezeto; }
    ui::TextField *Kiszolgalo() const { return _Kiszolgalo; }
    ui::TextField *Azonosito() const { return _Azonosito; }
    // The controller's address inside the house, and which address the program uses now.
    ui::TextField *HelyiCim() const { return _HelyiCim; }
    ui::Label *HasznaltCim() const { return _HasznaltCim; }
    ui::TextField *Felhasznalo() const { return _Felhasznalo; }
    ui::TextField *Jelszo() const { return _Jelszo; }
    ui::Button *JelszoMutat() const { return _JelszoMutat; }
    ui::Switch *NyiltJelszo() const { return _NyiltJelszo; }
    ui::Button *Proba() const { return _Proba; }
    ui::Button *Mentes() const { return _Mentes; }
    ui::Button *Bezaras() const { return _Bezaras; }
    ui::Label *Allapot() const { return _Allapot; }
    ui::Spinner *Spinner() const { return _Spinner; }
    QQmlListProperty<ui::TextField> cameraNameFieldList() { return ui::qmlList<&Beallitasok::cameraNameFields_>(this); }
    DisplayFields *Kijelzo() const { return m_display; }
    AlertFields *Figyelmeztetesek() const { return m_alerts; }
    CodeFields *Kod() const { return m_code; }

    // Whether rest states run where the settings file does not say (in full screen): the section shows so.
    static inline bool restsByDefault = false;

    // A field differs from the settings in use.
    bool hasUnsavedEdits() const override;

    // First start: a welcome above the fields.
    void setFirstRun(bool firstRun);

    // Actions of the buttons.
    void JelszoMutatAction();
    void ProbaAction();
    void MentesAction();
    void BezarasAction();

    // The settings file saving writes to (the one the program read).
    QString settingsFile = net::Settings::path();

signals:
    // The settings were saved and are in use.
    void saved();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // The fields as settings, or none after the problem has been shown.
    std::optional<net::Settings> fieldSettings();
    void showProbeResult(const net::SettingsProbe::Result &result);
    QString probeText(const net::SettingsProbe::Result &result) const;
    QStringList testedFields() const;
    QStringList cameraNames() const;
    bool confirmedByRepeat(ui::Button *button, const QString &question, const QString &goAhead);
    void takeQuestionBack();
    void showAddressInUse();
    bool write(const net::Settings &settings, bool passwordInFile);
    void savedAndInUse(const net::Settings &settings, bool passwordInKeyring);
    void savedWithoutKeyring(const net::Settings &settings);
    QString saveFailure(const core::WriteError &error) const;
    void say(const QString &text, const QColor &color);
    void setBusy(bool busy);

    ui::Label *_Cim = nullptr;
    ui::Label *_Bevezeto = nullptr;
    ui::TextField *_Kiszolgalo = nullptr;
    ui::TextField *_Azonosito = nullptr;
    ui::TextField *_HelyiCim = nullptr;
    ui::Label *_HasznaltCim = nullptr;
    ui::TextField *_Felhasznalo = nullptr;
    ui::TextField *_Jelszo = nullptr;
    ui::Button *_JelszoMutat = nullptr;
    ui::Switch *_NyiltJelszo = nullptr;
    ui::Button *_Proba = nullptr;
    ui::Button *_Mentes = nullptr;
    ui::Button *_Bezaras = nullptr;
    ui::Label *_Allapot = nullptr;
    ui::Spinner *_Spinner = nullptr;
    std::array<ui::TextField *, 4> cameraNameFields_{};
    DisplayFields *m_display = nullptr;
    AlertFields *m_alerts = nullptr;
    CodeFields *m_code = nullptr;
    net::SettingsProbe *m_probe = nullptr;
    QString m_probedInstallation;
    QStringList m_probedFields;
    // The fields of the last connection test, when it failed (empty otherwise).
    QStringList m_failedProbe;
    // The button asking its question now, its own title, and the fields it was asked about.
    QPointer<ui::Button> m_asking;
    QString m_askingTitle;
    QStringList m_askedFields;
};

// Puts saved settings to use at once: the next poll looks the home address up again with them.
void applySettings(const net::Settings &settings);

} // namespace shell
