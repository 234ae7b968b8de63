#include "CameraUrls.h"

#include "Settings.h"
#include "UrlText.h"

#include "core/AppState.h"

namespace net {

QString cameraStreamPath()
{
    return QStringLiteral("/Streaming/Channels/2");
}

void buildCameraUrls()
{
    core::AppState &state = core::AppState::shared();
    const Settings &s = Settings::shared();
    const QString credentials = encodeUserInfo(s.cameraUserName) + u':' + encodeUserInfo(s.cameraPassword);
    for (int i = 0; i < int(state.cameraUrls.size()); ++i) {
        state.cameraUrls[size_t(i)] = QStringLiteral("rtsp://") + credentials + u'@' + state.homeAddress + u':'
                                      + QString::number(firstCameraPort + i) + cameraStreamPath();
    }
}

} // namespace net
