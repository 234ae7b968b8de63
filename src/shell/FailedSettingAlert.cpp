#include "FailedSettingAlert.h"

#include "net/JsonHttp.h"
#include "ui/Alert.h"
#include "ui/ScreenText.h"

#include <QCoreApplication>

namespace shell {
namespace {

// Setting names are a word or two; room for more would only push the alert's sentence apart.
constexpr qsizetype maxSettingNameLength = 80;

// The texts keep the controller client's translation context ("net::JsonHttp"), where the translations have
// them. The controller's names of the settings it may report failed, which the alert shows in the texts'
// language ("Zuhany" stays as it is in Hungarian, "neck shower" in English). Another name is shown as the
// controller gives it; a "Lampsett:Zuhany" form is known by its last part.
QString settingNameText(const QString &name)
{
    static const char *const known[] = {QT_TRANSLATE_NOOP("net::JsonHttp", "Zuhany"),
                                        QT_TRANSLATE_NOOP("net::JsonHttp", "MedenceLampa"),
                                        QT_TRANSLATE_NOOP("net::JsonHttp", "Aramoltato")};
    const QString last = name.section(QLatin1Char(':'), -1);
    for (const char *setting : known) {
        if (last == QLatin1String(setting))
            return QCoreApplication::translate("net::JsonHttp", setting);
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
