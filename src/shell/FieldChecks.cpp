/*
 * Parses one field's text into a value and, on failure, words the problem with the field's name.
 */
#include "FieldChecks.h"

#include "net/DisplaySettings.h"
#include "ui/TextField.h"

namespace shell {

bool FieldChecks::number(const ui::TextField *field, int &value, int lowest, int highest, const QString &name,
                         const QString &rule, QString *problem)
{
    // On failure the caller's value stays as it was.
    if (const std::optional<int> n = net::parseBoundedNumber(field->text(), lowest, highest)) {
        value = *n;
        return true;
    }
    *problem = tr("%1: %2.").arg(name, rule);
    return false;
}

bool FieldChecks::clockTime(const ui::TextField *field, std::optional<QTime> &value, const QString &name, QString *problem)
{
    const QString text = field->text().trimmed();
    // Assigned before the check, so unlike number() this overwrites the caller's value even when
    // the text is refused.
    value = net::parseClockTime(text);
    if (text.isEmpty() || value)
        return true;
    *problem = tr("%1: óra és perc kell kettősponttal, például 22:30.").arg(name);
    return false;
}

} // namespace shell
