#include "StatusCopy.h"

#include "core/AppState.h"
#include "ui/Alert.h"
#include "ui/ScreenText.h"

#include <QCoreApplication>

namespace net {

using core::AppState;

// Setting names are a word or two; room for more would only push the alert's sentence apart.
static constexpr qsizetype maxSettingNameLength = 80;

static void copyValue(core::JsonValue &field, std::initializer_list<qsizetype> path)
{
    const auto v = core::readPosition(AppState::shared().statusDocument, path);
    if (v && core::valueText(*v))
        field = *v;
}

static void copyFlag(bool &field, std::initializer_list<qsizetype> path)
{
    const auto v = core::readPosition(AppState::shared().statusDocument, path);
    if (const auto flag = v ? core::flagReading(*v) : std::nullopt)
        field = *flag;
}

// The controller's names of the settings it may report failed, which the alert shows in the texts'
// language ("Zuhany" stays as it is in Hungarian, "neck shower" in English). Another name is shown as the
// controller gives it; a "Lampsett:Zuhany" form is known by its last part.
static QString settingNameText(const QString &name)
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

static void reportFailedSetting()
{
    const auto &doc = AppState::shared().statusDocument;
    const auto word = core::readPosition(doc, {6, 0});
    if (!word || !word->isString() || word->toString() != QLatin1String("HIBA"))
        return;
    const auto name = core::readPosition(doc, {6, 1});
    const QString nameText = name ? core::valueText(*name).value_or(QString()) : QString();
    // Cut the name, not the message, so that an absurdly long one still leaves the sentence whole.
    ui::AlertCenter::shared().show(
        QCoreApplication::translate("net::JsonHttp", "Sikertelen %1 beállítás!").arg(ui::screenText(settingNameText(nameText), maxSettingNameLength)));
}

bool copyStatus()
{
    AppState &s = AppState::shared();
    if (s.commandBusy)
        return false;
    if (!s.statusDocument || !s.statusDocument->isArray() || s.statusDocument->size() < 3)
        return false;
    copyValue(s.outdoorTemperature, {0, 0, 1});
    copyValue(s.airPressure, {0, 5, 1});
    copyValue(s.livingRoomTemperature, {0, 1, 1});
    copyValue(s.guestRoomTemperature, {0, 2, 1});
    copyValue(s.bedroomTemperature, {0, 3, 1});
    copyValue(s.poolTemperature, {0, 10, 1});
    copyFlag(s.gateLocked, {0, 6, 1});
    copyFlag(s.alarmArmed, {0, 7, 1});
    copyFlag(s.alarmFault, {0, 8, 1});
    copyFlag(s.raining, {0, 9, 1});
    copyFlag(s.showerOn, {3, 13, 2});
    copyFlag(s.poolLampOn, {3, 15, 2});
    copyFlag(s.counterCurrentOn, {3, 14, 2});
    s.statusReceived = true;
    reportFailedSetting();
    return true;
}

} // namespace net
