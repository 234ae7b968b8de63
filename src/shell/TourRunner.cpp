#include "TourRunner.h"

#include "AppDelegate.h"
#include "RootViewController.h"

#include "Log.h"
#include "PanelSetup.h"
#include "PanelTour.h"

#include "core/AppState.h"
#include "core/WholeFile.h"
#include "net/JsonHttp.h"
#include "ui/NavigationStack.h"
#include "ui/Presenter.h"
#include "ui/Tour.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <sys/stat.h>

namespace shell {

// How often a wait looks again.
static constexpr int pollMs = 100;
// The page on screen at start redraws from the first status at its next refresh.
static constexpr int firstRedrawMs = int(core::AppState::pageRefreshInterval * 1000) + 200;
// A page brought in by a turn draws at load; this lets its pictures and layout settle.
static constexpr int settleMs = 300;

// The root is held as a plain pointer and has to outlive the runner. The window is guarded: once
// it is gone, m_window reads null and save fails.
TourRunner::TourRunner(QQuickWindow *window, RootViewController *root, const QString &dir, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_root(root)
    , m_dir(dir)
{
}

void TourRunner::start()
{
    // The pictures show the house (its gate, its alarm, its directory host): for the household only. A
    // folder made here is the owner's alone; one that was there keeps its own permissions.
    const bool existed = m_dir.exists();
    if (!m_dir.mkpath(QStringLiteral("."))
        || (!existed && !QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))) {
        finish(1, QStringLiteral("tour: cannot create the folder %1").arg(m_dir.path()));
        return;
    }
    connect(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::statusCopied, this, [this] {
        if (m_started)
            return;
        m_started = true;
        QTimer::singleShot(firstRedrawMs, this, &TourRunner::tourPage);
    });
    QTimer::singleShot(firstAnswerTimeoutMs, this, [this] {
        if (!m_started)
            finish(1, QStringLiteral("tour: no answer from the controller within %1 s").arg(firstAnswerTimeoutMs / 1000));
    });
}

void TourRunner::tourPage()
{
    ui::Screen *page = m_root->pageViewController->currentPage();
    if (!page || !save(page->identifier()))
        return;
    QList<ui::TourStop> stops;
    for (const ui::TourStop &stop : ui::Tour::stops()) {
        if (stop.pageIdentifier == page->identifier())
            stops.append(stop);
    }
    runStops(stops);
}

void TourRunner::runStops(QList<ui::TourStop> stops)
{
    if (stops.isEmpty()) {
        nextPage();
        return;
    }
    const ui::TourStop stop = stops.takeFirst();
    if (stop.applies && !stop.applies()) {
        std::fprintf(stderr, "otthon: tour: %s left out: it has nothing to show in this run\n", qPrintable(stop.name));
        runStops(stops);
        return;
    }
    ui::Screen *page = m_root->pageViewController->currentPage();
    ui::Screen *opened = stop.open ? stop.open(page) : nullptr;
    QPointer<ui::Screen> screen = opened ? opened : page;
    auto ready = [stop, screen] { return !stop.ready || (screen && stop.ready(screen)); };
    waitUntil(ready, ui::Tour::readyTimeoutMs, [this, stop, stops](bool inTime) {
        if (!inTime)
            std::fprintf(stderr, "otthon: tour: %s was not ready in time; saved as it was\n", qPrintable(stop.name));
        if (!save(stop.name))
            return;
        closeOpened();
        QTimer::singleShot(settleMs, this, [this, stops] { runStops(stops); });
    });
}

void TourRunner::nextPage()
{
    if (!m_root->pageViewController->turnPage(ui::PageContainer::Direction::Forward)) {
        landscape();
        return;
    }
    QTimer::singleShot(settleMs, this, &TourRunner::tourPage);
}

void TourRunner::landscape()
{
    ui::PageContainer *pages = m_root->pageViewController;
    // The condition does the turning: it goes back until no earlier page is left, so the landscape
    // picture begins with the first page.
    while (pages->turnPage(ui::PageContainer::Direction::Reverse)) {
    }
    if (m_window)
        m_window->resize(landscapeSize);
    // The new size may reach the layout only through later events, so the column count is polled
    // instead of read at once.
    waitUntil([pages] { return pages->columns() == 2; }, ui::Tour::readyTimeoutMs, [this](bool inTime) {
        if (!inTime) {
            finish(1, QStringLiteral("tour: a landscape window did not show two pages"));
            return;
        }
        // The pages brought back draw the status at their next refresh.
        QTimer::singleShot(firstRedrawMs, this, [this] {
            if (save(QStringLiteral("fekvo")))
                finish(0);
        });
    });
}

// A file of the tour is whole or not there: a full disk fails the tour instead of leaving half a file.
static bool writeFile(const QString &path, const QByteArray &bytes)
{
    core::WriteError error;
    if (core::writeWholeFile(path, bytes, S_IRUSR | S_IWUSR, &error))
        return true;
    qCWarning(lcShell).noquote() << "tour:" << path << ":" << error.detail;
    return false;
}

bool TourRunner::save(const QString &name)
{
    // The counter rises before use and is padded to two digits, so a first picture of Kulso
    // becomes 01-Kulso.png and names sort in tour order.
    const QString path = m_dir.absoluteFilePath(QStringLiteral("%1-%2.png").arg(++m_saved, 2, 10, QLatin1Char('0')).arg(name));
    const QImage picture = m_window ? m_window->grabWindow() : QImage();
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is encoded in memory first, so a failed grab or encoding never touches the disk.
    if (picture.isNull() || !picture.save(&buffer, "PNG") || !writeFile(path, png)) {
        finish(1, QStringLiteral("tour: cannot save %1").arg(path));
        return false;
    }
    if (!saveTexts(QString(path).replace(QLatin1String(".png"), QLatin1String(".txt")))) {
        finish(1, QStringLiteral("tour: cannot save the texts beside %1").arg(path));
        return false;
    }
    // Printed only once both files are written, and flushed so that a reader on a pipe sees each
    // path at once.
    std::printf("%s\n", qPrintable(path));
    std::fflush(stdout);
    return true;
}

// Every text drawn in the item's tree, one a line; "cut: " before one that is elided or runs
// past the window's edge.
static void collectTexts(QQuickItem *item, const QRectF &window, QStringList &lines)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // Scrolled out of a clipping view (a form below its fold): not drawn, so neither read nor cut.
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip() && !up->mapRectToScene(up->boundingRect()).intersects(item->mapRectToScene(item->boundingRect())))
            return;
    }
    const QString text = item->inherits("QQuickText") ? item->property("text").toString() : QString();
    if (!text.trimmed().isEmpty()) {
        // Placed along the item's own axes first, so that a turned text is judged where it is drawn.
        const qreal inked = item->property("contentWidth").toReal();
        const int align = item->property("horizontalAlignment").toInt();
        const qreal spare = item->width() - inked;
        const qreal left = align == Qt::AlignHCenter ? spare / 2 : align == Qt::AlignRight ? spare : 0;
        const QRectF drawn = item->mapRectToScene(QRectF(left, 0, inked, item->height()));
        const bool cut = item->property("truncated").toBool() || !window.adjusted(-1, -1, 1, 1).contains(drawn);
        lines << (cut ? QStringLiteral("cut: ") : QString()) + text;
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, window, lines);
}

bool TourRunner::saveTexts(const QString &path)
{
    QStringList lines;
    if (m_window)
        collectTexts(m_window->contentItem(), QRectF(0, 0, m_window->width(), m_window->height()), lines);
    return writeFile(path, lines.join(u'\n').toUtf8() + '\n');
}


// Looks first after one interval, not immediately, and counts ticks rather than clock time. With a
// timeout of 250 it looks at 100, 200 and 300, then gives up; a condition met on that last look
// still counts as in time.
void TourRunner::waitUntil(std::function<bool()> ready, int timeoutMs, std::function<void(bool)> then)
{
    auto *poll = new QTimer(this);
    auto waited = std::make_shared<int>(0);
    connect(poll, &QTimer::timeout, this, [poll, waited, timeoutMs, ready, then] {
        *waited += pollMs;
        const bool isReady = ready();
        if (!isReady && *waited < timeoutMs)
            return;
        // The timer is inside its own signal here, so its deletion is deferred; stopping it first
        // keeps it from firing again while the continuation runs.
        poll->deleteLater();
        poll->stop();
        then(isReady);
    });
    poll->start(pollMs);
}

void TourRunner::closeOpened()
{
    if (PanelSetup *panel = PanelSetup::running())
        endPanelTourStop(panel);
    ui::Presenter::shared().dismissAll();
    if (ui::NavigationStack *stack = m_root->pageViewController->currentStack())
        stack->popToRoot();
}

void TourRunner::finish(int code, const QString &failure)
{
    if (!failure.isEmpty())
        failStart(failure);
    // This only asks the event loop to end and then returns, so a failing step must itself return
    // without scheduling more.
    QCoreApplication::exit(code);
}

} // namespace shell
