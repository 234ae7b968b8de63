#include "Settings.h"

#include "CommandPin.h"
#include "Log.h"
#include "SettingsFile.h"
#include "UrlText.h"

#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#include <sys/stat.h>

namespace net {

// Empty until a load or a successful save; path() then falls back to the default.
static QString loadedPath;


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

QString Settings::path()
{
    return loadedPath.isEmpty() ? defaultPath() : loadedPath;
}

// Accepts a host with or without a port: "[::1]" goes whole to isHostAddress, while "[::1]:81" is
// split into "[::1]" and 81.
bool isDirectoryHost(const QString &text)
{
    const qsizetype colon = text.lastIndexOf(u':');
    // A bracketed IPv6 address has colons of its own; only one after "]" starts a port.
    if (colon < 0 || (text.startsWith(u'[') && colon < text.lastIndexOf(u']')))
        return isHostAddress(text);
    const QString port = text.mid(colon + 1);
    // Checked by hand because toInt would also take a sign; at most five digits keep the number
    // small. "host:" and "host:0" are both refused, as a port that is not all digits becomes 0.
    const bool digitsOnly = !port.isEmpty() && port.size() <= 5
                            && std::all_of(port.begin(), port.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int number = digitsOnly ? port.toInt() : 0;
    return number >= 1 && number <= 65535 && isHostAddress(text.left(colon));
}

bool Settings::guards(const QString &what) const
{
    return !commandPin.isEmpty() && pinFor.value_or(pin::everything()).contains(what);
}

QStringList Settings::missing() const
{
    QStringList keys;
    if (!isDirectoryHost(directoryHost))
        keys << directoryHostKey;
    if (installationId.isEmpty())
        keys << installationIdKey;
    if (!localAddress.isEmpty() && !isHostAddress(localAddress))
        keys << localAddressKey;
    if (cameraUserName.isEmpty())
        keys << cameraUserNameKey;
    if (cameraPassword.isEmpty())
        keys << cameraPasswordKey;
    return keys;
}

QString Settings::usableLocalAddress() const
{
    return isHostAddress(localAddress) ? localAddress : QString();
}

// The camera login does not matter here: without it the home address can still be found.
bool Settings::canLookUp() const
{
    return isDirectoryHost(directoryHost) && !installationId.isEmpty();
}

// The host goes in unchanged, so canLookUp should hold before this is used; the id is encoded
// because it may contain characters that have a meaning in a query.
QString Settings::directoryLookupUrl() const
{
    static const QString directoryPath = QStringLiteral("/Nuvra/nuvra.php?dt=server:");
    return QStringLiteral("http://") + directoryHost + directoryPath + encodeQueryValue(installationId);
}

static void warnIfOthersCanRead(const QString &file)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // Any one of the four bits is enough: mode 0640 warns, 0600 does not. Loading goes on either
    // way.
    if (QFile::permissions(file) & others)
        qCWarning(lcNet).noquote() << "settings file" << file
                                   << "can be read by other users, and it may hold the camera password;"
                                   << "run: chmod 600" << file;
}

void Settings::load(const QString &path)
{
    const QString file = path.isEmpty() ? defaultPath() : path;
    loadedPath = file;
    Settings &s = shared();
    s = Settings();
    QFile f(file);
    if (!f.exists()) {
        qCWarning(lcNet).noquote() << "settings file" << file << "not found: the home address cannot be looked up";
        return;
    }
    // A settings file is a short text: a device (/dev/zero), a pipe that never ends or a huge file is
    // no settings file, and reading it would never end or take all memory.
    const QFileInfo info(file);
    if (!info.isFile() || info.size() > maxFileBytes) {
        qCWarning(lcNet).noquote() << "settings file" << file << "is not a settings file (not a regular file of"
                                   << maxFileBytes / 1024 << "KB at most): it is not read";
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcNet).noquote() << "settings file" << file << "cannot be read:" << f.errorString();
        return;
    }
    warnIfOthersCanRead(file);
    const QMap<QString, QString> values = settingsfile::parse(f.read(maxFileBytes));
    s.directoryHost = values.value(directoryHostKey);
    s.installationId = values.value(installationIdKey);
    s.localAddress = values.value(localAddressKey).trimmed();
    s.cameraUserName = values.value(cameraUserNameKey, s.cameraUserName);
    s.cameraPassword = values.value(cameraPasswordKey);
    const QString allowBasic = values.value(cameraAllowBasicKey).trimmed();
    s.cameraAllowBasic = allowBasic == QLatin1String("1");
    for (int k = 1; k <= int(s.cameraNames.size()); ++k)
        s.cameraNames[std::size_t(k - 1)] = values.value(cameraNameKey(k)).trimmed();
    QStringList unusable;
    if (!allowBasic.isEmpty() && allowBasic != QLatin1String("1") && allowBasic != QLatin1String("0"))
        unusable.append(cameraAllowBasicKey);
    // A stored code that cannot be read still guards: no code opens it until the file is mended.
    s.commandPin = values.value(commandPinKey).trimmed();
    if (!s.commandPin.isEmpty() && !pin::parse(s.commandPin))
        qCWarning(lcNet).noquote() << "settings file" << file << "has an unusable" << commandPinKey
                                   << ": what it guards stays shut until the code is set again";
    if (values.contains(pinForKey))
        s.pinFor = pin::guardedFrom(values.value(pinForKey));
    s.display = DisplaySettings::fromValues(values, &unusable);
    s.alerts = AlertSettings::fromValues(values, &unusable);
    if (!unusable.isEmpty())
        qCWarning(lcNet).noquote() << "settings file" << file << "has unusable" << unusable.join(QStringLiteral(", "))
                                   << ": their defaults are used";

    // The password may still come from the keyring: only the others are reported here.
    QStringList lacking = s.missing();
    lacking.removeAll(cameraPasswordKey);
    if (!lacking.isEmpty())
        qCWarning(lcNet).noquote() << "settings file" << file << "lacks or has unusable" << lacking.join(QStringLiteral(", "));
}

// The panel's and the alerts' keys that differ from their defaults, and those the file has already: a file
// written by hand keeps only the lines its writer chose.
static settingsfile::Values chosenLines(const settingsfile::Values &all, const settingsfile::Values &defaults,
                                        const QMap<QString, QString> &old)
{
    settingsfile::Values lines;
    for (const auto &line : all) {
        if (old.contains(line.first) || !defaults.contains(line))
            lines.append(line);
    }
    return lines;
}

bool Settings::save(const Settings &settings, const QString &path, bool passwordInFile, core::WriteError *error)
{
    const QString file = path.isEmpty() ? defaultPath() : path;
    QFile old(file);
    // What is there is kept line by line, so it must be a settings file (see load).
    if (old.exists() && (!QFileInfo(file).isFile() || QFileInfo(file).size() > maxFileBytes)) {
        *error = {core::WriteProblem::Other, QStringLiteral("what is there is no settings file")};
        return false;
    }
    if (old.exists() && !old.open(QIODevice::ReadOnly)) {
        *error = {old.error() == QFileDevice::PermissionsError ? core::WriteProblem::NoPermission : core::WriteProblem::Other,
                  old.errorString()};
        return false;
    }
    settingsfile::Values values{
        {directoryHostKey, settings.directoryHost},
        {installationIdKey, settings.installationId},
        {localAddressKey, settings.localAddress.isEmpty() ? std::nullopt : std::optional<QString>(settings.localAddress)},
        {cameraUserNameKey, settings.cameraUserName},
        {cameraPasswordKey, passwordInFile ? std::optional<QString>(settings.cameraPassword) : std::nullopt},
    };
    const QByteArray oldText = old.isOpen() ? old.readAll() : QByteArray();
    const QMap<QString, QString> oldValues = settingsfile::parse(oldText);
    // Written where it is allowed or the file says already.
    if (settings.cameraAllowBasic || oldValues.contains(cameraAllowBasicKey))
        values.append({cameraAllowBasicKey, settings.cameraAllowBasic ? QStringLiteral("1") : QStringLiteral("0")});
    // A camera without a name of its own has no line.
    for (int k = 1; k <= int(settings.cameraNames.size()); ++k) {
        const QString &name = settings.cameraNames[std::size_t(k - 1)];
        values.append({cameraNameKey(k), name.isEmpty() ? std::nullopt : std::optional<QString>(name)});
    }
    values.append({commandPinKey, settings.commandPin.isEmpty() ? std::nullopt : std::optional<QString>(settings.commandPin)});
    values.append({pinForKey, settings.pinFor ? std::optional<QString>(settings.pinFor->join(u',')) : std::nullopt});
    values.append(chosenLines(settings.display.values(), DisplaySettings().values(), oldValues));
    values.append(chosenLines(settings.alerts.values(), AlertSettings().values(), oldValues));
    const QByteArray text = settingsfile::update(oldText, values);

    QDir().mkpath(QFileInfo(file).absolutePath());
    // Owner-only before the first byte is written: the password is never readable by others.
    if (!core::writeWholeFile(file, text, S_IRUSR | S_IWUSR, error))
        return false;
    loadedPath = file;
    return true;
}

} // namespace net
