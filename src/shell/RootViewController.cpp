/*
 * Holds the page container, supplies its pages by position in a fixed list of identifiers, and
 * polls for the house's status on a repeating timer. Going back, going home and presenting on top
 * all start from the presented screens, which lie over the pages, and then turn to the navigation
 * stacks of the one or two visible pages. The shared commandBusy flag holds polling back; turning
 * to another page clears it.
 */
#include "RootViewController.h"

#include "Log.h"

#include "core/AppState.h"
#include "net/JsonHttp.h"
#include "ui/Layout.h"
#include "ui/NavigationStack.h"
#include "ui/Presenter.h"

namespace shell {

using core::AppState;

RootViewController::RootViewController() = default;

const QStringList &RootViewController::contentPageRestorationIDs()
{
    if (m_contentPageRestorationIDs.isEmpty())
        m_contentPageRestorationIDs = pageIdentifiers;
    return m_contentPageRestorationIDs;
}

void RootViewController::viewDidLoad()
{
    ui::Screen::viewDidLoad();

    AppState::shared().buildPickLists();

    pageViewController = qobject_cast<ui::PageContainer *>(
        ui::Layout::shared().instantiate(QStringLiteral("PageViewController")));
    // Returning here also leaves the polling timer unstarted; the other methods check for a
    // missing container themselves.
    if (!pageViewController) {
        qCCritical(lcShell) << "the layout has no page container";
        return;
    }
    pageViewController->setDataSource(this);

    if (ui::Screen *first = viewControllerAtIndex(0))
        pageViewController->setViewControllers({first}, ui::PageContainer::Direction::Forward, false,
                                               [](bool) {});

    addChildScreen(pageViewController);
    pageViewController->setBackgroundColor(Qt::transparent);

    refTimer = ui::Timer::scheduled(this, AppState::pollInterval, true, [this](ui::Timer *t) { reftimer(t); });
}

bool RootViewController::goBack()
{
    // One call undoes one step: the topmost presented screen, or else one pushed screen. False
    // means there was nothing to go back from.
    const QList<ui::Screen *> presented = ui::Presenter::shared().screens();
    if (!presented.isEmpty()) {
        presented.last()->dismiss();
        return true;
    }
    if (!pageViewController)
        return false;
    // Two pages side by side: the one with a screen opened on it goes back.
    for (ui::NavigationStack *stack : {pageViewController->currentStack(), pageViewController->companionStack()}) {
        // Depth 1 is the page itself, which must stay.
        if (stack && stack->depth() > 1) {
            stack->pop();
            return true;
        }
    }
    return false;
}

ui::Screen *RootViewController::presentOnTop(ui::Screen *screen)
{
    if (!screen)
        return nullptr;
    const QList<ui::Screen *> presented = ui::Presenter::shared().screens();
    ui::Screen *over = presented.isEmpty() ? static_cast<ui::Screen *>(this) : presented.last();
    if (over->present(screen))
        return screen;
    // Ownership passes in with the call: a screen that could not be presented is deleted, so
    // callers may use only the returned pointer.
    delete screen;
    return nullptr;
}

void RootViewController::goHome()
{
    const QList<ui::Screen *> presented = ui::Presenter::shared().screens();
    // Closes from the top down and stops at unsaved edits. With three screens and edits in the
    // middle one, the top one closes and the other two stay.
    for (qsizetype i = presented.size() - 1; i >= 0; --i) {
        if (presented[i]->hasUnsavedEdits())
            return;
        presented[i]->dismiss();
    }
    if (!pageViewController)
        return;
    for (ui::NavigationStack *stack : {pageViewController->currentStack(), pageViewController->companionStack()}) {
        if (!stack)
            continue;
        // Both stacks are checked in full before either is changed, so edits on one page keep its
        // companion in place too.
        const QList<ui::Screen *> screens = stack->viewControllers();
        for (const ui::Screen *screen : screens) {
            if (screen->hasUnsavedEdits())
                return;
        }
    }
    const bool onFirstPage = pageViewController->currentPage()
                             && pageViewController->currentPage()->identifier() == pageIdentifiers.first();
    // Already home: the stacks are only unwound, which keeps the page instead of building a new
    // one.
    if (onFirstPage) {
        for (ui::NavigationStack *stack : {pageViewController->currentStack(), pageViewController->companionStack()})
            if (stack)
                stack->popToRoot();
        return;
    }
    AppState::shared().commandBusy = false;
    if (ui::Screen *first = viewControllerAtIndex(0))
        pageViewController->setViewControllers({first}, ui::PageContainer::Direction::Reverse, false, [](bool) {});
}

void RootViewController::reftimer(ui::Timer *)
{
    tolt();
}

void RootViewController::tolt()
{
    // A poll skipped here is not made up for; the next timer tick tries again.
    if (AppState::shared().commandBusy)
        return;
    auto *request = new net::JsonHttp(); // deletes itself when its exchange ends
    request->CommonMethod(QString());
}

ui::Screen *RootViewController::viewControllerAtIndex(quint64 index)
{
    const QStringList &ids = contentPageRestorationIDs();
    if (ids.isEmpty() || index >= quint64(ids.size()))
        return nullptr;
    // Records the page built last, which also changes when the container merely asks for a
    // neighbour.
    pageIndex = index;
    return ui::Layout::shared().instantiate(ids[qsizetype(index)]);
}

qsizetype RootViewController::positionOf(ui::Screen *page)
{
    // Matches by identifier, not by pointer; null or an unlisted page gives -1.
    return page ? contentPageRestorationIDs().indexOf(page->identifier()) : -1;
}

ui::Screen *RootViewController::pageBefore(ui::PageContainer *, ui::Screen *page)
{
    const qsizetype i = positionOf(page);
    if (i <= 0) // the first page, or one that is not in the list
        return nullptr;
    AppState::shared().commandBusy = false;
    return viewControllerAtIndex(quint64(i - 1));
}

ui::Screen *RootViewController::pageAfter(ui::PageContainer *, ui::Screen *page)
{
    const qsizetype i = positionOf(page);
    // The pages do not wrap round: with four identifiers, position 3 has no successor.
    if (i < 0 || i == contentPageRestorationIDs().size() - 1)
        return nullptr;
    AppState::shared().commandBusy = false;
    return viewControllerAtIndex(quint64(i + 1));
}

int RootViewController::presentationCount(ui::PageContainer *)
{
    return int(contentPageRestorationIDs().size());
}

int RootViewController::presentationIndex(ui::PageContainer *)
{
    return 0;
}

} // namespace shell
