/*
 * Runs the camera page: five switches act as one choice, and the number in chosen_ decides which
 * views stream and from which URL. loadView builds and connects the controls; viewDidLoad needs
 * them in place when it restores the remembered choice. Switch changes and tile taps both end in
 * selectCamera, which hands a real change to choose; that stores it, and kameraswitch schedules
 * the new start. The camera names sit in one static array, since they are set and read without a
 * page object.
 */
#include "Kamerak.h"

#include "CameraChoices.h"

#include "core/AppState.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Spinner.h"
#include "ui/Switch.h"
#include "ui/TapRecognizer.h"

#include <algorithm>

namespace camera {
namespace {

std::array<QString, 4> &namesOfSwitches()
{
    static std::array<QString, 4> names;
    return names;
}

} // namespace

void Kamerak::setCameraNames(const std::array<QString, 4> &names)
{
    namesOfSwitches() = names;
}

QStringList Kamerak::cameraNames()
{
    QStringList names;
    for (int k = 1; k <= int(namesOfSwitches().size()); ++k) {
        const QString &name = namesOfSwitches()[std::size_t(k - 1)];
        names << (name.isEmpty() ? tr("Kamera %1").arg(k) : name);
    }
    return names;
}

Kamerak::Kamerak(QObject *parent)
    : CameraScreen(frameInterval, parent)
{
}

void Kamerak::loadView()
{
    _VideoImage1 = new ui::ImageView(this);
    _Video1Indicator = new ui::Spinner(this);
    _Video1Indicator->startAnimating(); // the first camera is being started
    _Video1Status = new ui::Label(this);
    for (int k = 1; k <= int(_SW.size()); ++k) {
        _SW[k - 1] = new ui::Switch(this);
        // Switches are counted from 1 and the array from 0. k is captured by value, because the
        // loop variable is gone by the time a switch changes.
        connect(_SW[k - 1], &ui::Switch::valueChanged, this, [this, k] { selectCamera(k); });
    }
    settingsButton_ = new ui::Button(this);
    addView(_VideoImage1, _Video1Indicator, _Video1Status, settingsButton_); // the main view
    for (int k = 1; k <= int(tiles_.size()); ++k)
        makeTile(k);
    soundSwitch_ = new ui::Switch(this);
    connect(soundSwitch_, &ui::Switch::valueChanged, this, [this] { CameraChoices::setSoundOn(soundSwitch_->isOn()); });
    // The other direction: a change of the setting made elsewhere moves this switch too.
    connect(&CameraChoices::shared(), &CameraChoices::soundOnChanged, soundSwitch_, &ui::Switch::setOn);
    keptButton_ = new ui::Button(this);
    keptButton_->setTitle(tr("Mentettek"));
    connect(keptButton_, &ui::Button::tapped, this, [this] { performTransition(keptTransition); });
}

void Kamerak::showKeeping()
{
    const QString reason = showsGrid() ? tr("A négy kamera közül koppintson egyre, vagy a képén a saját gombjára") : QString();
    for (ui::Button *button : {snapshotButton(), keeper()->recordButton()}) {
        button->setEnabled(!showsGrid());
        button->setDisabledReason(reason);
    }
}

// A tap on a tile chooses its camera.
void Kamerak::makeTile(int k)
{
    auto *picture = new ui::ImageView(this);
    auto *spinner = new ui::Spinner(this);
    spinner->startAnimating();
    // Tiles have no settings button of their own, hence the null last argument.
    tiles_[k - 1] = addView(picture, spinner, new ui::Label(this), nullptr);
    picture->addGestureRecognizer(new ui::TapRecognizer(this, [this, k](ui::GestureRecognizer *r) {
        if (r->state() == ui::GestureRecognizer::Ended)
            selectCamera(k, true);
    }));
}

bool Kamerak::tilesShowPictures() const
{
    return std::all_of(tiles_.begin(), tiles_.end(), [](const CameraView *tile) { return tile->showsPicture(); });
}

void Kamerak::viewDidLoad()
{
    Video1Click = new ui::TapRecognizer(this, [this](ui::GestureRecognizer *r) { Kamera1Set(r); });
    _VideoImage1->addGestureRecognizer(Video1Click);
    // The result has to lie within 1 to 5, as it indexes _SW below. chosen_ is set before the
    // switch goes on, so that a valueChanged from it finds its camera already chosen and does not
    // run choose.
    chosen_ = CameraChoices::chosen(gridChoice, firstSwitch);
    _SW[chosen_ - 1]->setOn(true);
    soundSwitch_->setOn(CameraChoices::soundOn());
    CamSel = urlOfSwitch(chosen_);
    showKeeping();
    scheduleStart();
}

QList<CameraView *> Kamerak::shownViews() const
{
    if (showsGrid())
        return {tiles_.begin(), tiles_.end()};
    return {mainView()};
}

QString Kamerak::cameraUrl(const CameraView *view) const
{
    // A view that is no tile is the main one and follows chosen_. The second tile is at offset 1,
    // so it stands for switch 2, whose entry in cameraUrls is 2.
    const auto tile = std::find(tiles_.begin(), tiles_.end(), view);
    return urlOfSwitch(tile == tiles_.end() ? chosen_ : int(tile - tiles_.begin()) + 1);
}

QSize Kamerak::pictureBox(const CameraView *view) const
{
    return view == mainView() ? pictureSize() : tileSize();
}

void Kamerak::selectCamera(int k, bool turnOn)
{
    if (turnOn)
        _SW[k - 1]->setOn(true);
    if (!_SW[k - 1]->isOn()) {
        if (k == chosen_)
            _SW[k - 1]->setOn(true); // the chosen camera stays chosen
        return;
    }
    // Must come before the others are turned off. With 3 chosen and 1 turned on, chosen_ becomes 1
    // first; switch 3 going off then returns early. Were 3 still the chosen one, it would turn
    // itself on again.
    if (k != chosen_)
        choose(k);
    for (ui::Switch *other : _SW) {
        if (other != _SW[k - 1])
            other->setOn(false);
    }
}

void Kamerak::choose(int k)
{
    // Read before chosen_ changes, because showsGrid() is worked out from it. The caller passes
    // only a k that differs from chosen_, so the test below holds just when the grid appears or
    // goes away.
    const bool fromGrid = showsGrid();
    chosen_ = k;
    CameraChoices::setChosen(k);
    if (fromGrid || showsGrid()) {
        showKeeping();
        emit showsGridChanged();
    }
    CamSel = urlOfSwitch(k);
    if (!fromGrid)
        mainView()->showConnecting(); // from the grid, the tile's stream goes on in the page's picture
    kameraswitch();
}

// The old camera's stream ends once the new views have started (see CameraScreen::shownViews): the
// camera has its session back.
void Kamerak::kameraswitch()
{
    if (nextFrameTimer)
        nextFrameTimer->invalidate();
    scheduleStart();
}

void Kamerak::Kamera1Set(ui::GestureRecognizer *recognizer)
{
    if (recognizer->state() != ui::GestureRecognizer::Ended)
        return;
    // Stored before the transition, so that it is in place when the full view opens.
    core::AppState::shared().selectedCameraUrl = cameraUrl(mainView());
    performTransition(fullVideoTransition);
}

QString Kamerak::cameraNameOf(const QString &url)
{
    const QStringList names = cameraNames();
    for (int k = 1; k <= int(cameraOfSwitch.size()); ++k) {
        // Where two switches have the same URL, the lower one gives the name.
        if (urlOfSwitch(k) == url)
            return names[k - 1];
    }
    return names.first();
}

// The grid's switch has no camera of its own.
QString Kamerak::urlOfSwitch(int k)
{
    // cameraOfSwitch has four entries, so 5 must not reach the lookup below.
    if (k == gridChoice)
        return {};
    return core::AppState::shared().cameraUrls[cameraOfSwitch[k - 1]];
}

} // namespace camera
