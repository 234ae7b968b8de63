// The page container: neighbours from the data source, page objects let go with their timers,
// the indicator, two pages side by side in a wide window.

#include "ui/NavigationStack.h"
#include "ui/PageContainer.h"
#include "ui/Timer.h"

#include <QPointer>
#include <QTest>

// A page known by its name, with a timer that shows whether the page was let go properly. The
// timer exists only once the view has loaded, so refTimer is null before that.
class Page : public ui::Screen
{
public:
    QString name;
    QPointer<ui::Timer> refTimer;
    explicit Page(QString name)
        : name(std::move(name))
    {
    }

protected:
    void viewDidLoad() override { refTimer = ui::Timer::scheduled(this, 60, true, {}); }
};

// Three pages in a row; counts the questions it is asked.
class Row : public ui::PageDataSource
{
public:
    QStringList names{"A", "B", "C"};
    int asked = 0;

    // Each call makes a new page without a parent, for the container to own. An index outside the
    // row gives null: before "A" that is make(-1), after "C" make(3).
    ui::Screen *make(qsizetype i) { return i >= 0 && i < names.size() ? new Page(names[i]) : nullptr; }
    qsizetype at(ui::Screen *page) { return names.indexOf(static_cast<Page *>(page)->name); }
    // Counted even when the answer is null, so `asked` is the number of questions and not of pages
    // made.
    ui::Screen *pageBefore(ui::PageContainer *, ui::Screen *page) override { ++asked; return make(at(page) - 1); }
    ui::Screen *pageAfter(ui::PageContainer *, ui::Screen *page) override { ++asked; return make(at(page) + 1); }
    int presentationCount(ui::PageContainer *) override { return int(names.size()); }
    // Stays 0 whatever page is shown, so the indicator positions checked after a turn must come
    // from the container's own count.
    int presentationIndex(ui::PageContainer *) override { return 0; }
};

// The names of the visible pages from left to right: "A" in one column, "AB" in two. The casts
// hold because Row makes nothing but Page objects.
static QString shown(const ui::PageContainer &c)
{
    QString names = c.currentPage() ? static_cast<Page *>(c.currentPage())->name : QString();
    if (c.companionPage())
        names += static_cast<Page *>(c.companionPage())->name;
    return names;
}

class PageContainerTest : public QObject
{
    Q_OBJECT

    Row row;
    // Declared after `row` so that it is destroyed first: it keeps a pointer to its data source.
    std::unique_ptr<ui::PageContainer> container;

private slots:
    // Runs before every test and every data row, so each starts on a new "A" with the names and
    // the question count reset.
    void init()
    {
        row = Row();
        container = std::make_unique<ui::PageContainer>();
        container->setDataSource(&row);
        bool completed = false;
        container->setViewControllers({row.make(0)}, ui::PageContainer::Direction::Forward, false,
                                      [&](bool done) { completed = done; });
        // No event loop runs in between, so an unanimated change has to call its completion before
        // setViewControllers returns.
        QVERIFY(completed);
    }

    void startsOnTheGivenPage_loadedInItsOwnStack()
    {
        QCOMPARE(shown(*container), QStringLiteral("A"));
        QVERIFY(container->currentPage()->isViewLoaded());
        QCOMPARE(container->currentPage()->navigationStack(), container->currentStack());
        QCOMPARE(container->viewControllers().size(), 1);
        QCOMPARE(container->indicatorCount(), 3);
        QCOMPARE(container->indicatorIndex(), 0);
        QCOMPARE(row.asked, 0); // no neighbour is asked for before a swipe
    }

    void noNeighbourAtTheEnds()
    {
        QVERIFY(!container->prepareNeighbour(ui::PageContainer::before));
        QCOMPARE(container->neighbourSide(), 0);
        QVERIFY(container->turnPage(ui::PageContainer::Direction::Forward));
        QVERIFY(container->turnPage(ui::PageContainer::Direction::Forward));
        QCOMPARE(shown(*container), QStringLiteral("C"));
        // A refused turn must leave the indicator where it was, on the last of the three pages.
        QVERIFY(!container->turnPage(ui::PageContainer::Direction::Forward));
        QCOMPARE(container->indicatorIndex(), 2);
    }

    // A drag follows the finger where a neighbour is (and prepares it), gives only a little where none
    // is; let go, it turns past a share of the page or when flicked towards the neighbour.
    void dragAndRelease_decideTheTurn_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("turns");
        // Negative is towards the page after. A third of the 414 wide page is 138, so 140 is just
        // enough, while the 40 of the next rows is about a tenth and needs a flick.
        QTest::newRow("towards the page after, past a third") << -140.0 << 0.0 << -140.0 << true;
        QTest::newRow("towards the page after, a little") << -40.0 << 0.0 << -40.0 << false;
        QTest::newRow("a little, flicked towards it") << -40.0 << -900.0 << -40.0 << true;
        QTest::newRow("a little, flicked back") << -40.0 << 900.0 << -40.0 << false;
        // "A" has no page before it: 200 / 4 = 50, and even a fast flick cannot turn.
        QTest::newRow("towards no page: gives a quarter, never turns") << 200.0 << 2000.0 << 50.0 << false;
    }
    void dragAndRelease_decideTheTurn()
    {
        QFETCH(double, dx);
        QFETCH(double, velocity);
        QFETCH(double, offset);
        QFETCH(bool, turns);
        const double pageWidth = 414;
        // Has to come before releaseTurns, since this call prepares the neighbour that the release
        // would turn to.
        QCOMPARE(container->dragOffset(dx), offset);
        QCOMPARE(container->releaseTurns(offset, velocity, pageWidth), turns);
    }

    // A tap on a page's dot turns page by page to it, either way; its own dot or one beyond the
    // pages does nothing.
    void aDotTurnsToItsPage()
    {
        QVERIFY(container->turnToIndicator(2));
        QCOMPARE(shown(*container), QStringLiteral("C"));
        QVERIFY(container->turnToIndicator(0));
        QCOMPARE(shown(*container), QStringLiteral("A"));
        QVERIFY(!container->turnToIndicator(0));
        // Three pages have the dots 0 to 2, so 3 is the first one beyond them.
        QVERIFY(!container->turnToIndicator(3));
        QCOMPARE(container->indicatorIndex(), 0);
    }

    // The timer must stop within the turn itself, while the page object may wait for its deferred
    // deletion.
    void turnLetsTheOldPageGo_withItsTimersAtOnce()
    {
        QPointer<ui::Screen> first = container->currentPage();
        QPointer<ui::Timer> firstTimer = static_cast<Page *>(first.data())->refTimer;
        QVERIFY(container->prepareNeighbour(ui::PageContainer::after));
        QVERIFY(container->neighbourPage()->isViewLoaded());
        container->finishSwipe(true);
        QCOMPARE(shown(*container), QStringLiteral("B"));
        QCOMPARE(container->indicatorIndex(), 1);
        // Checked before the deferred deletions run, as the timer object must still exist to be
        // asked.
        QVERIFY(!firstTimer->isValid());
        // Nothing here returns to an event loop, so objects given to deleteLater() go only when
        // these events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
    }

    void swipeBackLetsTheNeighbourGo()
    {
        QPointer<ui::Screen> first = container->currentPage();
        QVERIFY(container->prepareNeighbour(ui::PageContainer::after));
        QPointer<ui::Screen> neighbour = container->neighbourPage();
        // An abandoned swipe keeps the very same page object, not a new one of the same name, and
        // drops the neighbour.
        container->finishSwipe(false);
        QCOMPARE(container->currentPage(), first.data());
        QCOMPARE(container->indicatorIndex(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(neighbour.isNull());
    }

    void everyTurnBringsANewPageObject()
    {
        QVERIFY(container->turnPage(ui::PageContainer::Direction::Forward));
        QPointer<ui::Screen> b1 = container->currentPage();
        QVERIFY(container->turnPage(ui::PageContainer::Direction::Forward));
        QVERIFY(container->turnPage(ui::PageContainer::Direction::Reverse));
        QCOMPARE(shown(*container), QStringLiteral("B"));
        // If the old "B" still awaits deletion, the new one must have another address; if it is
        // gone, b1 is null.
        QVERIFY(container->currentPage() != b1.data() || b1.isNull());
        // One question a turn: after "A", after "B", before "C". Asking ahead for the next
        // neighbour would raise the count.
        QCOMPARE(row.asked, 3);
    }

    void changingSidesMidSwipeAsksAgain()
    {
        QVERIFY(container->turnPage(ui::PageContainer::Direction::Forward));
        QVERIFY(container->prepareNeighbour(ui::PageContainer::after));
        QVERIFY(container->prepareNeighbour(ui::PageContainer::after)); // same side: kept
        const int asked = row.asked;
        QVERIFY(container->prepareNeighbour(ui::PageContainer::before));
        // Only one neighbour is held at a time, so changing sides costs exactly one more question.
        QCOMPARE(row.asked, asked + 1);
        QCOMPARE(static_cast<Page *>(container->neighbourPage())->name, QStringLiteral("A"));
    }

    void pushedScreensGoWithTheirPage()
    {
        auto *above = new Page("above");
        container->currentStack()->push(above);
        // push() has to load the screen at once; otherwise this pointer would be null and the last
        // check would dereference it.
        QPointer<ui::Timer> aboveTimer = above->refTimer;
        QVERIFY(container->turnPage(ui::PageContainer::Direction::Forward));
        QVERIFY(!aboveTimer->isValid());
    }

    // Two columns: the pages shift one place a turn, the last page shows with the one before it, and
    // back to one column the companion goes.
    void twoColumns_turnOnePageAtATime()
    {
        container->setColumns(2);
        QCOMPARE(shown(*container), QStringLiteral("AB"));
        QCOMPARE(container->columns(), 2);
        // The neighbours lie outside the visible pair: nothing before "A", and "C" after the
        // companion "B".
        QVERIFY(!container->prepareNeighbour(ui::PageContainer::before));
        QVERIFY(container->prepareNeighbour(ui::PageContainer::after));
        QCOMPARE(static_cast<Page *>(container->neighbourPage())->name, QStringLiteral("C"));
        QPointer<ui::Screen> a = container->currentPage();
        container->finishSwipe(true);
        QCOMPARE(shown(*container), QStringLiteral("BC"));
        // The indicator follows the left page of the pair, so "BC" is 1 and the highest value in
        // two columns.
        QCOMPARE(container->indicatorIndex(), 1);
        // "C" is already visible as the companion, so there is no further page to shift in.
        QVERIFY(!container->turnPage(ui::PageContainer::Direction::Forward));
        QVERIFY(container->turnPage(ui::PageContainer::Direction::Reverse));
        QCOMPARE(shown(*container), QStringLiteral("AB"));
        QCOMPARE(container->indicatorIndex(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The "A" on show now is a new object; the one that was swiped away must be gone.
        QVERIFY(a.isNull());

        QPointer<ui::Screen> b = container->companionPage();
        container->setColumns(1);
        QCOMPARE(shown(*container), QStringLiteral("A"));
        QCOMPARE(container->columns(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(b.isNull());
    }

    void twoColumnsAtTheLastPage_showItWithTheOneBefore()
    {
        QVERIFY(container->turnPage(ui::PageContainer::Direction::Forward));
        QVERIFY(container->turnPage(ui::PageContainer::Direction::Forward));
        container->setColumns(2);
        QCOMPARE(shown(*container), QStringLiteral("BC"));
        // "C" has no page after it to fill the second column, so "B" becomes the current page and
        // the indicator steps back from 2 to 1.
        QCOMPARE(container->indicatorIndex(), 1);
        // "B" was let go when the container turned to "C", so the one shown now is new and must
        // have been loaded again.
        QVERIFY(container->currentPage()->isViewLoaded());

        row.names = {"A"}; // a single page fills the width alone
        container->setViewControllers({row.make(0)}, ui::PageContainer::Direction::Forward, false);
        QCOMPARE(shown(*container), QStringLiteral("A"));
        // Two columns are still asked for, but columns() tells how many are really shown.
        QCOMPARE(container->columns(), 1);
    }
};

QTEST_GUILESS_MAIN(PageContainerTest)
#include "tst_pagecontainer.moc"
