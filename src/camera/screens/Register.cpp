#include "camera/screens/Register.h"

#include "Kamera.h"
#include "Kamerak.h"
#include "Mentettek.h"

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Switch.h"
#include "ui/Toolkit.h"
#include "ui/Tour.h"

// Made by the build from the types the camera screens declare for QML (Otthon.Camera).
void qml_register_types_Otthon_Camera();

namespace camera {
namespace {

// The outdoor page, whose camera button opens the camera page.
const QString outdoorPage = QStringLiteral("Kulso");

// Live: not the picture kept from before, dimmed while the camera connects.
bool showsLivePicture(ui::Screen *screen)
{
    auto *camera = qobject_cast<CameraScreen *>(screen);
    return camera && camera->showsLivePicture();
}

Kamerak *openCameraPage(ui::Screen *page)
{
    return qobject_cast<Kamerak *>(page->performTransition(Kamerak::pageTransition));
}

// The page on its first camera, whatever was chosen before, as a tap on its switch gives it.
Kamerak *openFirstCamera(ui::Screen *page)
{
    Kamerak *cameras = openCameraPage(page);
    if (cameras && !cameras->choiceSwitch(Kamerak::firstSwitch)->isOn())
        cameras->choiceSwitch(Kamerak::firstSwitch)->toggleByUser();
    return cameras;
}

Kamerak *openGrid(ui::Screen *page)
{
    Kamerak *cameras = openCameraPage(page);
    if (cameras && !cameras->choiceSwitch(Kamerak::gridChoice)->isOn())
        cameras->choiceSwitch(Kamerak::gridChoice)->toggleByUser();
    return cameras;
}

bool showsAllFour(ui::Screen *screen)
{
    auto *cameras = qobject_cast<Kamerak *>(screen);
    return cameras && cameras->tilesShowPictures();
}

// A tap on the page's picture, as the finger gives it.
ui::Screen *openFullVideo(ui::Screen *page)
{
    Kamerak *cameras = openFirstCamera(page);
    if (!cameras)
        return nullptr;
    const QPointF centre(Kamerak::pictureWidth / 2.0, Kamerak::pictureHeight / 2.0);
    cameras->VideoImage1()->touchBegan(centre);
    cameras->VideoImage1()->touchEnded(centre, true);
    return cameras->presentedScreen();
}

// A camera that cannot be reached has nothing to keep: its screen shows why at once.
bool unreachable(const CameraScreen &camera)
{
    const std::shared_ptr<LiveStream> &stream = camera.video();
    const StreamState state = stream ? stream->status().state : StreamState::Connecting;
    return state != StreamState::Connecting && state != StreamState::Live;
}

// A snapshot of the first camera, once its live picture shows, up to the line that says where it went.
bool snapshotSaved(ui::Screen *screen)
{
    auto *camera = qobject_cast<CameraScreen *>(screen);
    if (camera && unreachable(*camera))
        return true;
    if (!camera || !camera->showsLivePicture())
        return false;
    static QPointer<CameraScreen> asked;
    if (asked != camera) {
        asked = camera;
        emit camera->snapshotButton()->tapped();
    }
    return !camera->keeper()->message()->isHidden() && !camera->keeper()->recording();
}

// The full view recording for a few seconds.
bool recording(ui::Screen *screen)
{
    auto *camera = qobject_cast<CameraScreen *>(screen);
    if (camera && unreachable(*camera))
        return true;
    if (!camera || !camera->showsLivePicture())
        return false;
    if (!camera->keeper()->recording()) {
        emit camera->keeper()->recordButton()->tapped();
        return false;
    }
    return camera->keeper()->message()->text().endsWith(QStringLiteral(":03"));
}

ui::Screen *openKept(ui::Screen *page)
{
    Kamerak *cameras = openCameraPage(page);
    if (!cameras)
        return nullptr;
    emit cameras->keptButton()->tapped();
    return cameras->presentedScreen();
}

bool keptListed(ui::Screen *screen)
{
    auto *kept = qobject_cast<Mentettek *>(screen);
    return kept && kept->loaded();
}

void addTourStops()
{
    ui::Tour::addStop({QStringLiteral("kamerak-negy"), outdoorPage, openGrid, showsAllFour});
    ui::Tour::addStop({QStringLiteral("kamerak"), outdoorPage, openFirstCamera, showsLivePicture});
    ui::Tour::addStop({QStringLiteral("kamera"), outdoorPage, openFullVideo, showsLivePicture});
    ui::Tour::addStop({QStringLiteral("kamerak-pillanatkep"), outdoorPage, openFirstCamera, snapshotSaved});
    ui::Tour::addStop({QStringLiteral("kamera-felvetel"), outdoorPage, openFullVideo, recording});
    ui::Tour::addStop({QStringLiteral("mentettek"), outdoorPage, openKept, keptListed});
}

} // namespace

void registerScreens()
{
    qml_register_types_Otthon_Camera();
    ui::Layout &layout = ui::Layout::shared();
    const QString module = QStringLiteral("Otthon.Camera");
    layout.registerScreen<Kamerak>(QStringLiteral("Kamerak"), ui::qmlFile(module, QStringLiteral("Kamerak.qml")));
    layout.registerScreen<Kamera>(QStringLiteral("Kamera"), ui::qmlFile(module, QStringLiteral("Kamera.qml")));
    layout.registerScreen<Mentettek>(Mentettek::identifier, ui::qmlFile(module, QStringLiteral("Mentettek.qml")));
    layout.registerTransition(Kamerak::keptTransition, Mentettek::identifier, ui::Layout::TransitionKind::Present);
    layout.registerTransition(Kamerak::pageTransition, QStringLiteral("Kamerak"), ui::Layout::TransitionKind::Push);
    layout.registerTransition(Kamerak::fullVideoTransition, QStringLiteral("Kamera"),
                              ui::Layout::TransitionKind::Present);

    // The tour keeps every stop it is given: add them once however often the screens register.
    static bool tourStopsAdded = false;
    if (!tourStopsAdded)
        addTourStops();
    tourStopsAdded = true;
}

} // namespace camera
