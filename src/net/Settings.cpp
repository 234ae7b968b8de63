#include "Settings.h"

#include "Log.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace net {

Settings &Settings::shared()
{
    static Settings settings;
    return settings;
}

QString Settings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/otthon/otthon.ini");
}

void Settings::load(const QString &path)
{
    const QString file = path.isEmpty() ? defaultPath() : path;
    Settings &s = shared();
    s = Settings();
    if (!QFileInfo::exists(file)) {
        qCWarning(lcNet) << "settings file" << file << "not found: the home address cannot be looked up";
        return;
    }
    QSettings ini(file, QSettings::IniFormat);
    s.directoryHost = ini.value("directoryHost").toString().trimmed();
    s.installationId = ini.value("installationId").toString().trimmed();
    s.cameraUserName = ini.value("cameraUserName", s.cameraUserName).toString();
    s.cameraPassword = ini.value("cameraPassword").toString();

    QStringList missing;
    if (s.directoryHost.isEmpty())
        missing << "directoryHost";
    if (s.installationId.isEmpty())
        missing << "installationId";
    if (s.cameraPassword.isEmpty())
        missing << "cameraPassword";
    if (!missing.isEmpty())
        qCWarning(lcNet).noquote() << "settings file" << file << "lacks" << missing.join(", ");
}

} // namespace net
