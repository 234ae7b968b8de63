#pragma once
/** @brief Shows one picture: a named one, or a decoded frame (camera pictures). */

#include "Image.h"
#include "View.h"

#include <QtQml/qqmlregistration.h>

#include <atomic>

namespace ui {

class ImageView : public ui::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ImageViewModel)
    QML_UNCREATABLE("made by the screen that shows it")
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)
    Q_PROPERTY(QSize drawnSize READ drawnSize NOTIFY drawnSizeChanged)
    Q_PROPERTY(bool dimmed READ isDimmed NOTIFY dimmedChanged)

public:
    using View::View;

    Image image() const { return m_image; }
    // Every call with a frame counts as a change: a camera reuses one buffer for its pictures.
    void setImage(const Image &image);

    QUrl source() const { return m_image.url(); }
    bool hasFrame() const { return m_image.url().isEmpty() && !m_image.isNull(); }

    // The size in device pixels, along the frame's own sides, that the window draws frames at; empty
    // before the first is drawn. A source that makes its frames this size has them drawn unscaled.
    QSize drawnSize() const { return m_drawnSize; }
    void setDrawnSize(QSize size);

    // Drawn dimmed: a picture older than the one it stands for (a camera's frozen or earlier picture).
    bool isDimmed() const { return m_dimmed; }
    void setDimmed(bool dimmed);

    // The items that draw this view on screen say so; each marks the frame it has taken into the scene.
    // A frame set while one is drawing it waits for its draw until then (a camera need not replace a
    // picture the window has not shown yet). Without a drawing item nothing waits.
    void attachDrawer() { ++m_drawers; }
    void detachDrawer();
    bool frameAwaitsDraw() const { return m_awaitsDraw.load(std::memory_order_acquire); }
    // Called while the scene syncs (the UI thread waits meanwhile).
    void frameDrawn() { m_awaitsDraw.store(false, std::memory_order_release); }

signals:
    // Every picture set (the drawing item's cue); the two below only when their value changes, so
    // that a camera's 25 pictures a second do not re-evaluate the bindings on them.
    void imageChanged();
    void sourceChanged();
    void hasFrameChanged();
    void drawnSizeChanged();
    void dimmedChanged();

private:
    Image m_image;
    QSize m_drawnSize;
    bool m_dimmed = false;
    int m_drawers = 0;
    std::atomic<bool> m_awaitsDraw = false;
};

} // namespace ui
