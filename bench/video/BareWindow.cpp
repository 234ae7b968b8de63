/*
 * Alternates two plain pictures in an otherwise empty Qt Quick window and measures what that costs
 * the window thread. A timer hands the item a picture, the item asks for a repaint, and the scene
 * graph then uploads the picture as a texture. After a settling second, context switches and
 * swapped frames are counted over the same span and returned as rates.
 */
#include "BareWindow.h"

#include "Measures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTimer>

#include <memory>

namespace {

// Draws the picture it was given last, as a texture of its own size.
class PictureItem : public QQuickItem
{
public:
    // Without this flag Qt Quick never calls updatePaintNode.
    PictureItem() { setFlag(ItemHasContents); }
    void show(QImage picture)
    {
        picture_ = std::move(picture);
        // Only schedules a repaint: of several pictures shown before the next frame, just the last
        // is drawn.
        update();
    }

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        auto *node = static_cast<QSGImageNode *>(old);
        if (!node)
            node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(picture_));
        // A new texture is made at each repaint, so the node must own it for the replaced one to
        // be freed.
        node->setOwnsTexture(true);
        node->setRect(0, 0, picture_.width(), picture_.height());
        return node;
    }

private:
    QImage picture_;
};

} // namespace

BareWakeUps bareWindowWakeUps(QSize size, int rate, int ms)
{
    QQuickView view;
    view.resize(size);
    auto *item = new PictureItem;
    item->setSize(size);
    view.setContent({}, nullptr, item);
    view.show();
    QImage pictures[2] = {QImage(size, QImage::Format_RGB32), QImage(size, QImage::Format_RGB32)};
    pictures[0].fill(Qt::darkGray);
    pictures[1].fill(Qt::lightGray);
    int next = 0;
    int drawn = 0;
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pace, &QTimer::timeout, [&] { item->show(pictures[next++ % 2]); });
    QObject::connect(&view, &QQuickWindow::frameSwapped, [&] { ++drawn; });
    // Whole milliseconds: a rate of 30 gives 33 ms, about 30.3 pictures a second. The rate must
    // not be zero.
    pace.start(1000 / rate);
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();

    // On Linux the main thread's id equals the process id, so this pair selects the window thread
    // alone.
    const qint64 pid = QCoreApplication::applicationPid();
    const qint64 before = contextSwitchesOf(pid, pid).value_or(0);
    drawn = 0;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = clock.elapsed() / 1000.0;
    // Divides by the time measured, as the loop may end later than asked.
    return {double(contextSwitchesOf(pid, pid).value_or(0) - before) / seconds, drawn / seconds};
}
