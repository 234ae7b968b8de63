#include "FrameItem.h"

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
        // A threaded render loop uploads the texture after the sync has ended, when the reader may
        // already be writing the next picture into the same buffer: take the one copy the upload
        // needs now, while the buffer is stable.
        node->setTexture(window()->createTextureFromImage(frame.convertToFormat(QImage::Format_RGB32)));
        m_frameDirty = false;
        m_view->frameDrawn();
    }
    node->setRect(boundingRect());
    return node;
}

} // namespace ui
