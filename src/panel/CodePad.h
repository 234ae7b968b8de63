#pragma once
/** @brief The code pad ("Kod"): what the code is asked for, the digits typed shown as dots, ten digit keys,
 *  a delete and an enter key, and the outcome in words; it closes by itself after a while untouched. */

#include "CodeGuard.h"

#include "ui/Screen.h"

#include <QPointer>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>

#include <array>

Q_MOC_INCLUDE("ui/Button.h")

namespace ui {
class Button;
class Timer;
} // namespace ui

namespace panel {

class CodePad : public ui::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CodePadScreen)
    QML_UNCREATABLE("made by the layout")
    Q_PROPERTY(QString title READ title CONSTANT)
    // How many digits are typed (never which).
    Q_PROPERTY(int typed READ typed NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool messageIsBad READ messageIsBad NOTIFY changed)
    // "0" to "9", in the order 1 2 3 4 5 6 7 8 9 0.
    Q_PROPERTY(QQmlListProperty<ui::Button> digits READ digitList CONSTANT)
    Q_PROPERTY(ui::Button *Torles READ Torles CONSTANT)
    Q_PROPERTY(ui::Button *Belepes READ Belepes CONSTANT)
    Q_PROPERTY(ui::Button *Megse READ Megse CONSTANT)

public:
    static inline const QString identifier = QStringLiteral("Kod");
    // Untouched this long, the pad closes and nothing is sent.
    static constexpr double idleSeconds = 30;

    // What the pad is for (CommandPin.h's names), the guard that checks the code and what runs on the
    // right one.
    void ask(CodeGuard *guard, const QString &what, ui::GuardedAction action);

    QString title() const { return m_title; }
    int typed() const { return int(m_code.size()); }
    QString message() const { return m_message; }
    bool messageIsBad() const { return m_bad; }
    QQmlListProperty<ui::Button> digitList();
    ui::Button *Torles() const { return _Torles; }
    ui::Button *Belepes() const { return _Belepes; }
    ui::Button *Megse() const { return _Megse; }

    // The keyboard's keys, as the pad's own (the digits, Backspace, Enter).
    Q_INVOKABLE void type(const QString &digit);
    Q_INVOKABLE void erase();
    Q_INVOKABLE void enter();
    Q_INVOKABLE void cancel() { dismiss(); }

signals:
    void changed();

protected:
    void loadView() override;

private:
    void touched();
    void say(const QString &text, bool bad);
    QString lockedText(qint64 untilMs) const;

    QPointer<CodeGuard> m_guard;
    ui::GuardedAction m_action;
    QString m_title;
    QString m_code; // the digits typed: never shown, logged or read out
    QString m_message;
    bool m_bad = false;
    QList<ui::Button *> m_digits;
    ui::Button *_Torles = nullptr;
    ui::Button *_Belepes = nullptr;
    ui::Button *_Megse = nullptr;
    QPointer<ui::Timer> m_idle;
};

} // namespace panel
