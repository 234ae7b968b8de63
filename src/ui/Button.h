#pragma once
/** @brief A button with a picture for its normal state, a title and a tag; tapped on a plain touch. */

#include "Image.h"
#include "View.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace ui {

class Button : public ui::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonModel)
    QML_UNCREATABLE("made by the screen that shows it")
    Q_PROPERTY(QUrl pictureSource READ pictureSource NOTIFY pictureChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)

public:
    using View::View;

    Image picture() const { return m_picture; }
    void setPicture(const Image &picture);
    QUrl pictureSource() const { return m_picture.url(); }
    QString title() const { return m_title; }
    void setTitle(const QString &title);

signals:
    void pictureChanged();
    void titleChanged();
    // A touch lifted on the enabled button that no recogniser took.
    void tapped();

protected:
    void touchCompleted() override { emit tapped(); }

private:
    Image m_picture;
    QString m_title;
};

// A form's button: a title on a raised, rounded panel (its surface given, or the forms' own).
inline const QColor formSurface{0x29, 0x2d, 0x33};
Button *formButton(QObject *owner, const QString &title, const QColor &surface = formSurface);

} // namespace ui
