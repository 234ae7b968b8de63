/*
 * Keeps a zoom scale inside its limits and works out scroll positions for pinches and drags. Each
 * change of scale goes through setZoomScale, which clamps it; the user's factors reach it through
 * zoomByUser, which drops them while touches are refused. Scroll positions are not stored: the
 * caller passes in the present one with the sizes and takes back the new one, worked out axis by
 * axis.
 */
#include "ScrollView.h"

#include <algorithm>

#include "Assign.h"

namespace ui {

void ScrollView::setZoomScale(double scale)
{
    // The upper bound is never below the minimum, so while the two limits are crossed the minimum
    // wins.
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
    if (acceptsTouches() && factor > 0)
        setZoomScale(m_zoom * factor);
}

namespace {

// One axis of the content at a zoom: its drawn length, the scrollable length, and where it starts.
struct Axis
{
    double shown;
    double content;
    double offset;
    // Each member is computed from those declared above it, so their order must stay.
    Axis(double fitted, double view, double zoom)
        : shown(fitted * zoom)
        , content(std::max(view, shown))
        , offset((content - shown) / 2)
    {
    }
};

double clampScroll(double value, const Axis &axis, double view)
{
    return std::clamp(value, 0.0, std::max(0.0, axis.content - view));
}

double keptOnAxis(double scroll, double at, double fitted, double view, double from, double to)
{
    const Axis before(fitted, view, from);
    const Axis after(fitted, view, to);
    // The point under `at` as a share of the drawn length: fitted 100 in a view of 200, scroll 0,
    // at 100, zoom 1 to 4 gives (100 - 50) / 100 = 0.5, then 0 + 0.5 * 400 - 100 = 100.
    const double share = before.shown > 0 ? (scroll + at - before.offset) / before.shown : 0;
    return clampScroll(after.offset + share * after.shown - at, after, view);
}

} // namespace

QPointF ScrollView::scrollKeeping(QPointF scroll, QPointF at, QSizeF fitted, QSizeF view, double from, double to)
{
    return {keptOnAxis(scroll.x(), at.x(), fitted.width(), view.width(), from, to),
            keptOnAxis(scroll.y(), at.y(), fitted.height(), view.height(), from, to)};
}

QPointF ScrollView::zoomByUserAround(QPointF scroll, QPointF at, QSizeF fitted, QSizeF view, double factor)
{
    const double from = m_zoom;
    zoomByUser(factor);
    return m_zoom == from ? scroll : scrollKeeping(scroll, at, fitted, view, from, m_zoom);
}

QPointF ScrollView::pannedByUser(QPointF scroll, QPointF by, QSizeF fitted, QSizeF view) const
{
    return {clampScroll(scroll.x() - by.x(), Axis(fitted.width(), view.width(), m_zoom), view.width()),
            clampScroll(scroll.y() - by.y(), Axis(fitted.height(), view.height(), m_zoom), view.height())};
}

} // namespace ui
