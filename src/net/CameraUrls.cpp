/*
 * Keeps AppState's camera URLs in step with the home address. homeAnswered marks the current
 * address as verified, compares a directory address with the one kept from an earlier run, and
 * then rebuilds the URLs. The memory file's path has to be set before that for the comparison and
 * the writing to work.
 */
#include "CameraUrls.h"

#include "Log.h"
#include "Settings.h"
#include "UrlText.h"

#include "core/AppState.h"
#include "core/WholeFile.h"

#include <sys/stat.h>

namespace net {

QString cameraStreamPath()
{
    return QStringLiteral("/Streaming/Channels/2");
}

void buildCameraUrls()
{
    core::AppState &state = core::AppState::shared();
    // When homeAddress changes, it no longer equals verifiedAddress, so the next rebuild empties
    // the URLs until the new address has answered.
    if (state.homeAddress.isEmpty() || state.homeAddress != state.verifiedAddress) {
        state.cameraUrls.fill(QString());
        return;
    }
    const Settings &s = Settings::shared();
    // ':' and '@' are delimiters in a URL's login part, so each half is encoded on its own before
    // they are joined.
    const QString credentials = encodeUserInfo(s.cameraUserName) + u':' + encodeUserInfo(s.cameraPassword);
    for (int i = 0; i < int(state.cameraUrls.size()); ++i) {
        // Camera i has port firstCameraPort + i: the third one (i = 2) is asked on 673.
        state.cameraUrls[size_t(i)] = QStringLiteral("rtsp://") + credentials + u'@' + state.homeAddress + u':'
                                      + QString::number(firstCameraPort + i) + cameraStreamPath();
    }
}

static QString &memoryFile()
{
    static QString path;
    return path;
}

void setAddressMemoryFile(const QString &path)
{
    memoryFile() = path;
}

// The directory's address of the last run whose controller answered (empty: none known).
static QString rememberedAddress()
{
    // An unreadable file counts as no address; trimming removes the line feed that remember()
    // adds.
    return QString::fromUtf8(core::readShortFile(memoryFile(), 1024).value_or(QByteArray()).trimmed());
}

static void remember(const QString &address)
{
    core::WriteError error;
    // The file is readable and writable by its owner only. A failed write is logged and nothing
    // else stops.
    if (!memoryFile().isEmpty() && !core::writeWholeFile(memoryFile(), address.toUtf8() + '\n', S_IRUSR | S_IWUSR, &error))
        qCWarning(lcNet).noquote() << "the home address cannot be kept in" << memoryFile() << ":" << error.detail;
}

void homeAnswered()
{
    core::AppState &state = core::AppState::shared();
    // Further answers from the same address end here, so the file is not read again for each
    // status.
    if (state.verifiedAddress == state.homeAddress)
        return;
    state.verifiedAddress = state.homeAddress;
    qCInfo(lcNet).noquote() << "the controller answers at " + state.homeAddress + ": the cameras are asked there";
    if (state.addressSource == core::AppState::AddressSource::Directory) {
        const QString before = rememberedAddress();
        // With nothing remembered, as on a first run, no change is reported, but the address is
        // still stored below.
        if (!before.isEmpty() && before != state.homeAddress) {
            state.addressChangedFrom = before;
            qCWarning(lcNet).noquote() << "the directory's home address changed from" << before << "to" << state.homeAddress;
        }
        if (before != state.homeAddress)
            remember(state.homeAddress);
    }
    // Has to follow the assignment of verifiedAddress, or the URLs would be emptied instead of
    // built.
    buildCameraUrls();
}

} // namespace net
