/*
 * Keeps the zoom scale between its two limits, whether it is set by code, by the user or by a
 * change of the limits themselves.
 */
#include "ScrollView.h"

#include "Assign.h"

namespace ui {

void ScrollView::setZoomScale(double scale)
{
    // The upper bound is never below the minimum: with minimum 2 and maximum 1, the scale becomes
    // 2.
    assignProperty(m_zoom, qBound(m_minimum, scale, qMax(m_minimum, m_maximum)), this,
                   &ScrollView::zoomScaleChanged);
}

void ScrollView::setMinimumZoomScale(double scale)
{
    if (assignProperty(m_minimum, scale, this, &ScrollView::zoomLimitsChanged))
        setZoomScale(m_zoom);
}

void ScrollView::setMaximumZoomScale(double scale)
{
    if (assignProperty(m_maximum, scale, this, &ScrollView::zoomLimitsChanged))
        setZoomScale(m_zoom);
}

void ScrollView::setContentSize(const QSizeF &size)
{
    assignProperty(m_contentSize, size, this, &ScrollView::contentSizeChanged);
}

View *ScrollView::zoomedView()
{
    return m_delegate ? m_delegate->viewForZooming(this) : nullptr;
}

void ScrollView::zoomByUser(double factor)
{
    // A factor of zero or less has no meaning as a relative zoom and is ignored.
    if (acceptsTouches() && factor > 0)
        setZoomScale(m_zoom * factor);
}

} // namespace ui
