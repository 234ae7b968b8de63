#pragma once
/** @brief A line of text; drawn greyed while disabled. */

#include "View.h"

namespace ui {

class Label : public View
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(bool hasTextColor READ hasTextColor NOTIFY textColorChanged)

public:
    using View::View;

    QString text() const { return m_text; }
    void setText(const QString &text);
    // Invalid: the theme's text colour.
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    bool hasTextColor() const { return m_textColor.isValid(); }

signals:
    void textChanged();
    void textColorChanged();

private:
    QString m_text;
    QColor m_textColor;
};

} // namespace ui
