#pragma once
/** @brief A swipeable container of pages: asks its data source for neighbours, shows a page indicator.
 * In a wide window it shows two pages side by side (the current one and its companion to the right)
 * and turns one page at a time. */

#include "Screen.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace ui {

class NavigationStack;
class PageContainer;

class PageDataSource
{
public:
    virtual ~PageDataSource() = default;
    // A new page object before/after the given page, or none at that end.
    virtual Screen *pageBefore(PageContainer *container, Screen *page) = 0;
    virtual Screen *pageAfter(PageContainer *container, Screen *page) = 0;
    // The indicator's number of dots, and the dot current at start.
    virtual int presentationCount(PageContainer *container) = 0;
    virtual int presentationIndex(PageContainer *container) = 0;
};

class PageContainer : public ui::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PageContainerModel)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/NavigationStack.h")
    Q_PROPERTY(ui::NavigationStack *currentStack READ currentStack NOTIFY currentPageChanged)
    Q_PROPERTY(ui::NavigationStack *neighbourStack READ neighbourStack NOTIFY neighbourChanged)
    Q_PROPERTY(int neighbourSide READ neighbourSide NOTIFY neighbourChanged)
    Q_PROPERTY(ui::NavigationStack *companionStack READ companionStack NOTIFY companionChanged)
    Q_PROPERTY(int columns READ columns NOTIFY companionChanged)
    Q_PROPERTY(int indicatorCount READ indicatorCount NOTIFY indicatorChanged)
    Q_PROPERTY(int indicatorIndex READ indicatorIndex NOTIFY indicatorChanged)
    Q_PROPERTY(QColor indicatorColor READ indicatorColor CONSTANT)
    Q_PROPERTY(QColor currentIndicatorColor READ currentIndicatorColor CONSTANT)
    Q_PROPERTY(QColor indicatorBackgroundColor READ indicatorBackgroundColor CONSTANT)

public:
    enum class Direction { Forward, Reverse };
    // Sides of a neighbour, as the QML piece passes them.
    static constexpr int before = -1;
    static constexpr int after = 1;

    // The look of every page indicator, set once at launch.
    struct Appearance
    {
        QColor pageIndicatorTintColor = Qt::lightGray;
        QColor currentPageIndicatorTintColor = Qt::white;
        QColor backgroundColor = Qt::black;
    };
    static Appearance &appearance();

    explicit PageContainer(QObject *parent = nullptr);
    ~PageContainer() override;

    void setDataSource(PageDataSource *source) { m_source = source; }
    PageDataSource *dataSource() const { return m_source; }

    // Shows the first page given (one page at a time), letting the shown one go; the
    // indicator starts over from the data source.
    void setViewControllers(const QList<Screen *> &pages, Direction direction, bool animated,
                            const std::function<void(bool)> &completion = {});
    // The visible page (the root of its navigation stack).
    QList<Screen *> viewControllers() const;
    Screen *currentPage() const;
    NavigationStack *currentStack() const { return m_current; }

    // A swipe towards a side began: asks the data source for that neighbour (letting go of a
    // neighbour prepared for the other side). True when there is one.
    Q_INVOKABLE bool prepareNeighbour(int side);
    // The swipe ended: on a turn the neighbour becomes the page and the old page is let go;
    // otherwise the neighbour is let go.
    Q_INVOKABLE void finishSwipe(bool turned);
    // A released drag turns the page when it went past this share of a page's width...
    static constexpr double turnShare = 0.3;
    // ...or was flicked towards the neighbour faster than this (points a second), whatever its length.
    static constexpr double flickSpeed = 600;
    // A drag `dx` points along (negative: towards the page after): where the page is drawn. The neighbour
    // on that side is prepared; with none there, the page gives only a little.
    Q_INVOKABLE double dragOffset(double dx);
    // The drag let go at `offset` with `velocity` (points a second) on pages `pageWidth` wide: whether
    // it turns to the neighbour.
    Q_INVOKABLE bool releaseTurns(double offset, double velocity, double pageWidth) const;
    // A whole swipe from code (the tour); false at an end.
    bool turnPage(Direction direction);
    // A tap on the indicator's dot of a page: turns page by page until that page shows (or no
    // neighbour comes on the way). False when it was shown already or could not be reached.
    Q_INVOKABLE bool turnToIndicator(int index);

    // How many pages the window has room for side by side: 1, or 2 in a wide window. With two the
    // current page is the left one and its companion (the page after it) the right one; at the last
    // page the current one moves back a page, so that two show. A turn then brings the page before the
    // current one or the one after the companion.
    Q_INVOKABLE void setColumns(int room);
    // The pages shown side by side (1 where there is only one page).
    int columns() const { return m_companion ? 2 : 1; }
    Screen *companionPage() const;
    NavigationStack *companionStack() const { return m_companion; }
    Screen *neighbourPage() const;
    NavigationStack *neighbourStack() const { return m_neighbour; }
    int neighbourSide() const { return m_neighbour ? m_neighbourSide : 0; }

    int indicatorCount() const { return m_indicatorCount; }
    int indicatorIndex() const { return m_indicatorIndex; }
    QColor indicatorColor() const { return appearance().pageIndicatorTintColor; }
    QColor currentIndicatorColor() const { return appearance().currentPageIndicatorTintColor; }
    QColor indicatorBackgroundColor() const { return appearance().backgroundColor; }

signals:
    void currentPageChanged();
    void neighbourChanged();
    void indicatorChanged();
    void companionChanged();

private:
    NavigationStack *adopt(Screen *page);
    void letGo(NavigationStack *stack);
    void setIndicator(int count, int index);
    void showCompanion();

    PageDataSource *m_source = nullptr;
    NavigationStack *m_current = nullptr;
    NavigationStack *m_neighbour = nullptr;
    int m_neighbourSide = 0;
    NavigationStack *m_companion = nullptr;
    bool m_wantsCompanion = false;
    int m_indicatorCount = 0;
    int m_indicatorIndex = 0;
};

} // namespace ui
