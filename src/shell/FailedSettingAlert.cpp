#include "FailedSettingAlert.h"

#include "net/JsonHttp.h"
#include "ui/Alert.h"
#include "ui/ScreenText.h"

#include <QCoreApplication>

namespace shell {
namespace {

// Setting names are a word or two; room for more would only push the alert's sentence apart.
constexpr qsizetype maxSettingNameLength = 80;

// The controller's names of the settings it may report failed, shown as the pool page's buttons name them
// ("Zuhany" is the "Nyakzuhany" button), in the texts' language (the buttons' own translations). Another
// name is shown as the controller gives it; a "Lampsett:Zuhany" form is known by its last part.
QString settingNameText(const QString &name)
{
    static const std::pair<const char *, const char *> known[] = {
        {"Zuhany", QT_TRANSLATE_NOOP("Medence", "Nyakzuhany")},
        {"MedenceLampa", QT_TRANSLATE_NOOP("Medence", "Medence lámpa")},
        {"Aramoltato", QT_TRANSLATE_NOOP("Medence", "Ellenáramoltató")}};
    const QString last = name.section(QLatin1Char(':'), -1);
    for (const auto &[setting, button] : known) {
        if (last == QLatin1String(setting))
            return QCoreApplication::translate("Medence", button);
    }
    return name;
}

} // namespace

// Cut the name, not the message, so that an absurdly long one still leaves the sentence whole.
QString failedSettingAlertText(const QString &setting)
{
    return QCoreApplication::translate("net::JsonHttp", "Sikertelen %1 beállítás!")
        .arg(ui::screenText(settingNameText(setting), maxSettingNameLength));
}

void showFailedSettingAlerts(QObject *owner)
{
    QObject::connect(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::settingFailed, owner,
                     [](const QString &setting) { ui::AlertCenter::shared().show(failedSettingAlertText(setting)); });
}

} // namespace shell
