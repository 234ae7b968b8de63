#pragma once
/** @brief A line of text the user types: its text both ways, a placeholder, hidden letters for a secret. */

#include "View.h"

#include <QtQml/qqmlregistration.h>

namespace ui {

class TextField : public ui::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TextFieldModel)
    QML_UNCREATABLE("made by the screen that shows it")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(bool secureTextEntry READ isSecureTextEntry WRITE setSecureTextEntry NOTIFY secureTextEntryChanged)

public:
    using View::View;

    // Set by the program or by typing (the field's QML piece writes what the user typed).
    QString text() const { return m_text; }
    void setText(const QString &text);

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);

    // The letters are drawn as dots (a password), and the keyboard learns nothing from them.
    bool isSecureTextEntry() const { return m_secure; }
    void setSecureTextEntry(bool secure);

    // Enter on the form's last field: the form's action (its screen connects to `submitted`).
    // Enter on any other field moves on to the next one, in the layout.
    Q_INVOKABLE void submit() { emit submitted(); }

signals:
    void submitted();
    void textChanged();
    void placeholderChanged();
    void secureTextEntryChanged();

private:
    QString m_text;
    QString m_placeholder;
    bool m_secure = false;
};

} // namespace ui
