#include "ConnectionText.h"

#include "AppState.h"

#include <QCoreApplication>
#include <QLocale>

namespace core {

static QString tr(const char *text)
{
    return QCoreApplication::translate("core", text);
}

static QString reasonText(AppState::Silence silence)
{
    switch (silence) {
    case AppState::Silence::NoSuchHost:
        return tr("nincs ilyen gép");
    case AppState::Silence::Refused:
        return tr("a kapcsolatot elutasította");
    case AppState::Silence::NoAnswer:
        return tr("nem válaszol");
    case AppState::Silence::Other:
        break;
    }
    return {};
}

// "14:02", or with its day when that is not today ("jan. 1. 23:59").
static QString momentText(const QDateTime &moment)
{
    const QString time = moment.toString(QStringLiteral("HH:mm"));
    if (moment.date() == QDate::currentDate())
        return time;
    return QLocale().toString(moment.date(), tr("MMM d.")) + u' ' + time;
}

QString connectionText(const AppState &state)
{
    if (state.statusIsCurrent())
        return {};
    if (state.controllerOnline) // it answers, but with no status
        return tr("A vezérlő nem küld állapotot · régi értékek");
    if (state.settingsMissing)
        return tr("Nincs beállítva");
    if (!state.offlineSince.isValid())
        return tr("Kapcsolódás a házhoz…");
    const QString reason = reasonText(state.silence);
    // Before anything has answered there is no "since": the house was never reached.
    const QString silent = state.statusReceived ? tr("%1 óta nincs kapcsolat").arg(momentText(state.offlineSince))
                                                : tr("Még nem volt kapcsolat");
    const QString said = reason.isEmpty() ? silent : tr("%1: %2").arg(silent, reason);
    return state.statusReceived ? tr("%1 · régi értékek").arg(said) : said;
}

} // namespace core
