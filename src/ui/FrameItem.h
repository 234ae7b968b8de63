#pragma once
/** @brief Draws an image view's decoded frame (camera pictures) with one upload per picture. */

#include "ImageView.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ui {

class FrameItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::ImageView *view READ view WRITE setView NOTIFY viewChanged)

public:
    explicit FrameItem(QQuickItem *parent = nullptr);
    ~FrameItem() override;

    ImageView *view() const { return m_view; }
    void setView(ImageView *view);

signals:
    void viewChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    // The size the frame is drawn at in device pixels, along the item's own sides (turned or not).
    QSize devicePixelSize() const;

    QPointer<ImageView> m_view;
    QSize m_drawnSize;
    QMetaObject::Connection m_connection;
    bool m_frameDirty = true;
};

} // namespace ui
