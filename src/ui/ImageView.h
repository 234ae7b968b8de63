#pragma once
/** @brief Shows one picture: a named one, or a decoded frame (camera pictures). */

#include "Image.h"
#include "View.h"

namespace ui {

class ImageView : public View
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source NOTIFY imageChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY imageChanged)

public:
    using View::View;

    Image image() const { return m_image; }
    // Every call with a frame counts as a change: a camera reuses one buffer for its pictures.
    void setImage(const Image &image);

    QUrl source() const { return m_image.url(); }
    bool hasFrame() const { return m_image.url().isEmpty() && !m_image.isNull(); }

signals:
    void imageChanged();

private:
    Image m_image;
};

} // namespace ui
