#include "CameraUrls.h"

#include "Settings.h"
#include "UrlText.h"

#include "core/AppState.h"

namespace net {

// The camera streams answer on these ports of the home address, one camera each.
static constexpr int firstCameraPort = 671;
static const QString cameraPath = QStringLiteral("/Streaming/Channels/2");

void buildCameraUrls()
{
    core::AppState &state = core::AppState::shared();
    const Settings &s = Settings::shared();
    const QString credentials = encodeUserInfo(s.cameraUserName) + u':' + encodeUserInfo(s.cameraPassword);
    for (int i = 0; i < int(state.cameraUrls.size()); ++i) {
        state.cameraUrls[size_t(i)] = QStringLiteral("rtsp://") + credentials + u'@' + state.homeAddress + u':'
                                      + QString::number(firstCameraPort + i) + cameraPath;
    }
}

} // namespace net
