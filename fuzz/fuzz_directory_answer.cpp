// The directory answer: any bytes as the directory server's answer. Whatever is taken as the home
// address must be one host, the cameras get no URL until its controller has answered, and the URLs built
// on it then must reach that host and nothing else.
#include "FuzzSupport.h"

#include "core/AppState.h"
#include "net/CameraUrls.h"
#include "net/JsonHttp.h"
#include "net/Settings.h"
#include "net/UrlText.h"

#include <QHostAddress>
#include <QUrl>

using core::AppState;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::setUp();
    net::Settings::shared().cameraPassword = QStringLiteral("p:ss@w/rd");
    return 0;
}

// True when the URL reaches the home address: the same name (in any case), or the same IPv6
// address however it is written ("[::0]" is "[::]").
static bool reaches(const QUrl &url, const QString &address)
{
    const QString host = url.host(QUrl::FullyEncoded);
    if (address.startsWith(u'['))
        return QHostAddress(host) == QHostAddress(address.mid(1, address.size() - 2));
    return host.compare(address, Qt::CaseInsensitive) == 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    AppState &state = AppState::shared();
    state.reset();
    state.statusDocument = core::JsonValue::parse(fuzz::bytes(data, size));
    if (!state.statusDocument)
        return 0;
    net::JsonHttp::handleDirectoryAnswer();
    if (state.baseUrl.isEmpty()) {
        fuzz::require(state.homeAddress.isEmpty(), "no address is kept without a base URL");
        return 0;
    }
    fuzz::require(net::isHostAddress(state.homeAddress), "only a host is taken as the home address");

    const QUrl controller(state.baseUrl, QUrl::StrictMode);
    fuzz::require(controller.isValid() && controller.scheme() == "http", "the base URL is an http URL");
    fuzz::require(reaches(controller, state.homeAddress), "the base URL reaches the home address");
    fuzz::require(controller.port() == 670 && controller.path() == "/nuvra/nuvra.php" && !controller.hasQuery(),
                  "the base URL keeps the controller's port and path");

    net::buildCameraUrls();
    for (const QString &url : state.cameraUrls)
        fuzz::require(url.isEmpty(), "no camera URL before the controller at the address has answered");
    net::homeAnswered(); // as a status from there does
    for (size_t i = 0; i < state.cameraUrls.size(); ++i) {
        const QUrl camera(state.cameraUrls[i], QUrl::StrictMode);
        fuzz::require(camera.isValid() && reaches(camera, state.homeAddress) && camera.port() == 671 + int(i)
                          && camera.password() == "p:ss@w/rd",
                      "a camera URL reaches its port of the home address with the password whole");
    }
    return 0;
}
