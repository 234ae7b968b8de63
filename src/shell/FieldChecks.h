#pragma once
/** @brief Reading the settings screen's number and time fields, with what is wrong in words. */

#include <QCoreApplication>
#include <QString>
#include <QTime>

#include <optional>

namespace ui {
class TextField;
} // namespace ui

namespace shell {

class FieldChecks
{
    Q_DECLARE_TR_FUNCTIONS(FieldChecks)

public:
    // A whole number from `lowest` to `highest` into `value`; otherwise false, and `problem` says
    // "<name>: <rule>.".
    static bool number(const ui::TextField *field, int &value, int lowest, int highest, const QString &name,
                       const QString &rule, QString *problem);
    // "HH:MM", or empty for none, into `value`; otherwise false with the problem in words.
    static bool clockTime(const ui::TextField *field, std::optional<QTime> &value, const QString &name, QString *problem);
};

} // namespace shell
