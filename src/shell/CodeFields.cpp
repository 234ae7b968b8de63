/*
 * Keeps the code settings as last shown next to the fields that edit them. show() stores that copy
 * and fills the fields, read() measures the fields against it and gives either the values to save
 * or a problem text, and edited() compares without hashing. Both answers depend on the copy, so
 * after a save they refer to the old settings until show() runs again.
 */
#include "CodeFields.h"

#include "net/CommandPin.h"
#include "ui/Switch.h"
#include "ui/TextField.h"

namespace shell {

CodeFields::CodeFields(QObject *parent)
    : QObject(parent)
    , m_current(new ui::TextField(this))
    , m_new(new ui::TextField(this))
    , m_repeat(new ui::TextField(this))
    , m_remove(new ui::Switch(this))
    , m_alarm(new ui::Switch(this))
    , m_gate(new ui::Switch(this))
    , m_settings(new ui::Switch(this))
{
    for (ui::TextField *code : {m_current, m_new, m_repeat})
        code->setSecureTextEntry(true);
    m_new->setPlaceholder(tr("%1–%2 számjegy").arg(net::pin::shortest).arg(net::pin::longest));
}

void CodeFields::show(const net::Settings &settings)
{
    // Set first, because codeSet() below looks at this copy.
    m_shown = {settings.commandPin, settings.pinFor};
    for (ui::TextField *code : {m_current, m_new, m_repeat})
        code->setText(QString());
    m_current->setHidden(!codeSet());
    m_remove->setHidden(!codeSet());
    // edited() counts this switch even while it is hidden, so it has to go back to off.
    m_remove->setOn(false);
    const QStringList guarded = settings.pinFor.value_or(net::pin::everything());
    m_alarm->setOn(guarded.contains(net::pin::alarm));
    m_gate->setOn(guarded.contains(net::pin::gate));
    m_settings->setOn(guarded.contains(net::pin::settings));
    emit shown();
}

QStringList CodeFields::guarded() const
{
    QStringList guarded;
    // The order matters: read() and edited() compare this list as a whole, and the same names in
    // another order would differ.
    for (const auto &[field, name] : {std::pair{m_alarm, net::pin::alarm}, std::pair{m_gate, net::pin::gate},
                                      std::pair{m_settings, net::pin::settings}}) {
        if (field->isOn())
            guarded.append(name);
    }
    return guarded;
}

std::optional<CodeFields::Code> CodeFields::read(QString *problem) const
{
    Code code = m_shown;
    // Written only once it says something the default would not.
    if (m_shown.pinFor || guarded() != net::pin::everything())
        code.pinFor = guarded();
    const QString typed = m_new->text();
    // A code typed only in the repeat field counts too, so it meets the checks below instead of
    // being dropped silently.
    const bool changes = !typed.isEmpty() || !m_repeat->text().isEmpty() || (codeSet() && m_remove->isOn());
    if (!changes)
        return code;
    if (codeSet() && !net::pin::matches(m_current->text(), m_shown.commandPin)) {
        *problem = tr("A kód megváltoztatásához vagy törléséhez adja meg a jelenlegi kódot.");
        return std::nullopt;
    }
    // Removal wins over a new code typed at the same time, which is then ignored.
    if (codeSet() && m_remove->isOn()) {
        code.commandPin.clear();
        return code;
    }
    if (!net::pin::isWellFormed(typed)) {
        *problem = tr("Az új kód %1–%2 számjegy legyen.").arg(net::pin::shortest).arg(net::pin::longest);
        return std::nullopt;
    }
    if (m_repeat->text() != typed) {
        *problem = tr("Az új kód és megismétlése nem egyezik.");
        return std::nullopt;
    }
    // Hashing comes last, so input that fails a check never pays for it.
    code.commandPin = net::pin::hashed(typed);
    return code;
}

bool CodeFields::edited() const
{
    const bool guardsOther = guarded() != m_shown.pinFor.value_or(net::pin::everything());
    return guardsOther || !m_current->text().isEmpty() || !m_new->text().isEmpty() || !m_repeat->text().isEmpty()
           || m_remove->isOn();
}

} // namespace shell
