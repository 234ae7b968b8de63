/*
 * Passes pictures to the items that draw them, signalling source and frame changes only when those
 * values differ. An atomic flag tells whether a frame still waits to be drawn.
 */
#include "ImageView.h"

namespace ui {

void ImageView::setImage(const Image &image)
{
    const bool frame = image.url().isEmpty() && !image.isNull();
    if (!frame && image == m_image)
        return;
    const QUrl oldSource = source();
    const bool hadFrame = hasFrame();
    m_image = image;
    m_awaitsDraw.store(frame && m_drawers > 0, std::memory_order_release);
    emit imageChanged();
    if (source() != oldSource)
        emit sourceChanged();
    if (hasFrame() != hadFrame)
        emit hasFrameChanged();
}

void ImageView::detachDrawer()
{
    // With the last drawer gone nobody would mark the frame drawn, so its wait ends here.
    if (m_drawers > 0 && --m_drawers == 0)
        frameDrawn();
}

void ImageView::setDrawnSize(QSize size)
{
    if (size == m_drawnSize)
        return;
    m_drawnSize = size;
    emit drawnSizeChanged();
}

void ImageView::setDimmed(bool dimmed)
{
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    emit dimmedChanged();
}

} // namespace ui
