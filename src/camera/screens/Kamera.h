#pragma once
/** @brief The full-screen camera view ("Kamera"): the whole picture along the window's long side (turned a
 *  quarter turn in a portrait window), zoomable 1 to 4. */

#include "CameraScreen.h"
#include "ControlsFade.h"

#include "ui/ScrollView.h"

#include <QtQml/qqmlregistration.h>

namespace ui {
class Button;
class ImageView;
class Label;
class Spinner;
} // namespace ui

namespace camera {

class Kamera : public camera::CameraScreen, public ui::ScrollViewDelegate
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KameraScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/ImageView.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_MOC_INCLUDE("ui/Spinner.h")
    Q_PROPERTY(ui::ScrollView *ScrollView READ ScrollView CONSTANT)
    Q_PROPERTY(ui::ImageView *VideoImage READ VideoImage CONSTANT)
    Q_PROPERTY(ui::Button *Bezar READ Bezar CONSTANT)
    Q_PROPERTY(ui::Spinner *Video1Indicator READ Video1Indicator CONSTANT)
    Q_PROPERTY(ui::Label *VideoStatus READ VideoStatus CONSTANT)
    Q_PROPERTY(ui::Button *settingsButton READ settingsButton CONSTANT)
    Q_PROPERTY(ui::Button *soundButton READ soundButton CONSTANT)
    Q_PROPERTY(camera::ControlsFade *controls READ controls CONSTANT)
    // Why the view opened by itself (the gate opened, say); hidden when a person opened it.
    Q_PROPERTY(ui::Label *occasion READ occasion CONSTANT)

public:
    // The status tick (see CameraScreen): pictures are drawn as they come, not on it.
    static constexpr double frameInterval = 0.25;
    // A quarter turn clockwise: the picture lies along the screen's long side.
    static constexpr double rotation = 1.5707963267948966;
    static constexpr double minimumZoomScale = 1.0;
    static constexpr double maximumZoomScale = 4.0;
    // The picture opens unzoomed.
    static constexpr double initialZoomScale = 1.0;

    explicit Kamera(QObject *parent = nullptr);

    ui::ScrollView *ScrollView() const { return _ScrollView; }
    ui::ImageView *VideoImage() const { return _VideoImage; }
    ui::Button *Bezar() const { return _Bezar; }
    ui::Spinner *Video1Indicator() const { return _Video1Indicator; }
    ui::Label *VideoStatus() const { return _VideoStatus; }
    ui::Button *settingsButton() const { return settingsButton_; }
    // Turns the cameras' sound off or on; its title says which.
    ui::Button *soundButton() const { return soundButton_; }
    // How much the buttons show (the layout tells it whether they have room beside the picture).
    ControlsFade *controls() const { return controls_; }
    ui::Label *occasion() const { return occasion_; }
    // Says over the picture why the view opened by itself.
    void setOccasion(const QString &words);

    void Close();
    ui::View *viewForZooming(ui::ScrollView *scrollView) override;
    // It covers the whole window.
    bool fillsWindow() const override { return true; }
    // The layout's size: the picture lies along its long side, turned a quarter turn in a portrait
    // window, upright in a landscape one.
    Q_INVOKABLE void setAreaSize(const QSizeF &size);

protected:
    void loadView() override;
    void viewDidLoad() override;
    // The camera chosen on the camera page. Pictures come turned as the scroll view is, at the camera's
    // own resolution until the window has drawn one and then at the size it draws them; the scroll
    // view's content is the picture, which the layout fits whole into the window at zoom 1.
    QString cameraUrl(const CameraView *view) const override;
    bool picturesTurned() const override { return turned_; }
    QString cameraName(const CameraView *view) const override;

private:
    void showSound(bool on);
    void turn(bool turned);

    ui::ScrollView *_ScrollView = nullptr;
    ui::ImageView *_VideoImage = nullptr;
    ui::Button *_Bezar = nullptr;
    ui::Spinner *_Video1Indicator = nullptr;
    ui::Label *_VideoStatus = nullptr;
    ui::Button *settingsButton_ = nullptr;
    ui::Button *soundButton_ = nullptr;
    ui::Label *occasion_ = nullptr;
    QString occasionWords_;
    bool turned_ = true;
    ControlsFade *controls_ = new ControlsFade(this);
};

} // namespace camera
