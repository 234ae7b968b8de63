/*
 * Holds a picture either as a file name, looked up again at each use, or as a decoded frame. A
 * non-empty name takes precedence over the frame in the URL, the pixels and the comparison.
 */
#include "Image.h"

#include "Log.h"

#include "net/Utilities.h"

#include <QFile>

namespace ui {

Image::Image(const QImage &frame)
    : m_frame(frame)
{
}

Image Image::named(const QString &fileName)
{
    if (fileName.isEmpty() || !QFile::exists(net::Utilities::bundlePath(fileName))) {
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
    return QUrl(QStringLiteral("qrc") + net::Utilities::bundlePath(m_name));
}

QImage Image::image() const
{
    if (!m_name.isEmpty())
        return QImage(net::Utilities::bundlePath(m_name));
    return m_frame;
}

bool Image::operator==(const Image &other) const
{
    if (m_name != other.m_name)
        return false;
    if (!m_name.isEmpty())
        return true;
    // Compares the buffer address, not the pixels: equal pictures in separate buffers differ, and
    // a buffer refilled in place still compares equal.
    return m_frame.constBits() == other.m_frame.constBits() && m_frame.size() == other.m_frame.size();
}

} // namespace ui
