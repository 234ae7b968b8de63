/*
 * The settings screen: it fills its fields from net::Settings::shared(), tests them against the
 * servers they name and saves them. Both the test and the save read the form through
 * fieldSettings(), which says what is wrong and returns nothing when a value does not do. A failed
 * test leaves its fields in m_failedProbe, and a save with the same fields then asks before going
 * on; closing with unsaved edits asks through the same confirmedByRepeat(). A save writes the
 * file, then the keyring where there is one, and only then does applySettings() hand the values to
 * the running panel, alerts and guard.
 */
#include "Beallitasok.h"

#include "AlertSetup.h"
#include "GuardSetup.h"
#include "Log.h"
#include "PanelSetup.h"

#include "camera/LoginCheck.h"
#include "camera/screens/Kamerak.h"
#include "core/AppState.h"
#include "net/JsonHttp.h"
#include "net/Keyring.h"
#include "net/RtspLogin.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Spinner.h"
#include "ui/Switch.h"
#include "ui/TextField.h"

namespace shell {

// Outcome texts stand out on the dark background (contrast above 4.5:1).
static const QColor &goodNews = ui::palette::successText;
static const QColor &badNews = ui::palette::dangerText;

void Beallitasok::loadView()
{
    _Cim = new ui::Label(this);
    _Cim->setText(tr("Beállítások"));
    _Bevezeto = new ui::Label(this);
    _Bevezeto->setHidden(true);
    _Bevezeto->setText(tr("Üdvözöljük! A ház eléréséhez adja meg a címtár-kiszolgálót, a telepítés azonosítóját "
                          "és a kamerák belépési adatait, próbálja ki, majd mentse."));
    _Kiszolgalo = new ui::TextField(this);
    _Kiszolgalo->setPlaceholder(tr("gépnév vagy cím, például otthon.example:8670"));
    _Azonosito = new ui::TextField(this);
    _Azonosito->setPlaceholder(tr("a telepítés azonosítója"));
    _HelyiCim = new ui::TextField(this);
    _HelyiCim->setPlaceholder(tr("például 192.168.1.20"));
    _HasznaltCim = new ui::Label(this);
    _Felhasznalo = new ui::TextField(this);
    _Jelszo = new ui::TextField(this);
    _Jelszo->setSecureTextEntry(true);
    _JelszoMutat = ui::formButton(this, tr("Mutat"));
    _NyiltJelszo = new ui::Switch(this);
    _Proba = ui::formButton(this, tr("Kipróbálom"));
    _Mentes = ui::formButton(this, tr("Mentés"), ui::palette::actionSurface);
    _Bezaras = ui::formButton(this, tr("Bezárás"));
    _Allapot = new ui::Label(this);
    _Spinner = new ui::Spinner(this);
    // k counts as the placeholder does, from 1: k = 1 fills cameraNameFields_[0] and shows "Kamera
    // 1".
    for (int k = 1; k <= int(cameraNameFields_.size()); ++k) {
        cameraNameFields_[std::size_t(k - 1)] = new ui::TextField(this);
        cameraNameFields_[std::size_t(k - 1)]->setPlaceholder(tr("Kamera %1").arg(k));
    }
    m_display = new DisplayFields(this);
    m_alerts = new AlertFields(this);
    m_code = new CodeFields(this);
}

void Beallitasok::viewDidLoad()
{
    const net::Settings &s = net::Settings::shared();
    _Kiszolgalo->setText(s.directoryHost);
    _Azonosito->setText(s.installationId);
    _HelyiCim->setText(s.localAddress);
    showAddressInUse();
    // The address can be found or change while the screen is open, so the line is worked out again
    // after an answer or a failure.
    connect(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::answered, this, &Beallitasok::showAddressInUse);
    connect(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::failed, this, &Beallitasok::showAddressInUse);
    _Felhasznalo->setText(s.cameraUserName);
    _Jelszo->setText(s.cameraPassword);
    _NyiltJelszo->setOn(s.cameraAllowBasic);
    for (std::size_t i = 0; i < cameraNameFields_.size(); ++i)
        cameraNameFields_[i]->setText(s.cameraNames[i]);
    m_display->show(s.display, restsByDefault);
    m_alerts->show(s.alerts);
    m_code->show(s);
    connect(m_alerts->Naplo(), &ui::Button::tapped, this, [] {
        if (AlertSetup *alerts = AlertSetup::running())
            alerts->openLog();
    });
    connect(_JelszoMutat, &ui::Button::tapped, this, &Beallitasok::JelszoMutatAction);
    connect(_Proba, &ui::Button::tapped, this, &Beallitasok::ProbaAction);
    connect(_Mentes, &ui::Button::tapped, this, &Beallitasok::MentesAction);
    connect(_Bezaras, &ui::Button::tapped, this, &Beallitasok::BezarasAction);
    // findChildren() searches the whole tree below the screen, so a text field added anywhere in
    // it gets Enter as save without a line here, provided it exists by now.
    for (ui::TextField *field : findChildren<ui::TextField *>())
        connect(field, &ui::TextField::submitted, this, &Beallitasok::MentesAction);
    m_probe = new net::SettingsProbe(this);
    connect(m_probe, &net::SettingsProbe::finished, this, &Beallitasok::showProbeResult);
}

// Compares the host with its blanks trimmed, as fieldSettings() reads it, and the password as
// typed: " otthon.example:8670 " over a stored "otthon.example:8670" is no edit, while a blank
// after the password is one. Before the view is loaded there are no fields to compare.
bool Beallitasok::hasUnsavedEdits() const
{
    if (!isViewLoaded())
        return false;
    const net::Settings &s = net::Settings::shared();
    bool names = false;
    for (std::size_t i = 0; i < cameraNameFields_.size(); ++i)
        names = names || cameraNameFields_[i]->text().trimmed() != s.cameraNames[i];
    return names || _Kiszolgalo->text().trimmed() != s.directoryHost || _Azonosito->text().trimmed() != s.installationId
           || _HelyiCim->text().trimmed() != s.localAddress || _Felhasznalo->text() != s.cameraUserName || _Jelszo->text() != s.cameraPassword
           || _NyiltJelszo->isOn() != s.cameraAllowBasic || m_display->edited()
           || m_alerts->edited() || m_code->edited();
}

void Beallitasok::setFirstRun(bool firstRun)
{
    loadViewIfNeeded();
    _Bevezeto->setHidden(!firstRun);
}

// Which address the program reaches the house at now, and where it came from.
void Beallitasok::showAddressInUse()
{
    // The order decides: without an address or a source nothing else is looked at, and an earlier
    // address is mentioned only for one the directory gave. applySettings() empties the address
    // and its source, so the first text comes back if the next answer or failure finds them still
    // empty.
    const core::AppState &state = core::AppState::shared();
    using Source = core::AppState::AddressSource;
    if (state.baseUrl.isEmpty() || state.addressSource == Source::None)
        _HasznaltCim->setText(tr("Használt cím: még nincs (a ház keresése folyik)"));
    else if (state.addressSource == Source::Local)
        _HasznaltCim->setText(tr("Használt cím: %1, a házon belüli cím").arg(state.homeAddress));
    else if (state.addressChangedFrom.isEmpty())
        _HasznaltCim->setText(tr("Használt cím: %1, a címtár megadta").arg(state.homeAddress));
    else
        _HasznaltCim->setText(tr("Használt cím: %1, a címtár megadta. Ez új cím: korábban %2 volt. Ha nem tud "
                                 "róla, hogy a ház címe megváltozott, ellenőrizze a címtár-kiszolgálót.")
                                  .arg(state.homeAddress, state.addressChangedFrom));
}

void Beallitasok::JelszoMutatAction()
{
    // This is the state to go to, not the present one: a hidden password gives hide = false, is
    // shown, and the button then offers "Elrejt".
    const bool hide = !_Jelszo->isSecureTextEntry();
    _Jelszo->setSecureTextEntry(hide);
    _JelszoMutat->setTitle(hide ? tr("Mutat") : tr("Elrejt"));
}

std::optional<net::Settings> Beallitasok::fieldSettings()
{
    // Starts from defaults, not from the settings in use: a member of net::Settings that gets no
    // line here would be saved with its default value.
    net::Settings s;
    // Blanks around a host name or an identifier are never meant; a password is taken as typed.
    s.directoryHost = _Kiszolgalo->text().trimmed();
    s.installationId = _Azonosito->text().trimmed();
    s.localAddress = _HelyiCim->text().trimmed();
    s.cameraUserName = _Felhasznalo->text();
    s.cameraPassword = _Jelszo->text();
    s.cameraAllowBasic = _NyiltJelszo->isOn();
    for (std::size_t i = 0; i < cameraNameFields_.size(); ++i)
        s.cameraNames[i] = cameraNameFields_[i]->text().trimmed();
    const QStringList missing = s.missing();
    QString sectionProblem;
    // Each section is read only if the one before it was fine, so sectionProblem holds the words
    // of the first that failed. The code comes last and waits for the missing list to be empty as
    // well.
    const std::optional<net::DisplaySettings> display = m_display->read(&sectionProblem);
    const std::optional<net::AlertSettings> alerts = display ? m_alerts->read(&sectionProblem) : std::nullopt;
    const std::optional<CodeFields::Code> code = missing.isEmpty() && alerts ? m_code->read(&sectionProblem) : std::nullopt;
    // A missing connection value takes precedence: a section's problem is said only when the list
    // is empty. Past this check an empty list means that display, alerts and code all hold a
    // value, which the dereferences below rely on.
    if (missing.isEmpty() && !(display && alerts && code)) {
        say(sectionProblem, badNews);
        return std::nullopt;
    }
    if (missing.isEmpty()) {
        s.display = *display;
        s.alerts = *alerts;
        s.commandPin = code->commandPin;
        s.pinFor = code->pinFor;
        return s;
    }
    // One problem at a time: with host and password both lacking, the person reads about whichever
    // missing() lists first. A key without a branch of its own ends in the password's text.
    const QString &first = missing.first();
    if (first == net::Settings::directoryHostKey)
        say(tr("A címtár-kiszolgáló címe nem jó: gépnév vagy IP-cím kell, utána kettősponttal a port is "
               "állhat (például otthon.example:8670)."), badNews);
    else if (first == net::Settings::installationIdKey)
        say(tr("Adja meg a telepítés azonosítóját."), badNews);
    else if (first == net::Settings::localAddressKey)
        say(tr("A vezérlő házon belüli címe nem jó: gépnév vagy IP-cím kell, port nélkül (például 192.168.1.20)."),
            badNews);
    else if (first == net::Settings::cameraUserNameKey)
        say(tr("Adja meg a kamerák felhasználónevét."), badNews);
    else
        say(tr("Adja meg a kamerák jelszavát."), badNews);
    return std::nullopt;
}

void Beallitasok::ProbaAction()
{
    takeQuestionBack();
    const std::optional<net::Settings> s = fieldSettings();
    if (!s || m_probe->isRunning())
        return;
    // Kept as they are at the start: the fields can still be edited while the test runs, and its
    // result belongs to what was sent.
    m_probedInstallation = s->installationId;
    m_probedFields = testedFields();
    setBusy(true);
    say(tr("Próba folyamatban…"), {});
    m_probe->start(*s);
}

void Beallitasok::showProbeResult(const net::SettingsProbe::Result &r)
{
    setBusy(false);
    const bool success = r.outcome == net::SettingsProbe::Outcome::Success;
    m_failedProbe = success ? QStringList() : m_probedFields;
    say(probeText(r), success ? goodNews : badNews);
}

QString Beallitasok::probeText(const net::SettingsProbe::Result &r) const
{
    using Outcome = net::SettingsProbe::Outcome;
    using Peer = net::SettingsProbe::Peer;
    const QString peer = (r.peer == Peer::Directory    ? tr("A címtár-kiszolgáló (%1)")
                          : r.peer == Peer::Controller ? tr("A ház vezérlője (%1)")
                                                       : tr("Az 1. kamera (%1)"))
                             .arg(r.host);
    // Whole seconds, the rest cut off: 8500 ms would read as 8. The camera is asked over RTSP and
    // has a limit of its own.
    const int limitSeconds = (r.peer == Peer::Camera ? net::RtspLogin::timeoutMs : net::JsonHttp::timeoutMs) / 1000;
    switch (r.outcome) {
    case Outcome::Success:
        // Cuts the port off: "otthon.example:8670" has its last colon at 14, and left(14) is
        // "otthon.example". Without a colon lastIndexOf() gives -1 and left() keeps the whole
        // text.
        return tr("Sikerült: a címtár megadta a ház címét (%1), a vezérlő elküldte az állapotát, és az 1. kamera "
                  "elfogadta a belépést.")
            .arg(r.host.left(r.host.lastIndexOf(u':')));
    case Outcome::WrongLogin:
        return tr("%1 nem fogadta el a felhasználónevet vagy a jelszót.").arg(peer);
    case Outcome::BasicRefused:
        return tr("%1 nyíltan kéri a jelszót (Basic), ezért a program nem küldte el. Ha a kamera mást nem tud, "
                  "kapcsolja be a jelszó alatt a nyílt jelszóküldést.")
            .arg(peer);
    case Outcome::NoStream:
        return tr("%1 válaszolt, de nincs képe ott, ahol a program keresi.").arg(peer);
    case Outcome::HostNotFound:
        return tr("Nincs ilyen nevű gép: %1.").arg(r.host);
    case Outcome::Refused:
        return tr("%1 elutasította a kapcsolatot: ott nem fut a szolgáltatás, vagy rossz a port.").arg(peer);
    case Outcome::TimedOut:
        return tr("%1 nem válaszolt %2 másodpercen belül.").arg(peer).arg(limitSeconds);
    case Outcome::OtherFailure:
        return tr("%1 nem érhető el (%2).").arg(peer, r.detail);
    case Outcome::UnknownInstallation:
        return tr("A címtár nem ismer „%1” azonosítójú telepítést.").arg(m_probedInstallation);
    case Outcome::TooLarge:
        return tr("%1 túl hosszú választ küldött.").arg(peer);
    case Outcome::Broken:
        return tr("%1 csonka vagy hibás választ küldött.").arg(peer);
    case Outcome::RedirectLoop:
        return tr("%1 körbe-körbe továbbirányítja a kérést.").arg(peer);
    case Outcome::BadAddress:
        return tr("%1 a ház címe helyett használhatatlan szöveget adott.").arg(peer);
    // These two share the ending, whose words depend only on who answered. There is no default
    // branch, which lets a compiler with switch warnings on point out an outcome added later.
    case Outcome::NotJson:
    case Outcome::NotStatusDocument:
        break;
    }
    return r.peer == Peer::Directory ? tr("%1 nem címtárként válaszolt.").arg(peer)
                                     : tr("%1 nem állapotjelentést küldött.").arg(peer);
}

// The fields a connection test tries, as typed.
QStringList Beallitasok::testedFields() const
{
    // Lists made here are compared whole with earlier ones. Host and identifier are trimmed as for
    // saving, so a stray blank does not pass for a change.
    return {_Kiszolgalo->text().trimmed(), _Azonosito->text().trimmed(), _Felhasznalo->text(), _Jelszo->text()};
}

// A question asked in place: the button's title says what a second tap does, the outcome line asks.
// A second tap of the same button, with the fields unchanged since the first, goes ahead.
bool Beallitasok::confirmedByRepeat(ui::Button *button, const QString &question, const QString &goAhead)
{
    // The camera names join in as typed, so that editing one between two taps, even by a blank,
    // makes the question come again.
    const QStringList fields = testedFields() + cameraNames();
    const bool repeat = m_asking == button && m_askedFields == fields;
    // Comes after repeat is worked out, since it clears m_asking, and before the title is stored
    // below. If a field changed after the first tap on "Bezárás", the title is back to that when
    // it is read; otherwise "Bezárás mentés nélkül" would be kept as the one to restore.
    takeQuestionBack();
    if (repeat)
        return true;
    m_asking = button;
    m_askedFields = fields;
    m_askingTitle = button->title();
    button->setTitle(goAhead);
    say(question, badNews);
    return false;
}

// Does nothing without a pending question. Only the title goes back; the question in the outcome
// line stays until the next say().
void Beallitasok::takeQuestionBack()
{
    if (m_asking)
        m_asking->setTitle(m_askingTitle);
    m_asking = nullptr;
}

QStringList Beallitasok::cameraNames() const
{
    QStringList names;
    for (const ui::TextField *f : cameraNameFields_)
        names << f->text();
    return names;
}

void Beallitasok::MentesAction()
{
    // Asks only for the very fields that failed: after a failed test a corrected password makes
    // the lists differ and the save goes straight on. A first tap returns here with the question
    // shown, a second gets past.
    if (!m_failedProbe.isEmpty() && m_failedProbe == testedFields()
        && !confirmedByRepeat(_Mentes, tr("A próba nem sikerült ezekkel az adatokkal. Mentse mégis?"), tr("Mentés mégis")))
        return;
    takeQuestionBack();
    const std::optional<net::Settings> s = fieldSettings();
    if (!s)
        return;
    setBusy(true);
    say(tr("Mentés…"), {});
    // The file first, so that a save that fails changes nothing, the keyring included. The password goes
    // to the keyring when the desktop has one (the file then has no line for it); the file keeps it
    // otherwise, or when the keyring does not take it.
    const bool keyring = net::Keyring::sessionHasOne();
    if (!write(*s, !keyring))
        return;
    if (!keyring)
        return savedAndInUse(*s, false);
    // The answer may come when s is gone, so the lambda keeps its own copy. The file was written
    // without the password; if the keyring does not take it, a second write puts it in.
    net::Keyring::writePassword(settingsFile, s->cameraPassword, this, [this, settings = *s](bool inKeyring) {
        if (inKeyring)
            savedAndInUse(settings, true);
        else if (write(settings, true))
            savedWithoutKeyring(settings);
    });
}

// Writes the settings file; false, with the reason said, when it cannot be written (the old one stays).
bool Beallitasok::write(const net::Settings &settings, bool passwordInFile)
{
    core::WriteError error;
    if (net::Settings::save(settings, settingsFile, passwordInFile, &error))
        return true;
    // Only a failure ends the busy state here; after a success the keyring may still have to
    // answer, and savedAndInUse() or savedWithoutKeyring() ends it.
    setBusy(false);
    qCWarning(lcShell).noquote() << "settings cannot be saved to" << settingsFile << ":" << error.detail;
    say(saveFailure(error), badNews);
    return false;
}

void Beallitasok::savedAndInUse(const net::Settings &settings, bool passwordInKeyring)
{
    setBusy(false);
    qCInfo(lcShell).noquote() << "settings saved to" << settingsFile
                              << (passwordInKeyring ? "(camera password in the keyring)" : "");
    // Comes before saved() is emitted, so that whoever listens finds the new values in
    // net::Settings::shared().
    applySettings(settings);
    say(tr("Mentve."), goodNews);
    emit saved();
    dismiss();
}

// The keyring did not take the password (or did not answer): the file keeps it, owner-only, and the
// screen stays to say so.
void Beallitasok::savedWithoutKeyring(const net::Settings &settings)
{
    setBusy(false);
    qCInfo(lcShell).noquote() << "settings saved to" << settingsFile << "(camera password in the file: the keyring did not take it)";
    applySettings(settings);
    say(tr("Mentve. A kulcstartó nem vette át a kamerák jelszavát: a beállítások fájljában maradt, amelyet csak "
           "Ön olvashat."),
        goodNews);
    // Emitted here without a dismiss(), so a listener cannot take the signal to mean that the
    // screen has closed.
    emit saved();
}

// Why the save failed, in words the person can act on; the old settings are still in force.
QString Beallitasok::saveFailure(const core::WriteError &error) const
{
    switch (error.problem) {
    case core::WriteProblem::DiskFull:
        return tr("Nincs mentve: megtelt a lemez. A korábbi beállítások maradtak érvényben.");
    case core::WriteProblem::ReadOnly:
        return tr("Nincs mentve: a lemez csak olvasható. A korábbi beállítások maradtak érvényben.");
    case core::WriteProblem::NoPermission:
        return tr("Nincs mentve: nincs írási jog ide: %1. A korábbi beállítások maradtak érvényben.").arg(settingsFile);
    case core::WriteProblem::None:
    case core::WriteProblem::Other:
        break;
    }
    return tr("A beállítások nem menthetők ide: %1 (%2).").arg(settingsFile, error.detail);
}

void Beallitasok::BezarasAction()
{
    if (hasUnsavedEdits()
        && !confirmedByRepeat(_Bezaras, tr("A módosítások nincsenek mentve. Bezárja mentés nélkül?"),
                              tr("Bezárás mentés nélkül")))
        return;
    takeQuestionBack();
    dismiss();
}

void Beallitasok::say(const QString &text, const QColor &color)
{
    _Allapot->setText(text);
    _Allapot->setTextColor(color);
}

void Beallitasok::setBusy(bool busy)
{
    // The "Bezárás" button stays enabled, so a slow server or keyring does not keep the person on
    // the screen.
    _Proba->setEnabled(!busy);
    _Mentes->setEnabled(!busy);
    if (busy)
        _Spinner->startAnimating();
    else
        _Spinner->stopAnimating();
}

void applySettings(const net::Settings &settings)
{
    // Assigned before the running parts are told, so that one reading net::Settings::shared() in
    // its apply() sees the new values.
    net::Settings::shared() = settings;
    camera::Kamerak::setCameraNames(settings.cameraNames);
    camera::allowBasicLogin(settings.cameraAllowBasic);
    if (PanelSetup *panel = PanelSetup::running())
        panel->apply(settings.display);
    if (AlertSetup *alerts = AlertSetup::running())
        alerts->apply(settings.alerts);
    if (GuardSetup *guard = GuardSetup::running())
        guard->apply(settings);
    core::AppState &state = core::AppState::shared();
    // The address was found with the old settings and is dropped. With controllerOnline false and
    // no valid offlineSince, AlertSetup::evaluate() only ticks its board, so a save does not by
    // itself read as a silent house.
    state.baseUrl.clear();
    state.homeAddress.clear();
    state.addressSource = core::AppState::AddressSource::None;
    state.controllerOnline = false;
}

} // namespace shell
