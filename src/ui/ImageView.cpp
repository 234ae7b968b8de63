#include "ImageView.h"

namespace ui {

void ImageView::setImage(const Image &image)
{
    const bool frame = image.url().isEmpty() && !image.isNull();
    if (!frame && image == m_image)
        return;
    m_image = image;
    emit imageChanged();
}

} // namespace ui
