// The controller client against the simulated directory server and controller, over loopback.
#include "HomesimProcess.h"

#include "core/AppState.h"
#include "net/CameraUrls.h"
#include "net/JsonHttp.h"
#include "net/Settings.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using core::AppState;

namespace {

constexpr int exchangeDeadlineMs = 20000;
const QString controllerUrl = "http://127.0.0.1:670/nuvra/nuvra.php";

} // namespace

class TestJsonHttp : public QObject
{
    Q_OBJECT

    AppState &state = AppState::shared();
    std::unique_ptr<HomesimProcess> sim;
    QSignalSpy *answered = nullptr;
    QSignalSpy *failed = nullptr;

    int ended() const { return int(answered->size() + failed->size()); }

    // Sends one request and waits until its exchange has ended.
    bool exchange(const QString &query = {})
    {
        const int before = ended();
        (new net::JsonHttp)->CommonMethod(query);
        return QTest::qWaitFor([&] { return ended() > before; }, exchangeDeadlineMs);
    }

    void startSimulator(const QStringList &extra = {})
    {
        sim = std::make_unique<HomesimProcess>();
        QVERIFY(sim->start(QStringList{"--controller-port", "670", "--no-drift", "--seed", "7",
                                       "--installation-id", "haz-1"} + extra));
        auto &s = net::Settings::shared();
        s = net::Settings();
        s.directoryHost = QString("127.0.0.1:%1").arg(sim->directoryPort());
        s.installationId = "haz-1";
        s.cameraPassword = "p:ss@w/rd";
    }

    void lookUp()
    {
        QVERIFY(exchange());
        QCOMPARE(state.baseUrl, controllerUrl);
    }

    QString lastRequest() const { return sim->logLines().value(sim->logLines().size() - 1); }

private slots:
    void init()
    {
        state.reset();
        answered = new QSignalSpy(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::answered);
        failed = new QSignalSpy(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::failed);
        startSimulator();
    }

    void cleanup()
    {
        sim.reset();
        delete answered;
        delete failed;
    }

    void looksUpTheAddressThenPollsTheController()
    {
        QVERIFY(exchange());
        QCOMPARE(sim->logLines(), QStringList{"GET /Nuvra/nuvra.php?dt=server:haz-1 HTTP/1.1"});
        QCOMPARE(state.baseUrl, controllerUrl);
        QCOMPARE(state.homeAddress, QString("127.0.0.1"));
        QVERIFY(!state.controllerOnline);
        QVERIFY(state.cameraUrls[0].isEmpty());

        QVERIFY(exchange());
        QCOMPARE(lastRequest(), QString("GET /nuvra/nuvra.php HTTP/1.1"));
        QVERIFY(state.controllerOnline);
        QVERIFY(core::valueText(state.outdoorTemperature).value() != "0.0");
        for (int i = 0; i < 4; ++i) {
            // The password's separators are encoded so that the URL keeps its shape.
            QCOMPARE(state.cameraUrls[size_t(i)],
                     QString("rtsp://nuvra:p%3Ass%40w%2Frd@127.0.0.1:%1/Streaming/Channels/2").arg(671 + i));
        }
    }

    // The cameras' login goes only to an address whose controller answered with a status: not to one the
    // directory names where nothing answers, nor where something answers with no status. A directory
    // address other than the one verified at an earlier run is told.
    void theCamerasLogin_goesOnlyWhereTheControllerAnswered()
    {
        QTemporaryDir dir;
        const QString memory = dir.filePath("hazcim");
        QFile before(memory);
        QVERIFY(before.open(QIODevice::WriteOnly) && before.write("127.0.0.9\n") > 0);
        before.close();
        net::setAddressMemoryFile(memory);
        const auto noLogin = [&] {
            return std::all_of(state.cameraUrls.cbegin(), state.cameraUrls.cend(), [](const QString &u) { return u.isEmpty(); });
        };

        QVERIFY(sim->control("address=127.0.0.3").answered); // nothing listens there
        QVERIFY(exchange());
        QCOMPARE(state.homeAddress, QString("127.0.0.3"));
        QVERIFY(exchange());
        QVERIFY(!state.controllerOnline);
        QVERIFY(noLogin());

        state.reset();
        QVERIFY(sim->control("address=127.0.0.1&fault=non-json").answered);
        QVERIFY(exchange());
        QVERIFY(exchange());
        QVERIFY(exchange());
        QVERIFY(noLogin());
        QVERIFY(state.addressChangedFrom.isEmpty());

        QVERIFY(sim->control("fault=none").answered);
        QVERIFY(exchange());
        QVERIFY(state.cameraUrls[0].endsWith("@127.0.0.1:671/Streaming/Channels/2"));
        QCOMPARE(state.addressChangedFrom, QString("127.0.0.9"));
        QFile after(memory);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), QByteArray("127.0.0.1\n"));
        QCOMPARE(after.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        state.reset(); // the next run: the same address is no change
        lookUp();
        QVERIFY(exchange());
        QVERIFY(!noLogin());
        QVERIFY(state.addressChangedFrom.isEmpty());
        net::setAddressMemoryFile({});
    }

    void commandQueriesFollowTheControllerPath()
    {
        lookUp();
        QVERIFY(exchange("?dt=light:D4"));
        QCOMPARE(lastRequest(), QString("GET /nuvra/nuvra.php?dt=light:D4 HTTP/1.1"));
        QVERIFY(state.controllerOnline);
    }

    void aCommandBeforeTheLookupIsADirectoryRequest()
    {
        QVERIFY(exchange("?dt=light:D4"));
        QCOMPARE(lastRequest(), QString("GET /Nuvra/nuvra.php?dt=server:haz-1?dt=light:D4 HTTP/1.1"));
        // The simulator does not know that id: no address, the next request looks up again.
        QVERIFY(state.baseUrl.isEmpty());
        QVERIFY(!state.controllerOnline);
    }

    void onlyAPlainHostIsTakenAsTheHomeAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("with a path") << "evil.example/x?";
        QTest::newRow("with a user part") << "user@evil.example";
        QTest::newRow("with a port") << "127.0.0.1:8080";
        QTest::newRow("with a fragment") << "a#b";
        QTest::newRow("with a blank") << "a b";
    }

    void onlyAPlainHostIsTakenAsTheHomeAddress()
    {
        QFETCH(QString, address);
        sim->control("address=" + QUrl::toPercentEncoding(address));
        QVERIFY(exchange());
        QVERIFY(state.baseUrl.isEmpty());
        QVERIFY(state.homeAddress.isEmpty());
        QVERIFY(!state.controllerOnline);
        QVERIFY(exchange()); // and the next request asks the directory again
        QVERIFY(sim->logLines().last().startsWith("GET /Nuvra/nuvra.php?dt=server:"));
    }

    void secondLookupToCompleteCountsAsAControllerAnswer()
    {
        sim->control("latency=300");
        const int before = ended();
        (new net::JsonHttp)->CommonMethod(QString());
        (new net::JsonHttp)->CommonMethod(QString());
        QVERIFY(QTest::qWaitFor([&] { return ended() == before + 2; }, exchangeDeadlineMs));
        QCOMPARE(sim->logLines().size(), 2);
        QCOMPARE(state.baseUrl, controllerUrl);
        QVERIFY(state.controllerOnline);
        QCOMPARE(state.statusDocument->serialize(), QByteArray("[[\"127.0.0.1\"]]"));
        QCOMPARE(core::valueText(state.outdoorTemperature).value(), QString("0.0"));
    }

    void aFailureKeepsTheAddressAndTheDocument()
    {
        lookUp();
        QVERIFY(exchange());
        const QByteArray document = state.statusDocument->serialize();
        sim->control("fault=drop");
        QVERIFY(exchange());
        QCOMPARE(failed->size(), 1);
        QVERIFY(!state.controllerOnline);
        QCOMPARE(state.baseUrl, controllerUrl);
        QCOMPARE(state.statusDocument->serialize(), document);
        sim->control("fault=none");
        QVERIFY(exchange());
        QCOMPARE(lastRequest(), QString("GET /nuvra/nuvra.php HTTP/1.1"));
        QVERIFY(state.controllerOnline);
    }

    void anUnreachableControllerFails()
    {
        lookUp();
        sim.reset(); // nobody listens on 670 any more
        state.controllerOnline = true;
        QVERIFY(exchange());
        QCOMPARE(failed->size(), 1);
        QVERIFY(!state.controllerOnline);
    }

    void aPageThatIsNotJsonEmptiesTheDocument()
    {
        lookUp();
        QVERIFY(exchange());
        sim->control("fault=non-json");
        QVERIFY(exchange());
        QVERIFY(!state.statusDocument);
        QVERIFY(state.controllerOnline); // keeps its value
        QCOMPARE(failed->size(), 0);
        // Answers without a status, one after another, make the values shown old; a status ends it.
        QVERIFY(state.statusIsCurrent());
        QVERIFY(exchange());
        QVERIFY(exchange());
        QCOMPARE(state.answersWithoutStatus, 3);
        QVERIFY(!state.statusIsCurrent());
        sim->control("fault=none");
        QTest::ignoreMessage(QtInfoMsg, "the answers are JSON again"); // said when it ends, as when it began
        QVERIFY(exchange());
        QVERIFY(state.statusIsCurrent());
    }

    void anHttpErrorWithAJsonBodyIsAnAnswer()
    {
        lookUp();
        sim->control("fault=http-error");
        QVERIFY(exchange());
        QCOMPARE(failed->size(), 0);
        QVERIFY(state.controllerOnline);
        QVERIFY(core::valueText(state.outdoorTemperature).value() != "0.0");
    }

    void aShortDocumentCopiesWhatItHolds()
    {
        lookUp();
        sim->control("short=3");
        QVERIFY(exchange());
        QVERIFY(state.controllerOnline);
        QVERIFY(core::valueText(state.outdoorTemperature).value() != "0.0");
        QVERIFY(state.showerOn && state.counterCurrentOn && state.poolLampOn);
    }

    void answersWhileBusyReplaceTheDocumentButCopyNothing()
    {
        lookUp();
        sim->control("hiba=Lampa");
        state.commandBusy = true;
        QSignalSpy failures(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::settingFailed);
        QVERIFY(exchange());
        QVERIFY(state.controllerOnline);
        QVERIFY(state.statusDocument && state.statusDocument->size() == 7);
        QCOMPARE(core::valueText(state.outdoorTemperature).value(), QString("0.0"));
        QCOMPARE(failures.count(), 0);
    }

    void aFailedSettingIsTold()
    {
        lookUp();
        sim->control("hiba=Lampa");
        QSignalSpy failures(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::settingFailed);
        QVERIFY(exchange());
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("Lampa"));
    }

    void aQueryThatFormsNoUrlFailsWithoutARequest()
    {
        lookUp();
        state.controllerOnline = true;
        QVERIFY(exchange("?dt=light:D4 x")); // a blank cannot stand in a URL
        QCOMPARE(failed->size(), 1);
        QVERIFY(!state.controllerOnline);
        QCOMPARE(sim->logLines().size(), 1);
    }

    // A local address that answers is used as it stands, without asking the directory (which here
    // names another house); the cameras follow it. One that does not answer within its two seconds
    // gives way to the directory's address; after a loss the local one is tried again first.
    void theLocalAddress_isTriedFirst_andGivesWayWhenSilent()
    {
        auto &settings = net::Settings::shared();
        QVERIFY(sim->control("address=127.0.0.3").answered);
        settings.localAddress = "127.0.0.1";
        QVERIFY(exchange());
        QCOMPARE(sim->logLines(), QStringList{"GET /nuvra/nuvra.php HTTP/1.1"});
        QCOMPARE(state.baseUrl, controllerUrl);
        QCOMPARE(state.addressSource, AppState::AddressSource::Local);
        QVERIFY(state.controllerOnline);
        QVERIFY(state.cameraUrls[0].endsWith("@127.0.0.1:671/Streaming/Channels/2"));

        sim->control("fault=drop");
        QVERIFY(exchange());
        QVERIFY(state.baseUrl.isEmpty()); // lost: looked for from the start again
        sim->control("fault=none&address=127.0.0.1");

        QTcpServer silent; // something on the local address's port that never answers
        QVERIFY(silent.listen(QHostAddress("127.0.0.2"), 670));
        settings.localAddress = "127.0.0.2";
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("local address does not answer .*within 2 s"));
        QVERIFY(exchange());
        QVERIFY(silent.hasPendingConnections());
        QCOMPARE(state.baseUrl, controllerUrl);
        QCOMPARE(state.addressSource, AppState::AddressSource::Directory);
        QCOMPARE(lastRequest(), QString("GET /Nuvra/nuvra.php?dt=server:haz-1 HTTP/1.1"));
    }

    void aSilentControllerTimesOut()
    {
        lookUp();
        sim->control("latency=15000");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(exchange());
        QCOMPARE(failed->size(), 1);
        QVERIFY(!state.controllerOnline);
        QVERIFY2(clock.elapsed() < 14000, "the request outlived its ten seconds");
    }
};

QTEST_GUILESS_MAIN(TestJsonHttp)
#include "tst_json_http.moc"
