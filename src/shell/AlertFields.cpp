/*
 * Shows the alert settings as form fields and turns the fields back into settings. show() fills
 * the fields and keeps the settings in m_shown, the baseline for the other two methods. read()
 * starts from a copy of it, checks field after field and gives either complete settings or one
 * problem in words. edited() runs the same reading and compares the result with the baseline, so
 * after saving, show() has to be called with the new settings for the form to count as unedited.
 */
#include "AlertFields.h"

#include "FieldChecks.h"

#include "net/DisplaySettings.h"
#include "ui/Button.h"
#include "ui/Switch.h"
#include "ui/TextField.h"

#include <QLocale>

namespace shell {
using net::AlertSettings;

AlertFields::AlertFields(QObject *parent)
    : QObject(parent)
    , m_gate(new ui::TextField(this))
    , m_alarm(new ui::Switch(this))
    , m_offline(new ui::TextField(this))
    , m_frost(new ui::TextField(this))
    , m_zone(new ui::TextField(this))
    , m_pool(new ui::TextField(this))
    , m_quietStart(new ui::TextField(this))
    , m_quietEnd(new ui::TextField(this))
    , m_volume(new ui::TextField(this))
    , m_log(ui::formButton(this, tr("Figyelmeztetések naplója")))
{
    // In these fields 0 means no warning. Frost differs because 0 degrees is a threshold of its
    // own, so there an empty field means none.
    for (ui::TextField *minutes : {m_gate, m_offline, m_zone, m_pool})
        minutes->setPlaceholder(tr("0: nincs figyelmeztetés"));
    m_frost->setPlaceholder(tr("üres: nincs figyelmeztetés"));
    m_quietStart->setPlaceholder(tr("ÓÓ:PP"));
    m_quietEnd->setPlaceholder(tr("ÓÓ:PP"));
}

void AlertFields::show(const AlertSettings &s)
{
    m_shown = s;
    m_gate->setText(QString::number(s.gateMinutes));
    m_alarm->setOn(s.alarmFault);
    m_offline->setText(QString::number(s.offlineMinutes));
    m_frost->setText(s.frostBelow ? QLocale().toString(*s.frostBelow, 'f', 1) : QString());
    m_zone->setText(QString::number(s.zoneMinutes));
    m_pool->setText(QString::number(s.poolMinutes));
    m_quietStart->setText(net::clockTimeText(s.quietStart));
    m_quietEnd->setText(net::clockTimeText(s.quietEnd));
    m_volume->setText(QString::number(s.volume));
}

std::optional<AlertSettings> AlertFields::read(QString *problem) const
{
    // Starting from the shown settings keeps the value of anything that has no field here.
    AlertSettings s = m_shown;
    const QString minutes = tr("0 és %1 közötti egész számú perc kell").arg(AlertSettings::longestMinutes);
    // The lowest value is 0 for every number field; only the highest, the name and the rule's
    // wording differ, as with 100 for the volume.
    const auto number = [&](ui::TextField *field, int &value, int highest, const QString &name, const QString &rule) {
        return FieldChecks::number(field, value, 0, highest, name, rule, problem);
    };
    const auto clock = [&](ui::TextField *field, std::optional<QTime> &value, const QString &name) {
        return FieldChecks::clockTime(field, value, name, problem);
    };
    const auto frost = [&] {
        // Typed with the language's decimal comma or a point.
        const QString text = m_frost->text().trimmed().replace(u',', u'.');
        // A missing value has two meanings, told apart by the text: an empty field is accepted,
        // while text that gives no value is a problem. Typed as " 2,5 ", the text reaches the
        // parser as "2.5".
        s.frostBelow = net::parseFrost(text);
        if (text.isEmpty() || s.frostBelow)
            return true;
        *problem = tr("Fagy: %1 és %2 közötti fok kell, vagy üresen hagyva nincs figyelmeztetés.")
                       .arg(AlertSettings::lowestFrost)
                       .arg(AlertSettings::highestFrost);
        return false;
    };
    // The chain stops at the first unusable field, so `problem` tells of that one and the later
    // fields are not looked at. The order here is therefore the order in which mistakes are
    // reported. What was already written to `s` is dropped with it.
    const bool usable = number(m_gate, s.gateMinutes, AlertSettings::longestMinutes, tr("A kapu nyitva"), minutes)
                        && number(m_offline, s.offlineMinutes, AlertSettings::longestMinutes, tr("A ház nem válaszol"), minutes)
                        && frost()
                        && number(m_zone, s.zoneMinutes, AlertSettings::longestMinutes, tr("Egy zóna öntöz"), minutes)
                        && number(m_pool, s.poolMinutes, AlertSettings::longestMinutes, tr("A medence eszköze bekapcsolva"), minutes)
                        && clock(m_quietStart, s.quietStart, tr("Csendes idő kezdete"))
                        && clock(m_quietEnd, s.quietEnd, tr("Csendes idő vége"))
                        && number(m_volume, s.volume, 100, tr("Hangerő"), tr("0 és 100 közötti egész szám kell"));
    if (!usable)
        return std::nullopt;
    // Each time may be fine alone and the pair still unusable: a start of 22:00 without an end is
    // refused here, after both fields passed their own checks.
    if (s.quietStart.has_value() != s.quietEnd.has_value()) {
        *problem = tr("A csendes időnek kezdete és vége is kell, vagy egyik sem.");
        return std::nullopt;
    }
    // A switch has no unusable position, so it needs no check and is read last.
    s.alarmFault = m_alarm->isOn();
    return s;
}

bool AlertFields::edited() const
{
    // read() needs somewhere to put its message; nobody is shown it here.
    QString ignored;
    const std::optional<AlertSettings> now = read(&ignored);
    // Fields that cannot be read count as edited, so letters typed into a minutes field are not
    // mistaken for an untouched form.
    return !now || *now != m_shown;
}

} // namespace shell
