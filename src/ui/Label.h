#pragma once
/** @brief A line of text; drawn greyed while disabled. */

#include "ScreenText.h"
#include "View.h"

#include <QtQml/qqmlregistration.h>

namespace ui {

class Label : public ui::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelModel)
    QML_UNCREATABLE("made by the screen that shows it")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(bool hasTextColor READ hasTextColor NOTIFY textColorChanged)

public:
    using View::View;

    QString text() const { return m_text; }
    // Cut to the label's longest text (see screenText).
    void setText(const QString &text);
    // A label that shows the program's own long report, in a scrolling area, may take more than a
    // line's worth; texts set later are cut to this.
    void setMaxTextLength(qsizetype length) { m_maxTextLength = length; }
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
    qsizetype m_maxTextLength = maxScreenTextLength;
};

} // namespace ui
