#include "Image.h"

#include "Log.h"

#include <QFile>

namespace ui {

// The program's pictures are compiled into this resource folder by the areas that use them.
static const QString pictureFolder = QStringLiteral(":/assets/");

Image::Image(const QImage &frame)
    : m_frame(frame)
{
}

QString Image::resourcePath(const QString &fileName)
{
    return pictureFolder + fileName;
}

Image Image::named(const QString &fileName)
{
    if (fileName.isEmpty() || !QFile::exists(resourcePath(fileName))) {
        qCWarning(lcUi).noquote() << "no picture named" << fileName;
        return {};
    }
    Image image;
    image.m_name = fileName;
    return image;
}

QUrl Image::url() const
{
    if (m_name.isEmpty())
        return {};
    return QUrl(QStringLiteral("qrc") + resourcePath(m_name));
}

QImage Image::image() const
{
    if (!m_name.isEmpty())
        return QImage(resourcePath(m_name));
    return m_frame;
}

bool Image::operator==(const Image &other) const
{
    if (m_name != other.m_name)
        return false;
    if (!m_name.isEmpty())
        return true;
    return m_frame.constBits() == other.m_frame.constBits() && m_frame.size() == other.m_frame.size();
}

} // namespace ui
