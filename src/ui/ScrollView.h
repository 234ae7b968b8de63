#pragma once
/** @brief A scroll view whose content (one view, chosen by its delegate) zooms between two scales. */

#include "View.h"

#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace ui {

class ScrollView;

class ScrollViewDelegate
{
public:
    virtual ~ScrollViewDelegate() = default;
    virtual View *viewForZooming(ScrollView *scrollView) = 0;
};

class ScrollView : public ui::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollViewModel)
    QML_UNCREATABLE("made by the screen that shows it")
    Q_PROPERTY(double zoomScale READ zoomScale NOTIFY zoomScaleChanged)
    Q_PROPERTY(double minimumZoomScale READ minimumZoomScale NOTIFY zoomLimitsChanged)
    Q_PROPERTY(double maximumZoomScale READ maximumZoomScale NOTIFY zoomLimitsChanged)
    Q_PROPERTY(QSizeF contentSize READ contentSize NOTIFY contentSizeChanged)

public:
    using View::View;

    double zoomScale() const { return m_zoom; }
    // Kept within the minimum and maximum scales.
    void setZoomScale(double scale);
    double minimumZoomScale() const { return m_minimum; }
    void setMinimumZoomScale(double scale);
    double maximumZoomScale() const { return m_maximum; }
    void setMaximumZoomScale(double scale);
    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF &size);

    void setDelegate(ScrollViewDelegate *delegate) { m_delegate = delegate; }
    // The view that zooms: asked of the delegate; none without one.
    View *zoomedView();

    // A pinch or wheel from the user, relative to the present scale.
    Q_INVOKABLE void zoomByUser(double factor);

    // The content, `fitted` in size at zoom 1, is drawn centred in a view of `view` while smaller than
    // it; a scroll position is the content point at the view's top left, within the content's edges.
    // The scroll position that keeps the content point under `at` (in the view) there when the zoom
    // goes from `from` to `to`.
    static QPointF scrollKeeping(QPointF scroll, QPointF at, QSizeF fitted, QSizeF view, double from, double to);
    // Zooms by the user's `factor` around `at` (a pinch's centre, the wheel's place, a double tap): the
    // new scroll position, `scroll` when the zoom did not change.
    Q_INVOKABLE QPointF zoomByUserAround(QPointF scroll, QPointF at, QSizeF fitted, QSizeF view, double factor);
    // The scroll position moved with a finger by `by`, up to the content's edges.
    Q_INVOKABLE QPointF pannedByUser(QPointF scroll, QPointF by, QSizeF fitted, QSizeF view) const;
    // A double tap toggles between the whole content and twice it: the factor that does so from here.
    Q_INVOKABLE double doubleTapFactor() const { return (m_zoom > 1.01 ? 1.0 : 2.0) / m_zoom; }

signals:
    void zoomScaleChanged();
    void zoomLimitsChanged();
    void contentSizeChanged();

private:
    double m_zoom = 1.0;
    double m_minimum = 1.0;
    double m_maximum = 1.0;
    QSizeF m_contentSize;
    ScrollViewDelegate *m_delegate = nullptr;
};

} // namespace ui
