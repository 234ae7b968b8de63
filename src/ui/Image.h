#pragma once
/** @brief A picture: one compiled into the program by file name, or a decoded frame. */

#include <QImage>
#include <QString>
#include <QUrl>

namespace ui {

class Image
{
public:
    Image() = default; // none
    explicit Image(const QImage &frame);

    // The picture of that file name among the program's pictures; none (with one log line)
    // when the program has no such picture.
    static Image named(const QString &fileName);

    bool isNull() const { return m_name.isEmpty() && m_frame.isNull(); }
    QString name() const { return m_name; }
    // The URL the QML pieces draw a named picture from; empty for a frame.
    QUrl url() const;
    // The pixels: a frame as given, a named picture loaded on demand.
    QImage image() const;
    QSize size() const { return image().size(); }

    // Same named picture, or the same frame buffer.
    bool operator==(const Image &other) const;

private:
    QString m_name;
    QImage m_frame;
};

} // namespace ui
