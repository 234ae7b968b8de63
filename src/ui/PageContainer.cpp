/*
 * Shows pages that a source supplies one by one: the current page, an optional companion beside it
 * and, during a swipe, a neighbour. Each sits as the root of its own navigation stack, made by
 * adopt and discarded by letGo. A drag fetches the neighbour through dragOffset, releaseTurns
 * judges the release, and finishSwipe commits the turn or drops the neighbour; turnPage takes the
 * same path in one go. New pages or another column count first end a swipe under way, since its
 * neighbour was picked for the old arrangement.
 */
#include "PageContainer.h"

#include <cmath>

#include "NavigationStack.h"
#include "Timer.h"

#include <utility>

namespace ui {

PageContainer::Appearance &PageContainer::appearance()
{
    static Appearance look;
    return look;
}

PageContainer::PageContainer(QObject *parent)
    : Screen(parent)
{
}

PageContainer::~PageContainer() = default;

NavigationStack *PageContainer::adopt(Screen *page)
{
    // Each page opens its screens on a navigation stack of its own.
    auto *stack = new NavigationStack(page, this);
    page->loadViewIfNeeded();
    return stack;
}

void PageContainer::letGo(NavigationStack *stack)
{
    if (!stack)
        return;
    // Its timers stop now, not at the deferred deletion, so a page let go does nothing more.
    Timer::invalidateAll(stack);
    stack->deleteLater();
}

void PageContainer::setViewControllers(const QList<Screen *> &pages, Direction, bool,
                                       const std::function<void(bool)> &completion)
{
    // Only the first page is used; the companion comes from the source. An empty list or a null
    // first page changes nothing and leaves the completion uncalled.
    if (pages.isEmpty() || !pages.first())
        return;
    finishSwipe(false);
    NavigationStack *old = m_current;
    NavigationStack *oldCompanion = std::exchange(m_companion, nullptr);
    m_current = adopt(pages.first());
    emit currentPageChanged();
    letGo(old);
    letGo(oldCompanion);
    if (m_source)
        setIndicator(m_source->presentationCount(this), m_source->presentationIndex(this));
    showCompanion();
    // showCompanion announces a companion it finds; this covers one that went without a
    // replacement.
    if (oldCompanion && !m_companion)
        emit companionChanged();
    if (completion)
        completion(true);
}

QList<Screen *> PageContainer::viewControllers() const
{
    if (Screen *page = currentPage())
        return {page};
    return {};
}

Screen *PageContainer::currentPage() const
{
    return m_current ? m_current->rootScreen() : nullptr;
}

Screen *PageContainer::neighbourPage() const
{
    return m_neighbour ? m_neighbour->rootScreen() : nullptr;
}

Screen *PageContainer::companionPage() const
{
    return m_companion ? m_companion->rootScreen() : nullptr;
}

void PageContainer::setColumns(int room)
{
    const bool wants = room >= 2;
    if (wants == m_wantsCompanion)
        return;
    m_wantsCompanion = wants;
    finishSwipe(false);
    if (wants) {
        showCompanion();
        return;
    }
    if (NavigationStack *companion = std::exchange(m_companion, nullptr)) {
        emit companionChanged();
        letGo(companion);
    }
}

void PageContainer::showCompanion()
{
    if (!m_wantsCompanion || m_companion || !m_source || !currentPage())
        return;
    if (Screen *next = m_source->pageAfter(this, currentPage())) {
        m_companion = adopt(next);
    } else if (Screen *previous = m_source->pageBefore(this, currentPage())) {
        // The last page: it shows on the right, the one before it on the left.
        m_companion = std::exchange(m_current, adopt(previous));
        emit currentPageChanged();
        // The current page is now one earlier: with three pages and the last one shown, the index
        // goes from 2 to 1.
        setIndicator(m_indicatorCount, qMax(0, m_indicatorIndex - 1));
    } else {
        return; // a single page fills the width alone
    }
    emit companionChanged();
}

bool PageContainer::prepareNeighbour(int side)
{
    if (side != before && side != after)
        return false;
    // Further drag steps towards the same side keep the page already fetched; a change of side
    // drops it first.
    if (m_neighbour && m_neighbourSide == side)
        return true;
    finishSwipe(false);
    if (!m_source || !currentPage())
        return false;
    // Two pages side by side: the page after is the one after the right-hand page.
    Screen *page = side == before ? m_source->pageBefore(this, currentPage())
                                  : m_source->pageAfter(this, m_companion ? companionPage() : currentPage());
    if (!page)
        return false;
    m_neighbour = adopt(page);
    m_neighbourSide = side;
    emit neighbourChanged();
    return true;
}

double PageContainer::dragOffset(double dx)
{
    const int side = dx < 0 ? after : before;
    // With a page on that side the drag follows the finger; at the end of the row it resists, so a
    // dx of -40 moves the page by -10.
    return dx != 0 && prepareNeighbour(side) ? dx : dx / 4;
}

bool PageContainer::releaseTurns(double offset, double velocity, double pageWidth) const
{
    const int side = neighbourSide();
    if (side == 0)
        return false;
    // The page after goes with leftward, negative movement, so the sign is flipped: only a flick
    // towards the neighbour's side counts.
    const bool flicked = -velocity * side > flickSpeed;
    return std::abs(offset) > pageWidth * turnShare || flicked;
}

void PageContainer::finishSwipe(bool turned)
{
    if (!m_neighbour)
        return;
    NavigationStack *neighbour = m_neighbour;
    // Cleared before any signal, so that a listener calling back into finishSwipe finds nothing
    // left to finish.
    m_neighbour = nullptr;
    if (!turned) {
        emit neighbourChanged();
        letGo(neighbour);
        return;
    }
    // The pages shift one place towards the side the neighbour came from; the one pushed out goes.
    NavigationStack *old = nullptr;
    // Say A and B show side by side. With C after them, B becomes current, C the companion, and A
    // goes; with Z before them, Z becomes current, A the companion, and B goes.
    if (!m_companion)
        old = std::exchange(m_current, neighbour);
    else if (m_neighbourSide == after)
        old = std::exchange(m_current, std::exchange(m_companion, neighbour));
    else
        old = std::exchange(m_companion, std::exchange(m_current, neighbour));
    emit neighbourChanged();
    emit currentPageChanged();
    if (m_companion)
        emit companionChanged();
    letGo(old);
    // Held within the count, so a turn past the last dot stays on it; a count of 0 gives index 0.
    setIndicator(m_indicatorCount, qBound(0, m_indicatorIndex + m_neighbourSide, qMax(0, m_indicatorCount - 1)));
}

bool PageContainer::turnPage(Direction direction)
{
    if (!prepareNeighbour(direction == Direction::Forward ? after : before))
        return false;
    finishSwipe(true);
    return true;
}

bool PageContainer::turnToIndicator(int index)
{
    if (index < 0 || index >= m_indicatorCount || index == m_indicatorIndex)
        return false;
    const Direction towards = index > m_indicatorIndex ? Direction::Forward : Direction::Reverse;
    // Each turn moves the indicator by one; a page that supplies no neighbour stops the way.
    for (int steps = m_indicatorCount; steps > 0 && m_indicatorIndex != index; --steps) {
        if (!turnPage(towards))
            break;
    }
    // False when the way stopped early; the pages turned until then stay turned.
    return m_indicatorIndex == index;
}

void PageContainer::setIndicator(int count, int index)
{
    if (count == m_indicatorCount && index == m_indicatorIndex)
        return;
    m_indicatorCount = count;
    m_indicatorIndex = index;
    emit indicatorChanged();
}

} // namespace ui
