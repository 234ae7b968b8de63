#include "FrameItem.h"

#include <QLineF>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

namespace ui {

FrameItem::FrameItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

FrameItem::~FrameItem()
{
    if (m_view)
        m_view->detachDrawer();
}

void FrameItem::setView(ImageView *view)
{
    if (m_view == view)
        return;
    disconnect(m_connection);
    if (m_view)
        m_view->detachDrawer();
    m_view = view;
    if (view) {
        view->attachDrawer();
        m_connection = connect(view, &ImageView::imageChanged, this, [this] {
            m_frameDirty = true;
            update();
        });
    }
    m_frameDirty = true;
    update();
    emit viewChanged();
}

QSGNode *FrameItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGSimpleTextureNode *>(old);
    // Read while the UI thread waits for the scene to sync, so the frame's buffer is stable.
    const QImage frame = m_view && m_view->hasFrame() ? m_view->image().image() : QImage();
    if (frame.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new QSGSimpleTextureNode;
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_frameDirty = true;
    }
    if (m_frameDirty) {
        // A threaded render loop uploads the texture after the sync has ended. The texture holds its own
        // reference to the picture until then, and a camera's buffer goes back to its pool only once
        // no picture refers to it, so the reader never writes into one waiting for its upload. Other
        // pictures are brought to the renderer's format (camera pictures already are: shared, not copied).
        node->setTexture(window()->createTextureFromImage(frame.convertToFormat(QImage::Format_RGB32)));
        m_frameDirty = false;
        m_view->frameDrawn();
    }
    node->setRect(boundingRect());
    if (const QSize drawn = devicePixelSize(); drawn != m_drawnSize) {
        m_drawnSize = drawn;
        // Told on the view's own thread: this may run on the render thread.
        QMetaObject::invokeMethod(m_view.data(), [view = m_view, drawn] {
            if (view)
                view->setDrawnSize(drawn);
        }, Qt::QueuedConnection);
    }
    return node;
}

QSize FrameItem::devicePixelSize() const
{
    const QPointF origin = mapToScene({0, 0});
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return {qRound(QLineF(origin, mapToScene({width(), 0})).length() * ratio),
            qRound(QLineF(origin, mapToScene({0, height()})).length() * ratio)};
}

} // namespace ui
