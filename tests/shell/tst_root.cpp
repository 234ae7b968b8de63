// The main screen: start-up steps, the pager's data-source rules, page objects per turn, the poll.

#include "RequestCounter.h"

#include "core/AppState.h"
#include "net/JsonHttp.h"
#include "net/Settings.h"
#include "shell/RootViewController.h"
#include "shell/Screens.h"
#include "ui/Layout.h"
#include "ui/NavigationStack.h"
#include "ui/Timer.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using core::AppState;
using shell::RootViewController;

// A page like the real ones: it redraws on its own repeating timer.
class RefreshingPage : public ui::Screen
{
public:
    // Becomes null when the timer is destroyed, so a test can ask about it after the page has
    // gone. It is also null until the view is loaded.
    QPointer<ui::Timer> refTimer;

protected:
    void viewDidLoad() override
    {
        // The handler is empty because the tests look only at whether the timer is still valid.
        refTimer = ui::Timer::scheduled(this, AppState::pageRefreshInterval, true, [](ui::Timer *) {});
    }
};

// Gives a missing page the name "none", so the tables can expect one and a failed comparison
// prints a readable value.
static QString idOf(ui::Screen *s)
{
    return s ? s->identifier() : QStringLiteral("none");
}

// The directory server and the settings file last for the whole run, while AppState and the
// recorded requests are emptied before each test. Tests of the pager and the poll load the full
// screen through loadRoot(); tests of the data-source rules call a bare RootViewController, whose
// view is not loaded by them.
class RootTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<RootViewController> root;
    RequestCounter directory;
    QTemporaryFile settings;
    QElapsedTimer clock;

    void loadRoot()
    {
        root.reset(static_cast<RootViewController *>(ui::Layout::shared().instantiate("RootViewController")));
        // Started before the view loads, and so before the poll timer exists: the arrival times
        // can come out slightly long but not short of the real interval.
        clock.start();
        root->loadViewIfNeeded();
    }

private slots:
    void initTestCase()
    {
        shell::registerScreens();
        // Comes after registerScreens() so that the page identifiers now give RefreshingPage
        // objects; the casts to RefreshingPage below depend on it.
        for (const QString &id : RootViewController::pageIdentifiers)
            ui::Layout::shared().registerScreen<RefreshingPage>(id, QUrl());
        QVERIFY(directory.listen());
        directory.clock = &clock;
        QVERIFY(settings.open());
        settings.write(QStringLiteral("[General]\ndirectoryHost=127.0.0.1:%1\ninstallationId=proba\ncameraPassword=x\n")
                           .arg(directory.port()).toUtf8());
        // Closing writes the text out before load() reads it. The file itself stays until the
        // QTemporaryFile is destroyed.
        settings.close();
        net::Settings::load(settings.fileName());
    }

    void init()
    {
        // Also forgets the controller's address found by an earlier test, so the next poll starts
        // with the directory again.
        AppState::shared().reset();
        directory.lines.clear();
        directory.arrivedAt.clear();
    }

    void cleanup()
    {
        root.reset();
        // Objects given to deleteLater() wait for an event loop, and none runs between tests;
        // delivering their events here keeps them out of the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void viewDidLoad_buildsPickListsPagerOnKulsoAndPollTimer()
    {
        loadRoot();
        const AppState &s = AppState::shared();
        QCOMPARE(s.minuteList.size(), 60);
        QCOMPARE(s.lampNameList.size(), 7);
        QVERIFY(root->pageViewController);
        QCOMPARE(root->pageViewController->identifier(), QStringLiteral("PageViewController"));
        QCOMPARE(root->pageViewController->dataSource(), root.get());
        QCOMPARE(root->childScreens(), QList<ui::Screen *>{root->pageViewController});
        QCOMPARE(root->pageViewController->backgroundColor(), QColor(Qt::transparent));
        QCOMPARE(idOf(root->pageViewController->currentPage()), QStringLiteral("Kulso"));
        // The pager loads the view of the page it shows, whereas viewControllerAtIndex() alone
        // hands out a page that is not loaded.
        QVERIFY(root->pageViewController->currentPage()->isViewLoaded());
        QCOMPARE(root->pageViewController->indicatorCount(), 4);
        QCOMPARE(root->pageViewController->indicatorIndex(), 0);
        QVERIFY(root->refTimer);
        QCOMPARE(root->refTimer->interval(), AppState::pollInterval);
        QVERIFY(root->refTimer->repeats());
        QCOMPARE(root->contentPageRestorationIDs(), (QStringList{"Kulso", "Kozos", "Ontozo", "Medence"}));
    }

    void viewControllerAtIndex_newObjectEachTime_noneBeyondTheList()
    {
        RootViewController r;
        ui::Screen *a = r.viewControllerAtIndex(2);
        ui::Screen *b = r.viewControllerAtIndex(2);
        QCOMPARE(idOf(a), QStringLiteral("Ontozo"));
        QVERIFY(a != b);
        QCOMPARE(r.pageIndex, quint64(2));
        QVERIFY(!a->isViewLoaded());
        // Four pages have the indices 0 to 3, so 4 is the first one beyond the list: it gives null
        // and leaves pageIndex at the last good value, 2.
        QVERIFY(!r.viewControllerAtIndex(4));
        QCOMPARE(r.pageIndex, quint64(2));
        // The pages have no other owner, so the test deletes them.
        delete a;
        delete b;
    }

    void neighbours_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("Kulso") << "Kulso" << "none" << "Kozos";
        QTest::newRow("Kozos") << "Kozos" << "Kulso" << "Ontozo";
        QTest::newRow("Ontozo") << "Ontozo" << "Kozos" << "Medence";
        QTest::newRow("Medence") << "Medence" << "Ontozo" << "none";
        QTest::newRow("not a page") << "Kamerak" << "none" << "none";
    }

    void neighbours()
    {
        QFETCH(QString, page);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Kamerak can be instantiated but is not in the pager's list, which makes it a page
        // without neighbours.
        ui::Layout::shared().registerScreen<RefreshingPage>("Kamerak", QUrl());
        RootViewController r;
        std::unique_ptr<ui::Screen> p(ui::Layout::shared().instantiate(page));
        // A reference to the live flag, so a change made inside pageBefore() or pageAfter() shows
        // up here.
        auto &busy = AppState::shared().commandBusy;

        busy = true;
        std::unique_ptr<ui::Screen> b(r.pageBefore(nullptr, p.get()));
        QCOMPARE(idOf(b.get()), before);
        // For Kulso there is no page before, so the flag stays true; pageAfter() then supplies
        // Kozos and the flag becomes false.
        QCOMPARE(busy, before == "none"); // cleared exactly when a neighbour is supplied

        // Set again because the call above may have cleared it.
        busy = true;
        std::unique_ptr<ui::Screen> a(r.pageAfter(nullptr, p.get()));
        QCOMPARE(idOf(a.get()), after);
        QCOMPARE(busy, after == "none");
    }

    void turn_bringsNewPageObject_oldPageAndItsTimersGo()
    {
        loadRoot();
        ui::PageContainer *pager = root->pageViewController;
        QPointer<ui::Screen> kulso = pager->currentPage();
        QPointer<ui::Timer> kulsoTimer = static_cast<RefreshingPage *>(kulso.data())->refTimer;
        AppState::shared().commandBusy = true;

        QVERIFY(pager->turnPage(ui::PageContainer::Direction::Forward));
        QVERIFY(!AppState::shared().commandBusy);
        QCOMPARE(idOf(pager->currentPage()), QStringLiteral("Kozos"));
        QCOMPARE(pager->indicatorIndex(), 1);
        // Checked before the deferred deletions run: the turn itself must stop the old page's
        // timer, while the page object may live a little longer.
        QVERIFY(!kulsoTimer->isValid());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kulso.isNull());

        QVERIFY(pager->turnPage(ui::PageContainer::Direction::Reverse));
        QCOMPARE(idOf(pager->currentPage()), QStringLiteral("Kulso"));
        QVERIFY(static_cast<RefreshingPage *>(pager->currentPage())->refTimer->isValid());
        // Kulso is the first page, so there is nothing to turn back to.
        QVERIFY(!pager->turnPage(ui::PageContainer::Direction::Reverse));
    }

    void poll_firstRequestOneIntervalAfterLoad()
    {
        int ticks = 0;
        loadRoot();
        connect(root->refTimer, &ui::Timer::fired, this, [&] { ++ticks; });
        QTRY_VERIFY_WITH_TIMEOUT(directory.lines.size() >= 1, 5000);
        // pollInterval is in seconds and the arrival times in milliseconds.
        QVERIFY(directory.arrivedAt[0] >= qint64(AppState::pollInterval * 1000));
        QCOMPARE(directory.lines[0], QByteArray("GET /Nuvra/nuvra.php?dt=server:proba HTTP/1.1"));
        QVERIFY(ticks >= 1);
        // From the lookup's answer on, polls go to the controller, which is not there.
        QSignalSpy failed(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::failed);
        QTRY_VERIFY_WITH_TIMEOUT(failed.count() >= 1, 5000);
        QCOMPARE(AppState::shared().baseUrl, QStringLiteral("http://127.0.0.1:670/nuvra/nuvra.php"));
        // Still one line: the failed poll used the address already found and did not ask the
        // directory again.
        QCOMPARE(directory.lines.size(), 1);
    }

    void poll_noneWhileCommandBusy()
    {
        // Set before loading, so that the very first tick already finds a command under way.
        AppState::shared().commandBusy = true;
        loadRoot();
        QSignalSpy ticks(root->refTimer, &ui::Timer::fired);
        // Three ticks prove that the timer was running; without them, an empty request list would
        // show nothing.
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 6000);
        QCOMPARE(directory.lines.size(), 0);

        AppState::shared().commandBusy = false;
        QTRY_VERIFY_WITH_TIMEOUT(directory.lines.size() == 1, 3000);
    }
};

QTEST_GUILESS_MAIN(RootTest)
#include "tst_root.moc"
