/*
 * Edits the display settings as text fields and a switch, working from a copy of what was last
 * shown. show() stores the copy and fills the fields, read() parses them onto a fresh copy and
 * stops at the first unusable one, and edited() runs read() and compares the result with the
 * stored copy.
 */
#include "DisplayFields.h"

#include "FieldChecks.h"

#include "ui/Switch.h"
#include "ui/TextField.h"

namespace shell {
using net::DisplaySettings;

DisplayFields::DisplayFields(QObject *parent)
    : QObject(parent)
    , m_rest(new ui::Switch(this))
    , m_dimAfter(new ui::TextField(this))
    , m_dimLevel(new ui::TextField(this))
    , m_clockAfter(new ui::TextField(this))
    , m_nightStart(new ui::TextField(this))
    , m_nightEnd(new ui::TextField(this))
    , m_homeAfter(new ui::TextField(this))
    , m_gateCamera(new ui::TextField(this))
{
    for (ui::TextField *seconds : {m_dimAfter, m_clockAfter, m_homeAfter})
        seconds->setPlaceholder(tr("0: soha"));
    m_nightStart->setPlaceholder(tr("ÓÓ:PP, üres: nincs éjszaka"));
    m_nightEnd->setPlaceholder(tr("ÓÓ:PP"));
    m_gateCamera->setPlaceholder(tr("0: nincs"));
}

void DisplayFields::show(const net::DisplaySettings &s, bool restsByDefault)
{
    m_shown = s;
    // Kept for read(), which needs the same default to tell a deliberate choice from an untouched
    // switch.
    m_restsByDefault = restsByDefault;
    m_rest->setOn(s.restsIn(restsByDefault));
    m_dimAfter->setText(QString::number(s.dimAfterSeconds));
    m_dimLevel->setText(QString::number(s.dimLevel));
    m_clockAfter->setText(QString::number(s.clockAfterSeconds));
    m_nightStart->setText(net::clockTimeText(s.nightStart));
    m_nightEnd->setText(net::clockTimeText(s.nightEnd));
    m_homeAfter->setText(QString::number(s.homeAfterSeconds));
    m_gateCamera->setText(QString::number(s.gateCamera));
}

std::optional<net::DisplaySettings> DisplayFields::read(QString *problem) const
{
    // Starting from the shown settings carries over whatever has no field here.
    net::DisplaySettings s = m_shown;
    const QString seconds = tr("0 és %1 közötti egész számú másodperc kell").arg(DisplaySettings::longestWaitSeconds);
    const auto number = [&](ui::TextField *field, int &value, int lowest, int highest, const QString &name,
                            const QString &rule) { return FieldChecks::number(field, value, lowest, highest, name, rule, problem); };
    const auto clock = [&](ui::TextField *field, std::optional<QTime> &value, const QString &name) {
        return FieldChecks::clockTime(field, value, name, problem);
    };
    // The && chain ends at the first failure, so the problem names that field and later ones are
    // not looked at. With 150 as the dimmed brightness, the range 0 to 100 refuses it and the
    // clock wait is never parsed. The half-filled copy is then discarded.
    const bool usable =
        number(m_dimAfter, s.dimAfterSeconds, 0, DisplaySettings::longestWaitSeconds, tr("Elsötétítés"), seconds)
        && number(m_dimLevel, s.dimLevel, 0, 100, tr("Fényerő elsötétítve"), tr("0 és 100 közötti egész szám kell"))
        && number(m_clockAfter, s.clockAfterSeconds, 0, DisplaySettings::longestWaitSeconds, tr("Óra a képernyőn"), seconds)
        && number(m_homeAfter, s.homeAfterSeconds, 0, DisplaySettings::longestWaitSeconds, tr("Vissza a főoldalra"), seconds)
        && number(m_gateCamera, s.gateCamera, 0, 4, tr("A kaput néző kamera"), tr("0 (nincs) vagy 1–4 kell"))
        && clock(m_nightStart, s.nightStart, tr("Éjszaka kezdete")) && clock(m_nightEnd, s.nightEnd, tr("Éjszaka vége"));
    if (!usable)
        return std::nullopt;
    // Each time alone may be empty, so a start of 22:00 with no end passes the chain above and is
    // caught only here.
    if (s.nightStart.has_value() != s.nightEnd.has_value()) {
        *problem = tr("Az éjszakának kezdete és vége is kell, vagy egyik sem.");
        return std::nullopt;
    }
    // Written only once it says something the default would not.
    if (m_shown.panelMode || m_rest->isOn() != m_restsByDefault)
        s.panelMode = m_rest->isOn();
    // If the file named no mode and the default is on, a switch left on returns the mode still
    // unset; switched off, it returns false.
    return s;
}

bool DisplayFields::edited() const
{
    // An unusable field counts as an edit, and its problem text is dropped because nobody asked
    // for it here.
    QString ignored;
    const std::optional<net::DisplaySettings> now = read(&ignored);
    return !now || *now != m_shown;
}

} // namespace shell
