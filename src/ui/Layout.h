#pragma once
/** @brief The layout loader: identifiers to screen classes and their QML files, and named transitions. */

#include <QHash>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace ui {

class Screen;

class Layout : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<Screen *()>;
    enum class TransitionKind { Push, Present };
    struct Transition
    {
        QString destination; // identifier of the screen it opens
        TransitionKind kind;
    };

    static Layout &shared();

    // Registers a screen under an identifier; a later registration of the same identifier
    // replaces the earlier one (the real pages replace the shell's placeholders this way).
    void registerScreen(const QString &identifier, Factory factory, const QUrl &qml);
    template <typename T>
    void registerScreen(const QString &identifier, const QUrl &qml)
    {
        registerScreen(identifier, [] { return new T; }, qml);
    }
    bool contains(const QString &identifier) const { return m_screens.contains(identifier); }

    // A new screen of that identifier, not yet loaded; none (with one log line) when unknown.
    Screen *instantiate(const QString &identifier) const;

    void registerTransition(const QString &name, const QString &destination, TransitionKind kind);
    std::optional<Transition> transition(const QString &name) const;

signals:
    // A screen's QML could not be drawn.
    void layoutFailed(const QString &identifier, const QString &message);

private:
    struct Entry
    {
        Factory factory;
        QUrl qml;
    };
    QHash<QString, Entry> m_screens;
    QHash<QString, Transition> m_transitions;
};

} // namespace ui
