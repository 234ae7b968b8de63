#pragma once
/** @brief The headless tour: once the first status has arrived, saves every page and screen as PNG. */

#include <QDir>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSize>

#include <functional>



namespace ui {
class Screen;
struct TourStop;
} // namespace ui

namespace shell {

class RootViewController;

class TourRunner : public QObject
{
    Q_OBJECT

public:
    // How long the tour waits for the controller's first answer.
    static constexpr int firstAnswerTimeoutMs = 15000;
    static constexpr QSize landscapeSize{1280, 800};

    TourRunner(QQuickWindow *window, RootViewController *root, const QString &dir, QObject *parent);

    // Waits for the first status copy, then tours; the program ends with 0 after the last
    // picture (the first two pages side by side in a landscape window), or with 1 (and one line) when
    // no answer came or a picture cannot be saved.
    void start();

private:
    void tourPage();
    void runStops(QList<ui::TourStop> stops);
    void nextPage();
    void landscape();
    bool save(const QString &name);
    // Writes the texts on screen beside the picture, so a run can be checked for language and cut-offs.
    bool saveTexts(const QString &path);
    void waitUntil(std::function<bool()> ready, int timeoutMs, std::function<void(bool)> then);
    void closeOpened();
    void finish(int code, const QString &failure = {});

    QPointer<QQuickWindow> m_window;
    RootViewController *m_root;
    QDir m_dir;
    int m_saved = 0;
    bool m_started = false;
};

} // namespace shell
