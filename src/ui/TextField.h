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
    Q_PROPERTY(QString shownText READ shownText NOTIFY shownTextChanged)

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

    // What the field on screen holds: the text, or for a secret a dot for each of its letters. A secret
    // never reaches the field itself, so nothing that reads the field (a screen reader, its events, the
    // clipboard) can have it.
    QString shownText() const;
    static constexpr QChar dot = QChar(0x2022);
    // The field's shown text after an edit there (a letter typed, a paste, an erase, a selection
    // replaced), the cursor at `cursor` after it, applied to the text: for a secret, the dots the edit
    // left stand for the letters they stood for, and what it put before the cursor was typed. The
    // cursor's place after the edit.
    Q_INVOKABLE int edit(const QString &shown, int cursor);

    // Enter on the form's last field: the form's action (its screen connects to `submitted`).
    // Enter on any other field moves on to the next one, in the layout.
    Q_INVOKABLE void submit() { emit submitted(); }

signals:
    void submitted();
    void textChanged();
    void placeholderChanged();
    void secureTextEntryChanged();
    void shownTextChanged();

private:
    QString m_text;
    QString m_placeholder;
    bool m_secure = false;
};

} // namespace ui
