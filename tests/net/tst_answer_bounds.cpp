// What the controller link refuses from a peer: answers too large to be a status document, answers
// that never finish, and directory answers that name no usable home address.
#include "ScriptedPeer.h"

#include "core/AppState.h"
#include "net/HttpExchange.h"
#include "net/JsonHttp.h"
#include "net/Settings.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using core::AppState;
using Answer = ScriptedPeer::Answer;
Q_DECLARE_METATYPE(ScriptedPeer::Answer)

namespace {

constexpr int exchangeDeadlineMs = 25000;
const QByteArray smallDocument = R"([[["kint","21.5"]],null,[],[]])";
// A document whose outdoor reading fills whatever lies between the two.
const QByteArray readingHead = R"([[["kint",")";
const QByteArray readingTail = R"("]],null,[]])";

// Warnings of the controller link, as logged.
QStringList netWarnings;
QtMessageHandler previousHandler = nullptr;

void recordNetWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && context.category && QByteArray(context.category) == "home.net")
        netWarnings << message;
    previousHandler(type, context, message);
}

} // namespace

class TestAnswerBounds : public QObject
{
    Q_OBJECT

    AppState &state = AppState::shared();
    ScriptedPeer directory;
    ScriptedPeer controller;
    QSignalSpy answered{&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::answered};
    QSignalSpy failed{&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::failed};

    int ended() const { return int(answered.size() + failed.size()); }

    // Sends one request and waits until its exchange has ended.
    bool exchange()
    {
        const int before = ended();
        (new net::JsonHttp)->CommonMethod(QString());
        return QTest::qWaitFor([&] { return ended() > before; }, exchangeDeadlineMs);
    }

    // The address looked up and one good answer taken, so the link starts from "answering".
    void lookUpAndAnswer()
    {
        QVERIFY(exchange());
        QVERIFY(!state.baseUrl.isEmpty());
        controller.setAnswer(Answer::whole(smallDocument));
        QVERIFY(exchange());
        QVERIFY(state.controllerOnline);
        answered.clear();
        failed.clear();
        netWarnings.clear();
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(recordNetWarnings);
        QVERIFY(directory.listen());
        QVERIFY(controller.listen(670));
        auto &s = net::Settings::shared();
        s.directoryHost = QStringLiteral("127.0.0.1:%1").arg(directory.port());
        s.installationId = QStringLiteral("haz-1");
    }

    void init()
    {
        state.reset();
        directory.setAnswer(Answer::whole(R"([["127.0.0.1"]])"));
        answered.clear();
        failed.clear();
    }

    void anOversizedAnswerIsRefusedUnread_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("cutShort"); // the client stops reading before the peer has sent it all
        constexpr qint64 fiftyMegabytes = 50 * 1000 * 1000;
        const auto stream = [](qint64 bytes, bool declared) {
            return Answer::stream(readingHead, bytes, readingTail, declared);
        };
        QTest::newRow("50 MB, length declared") << stream(fiftyMegabytes, true) << true;
        QTest::newRow("50 MB, length not declared") << stream(fiftyMegabytes, false) << true;
        QTest::newRow("one byte over, not declared") << stream(net::JsonHttp::maxAnswerBytes + 1, false) << false;
    }

    void anOversizedAnswerIsRefusedUnread()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, cutShort);
        lookUpAndAnswer();
        const QByteArray before = state.statusDocument->serialize();

        controller.setAnswer(answer);
        QVERIFY(exchange());
        QCOMPARE(failed.size(), 1);
        QVERIFY(!state.controllerOnline);
        QCOMPARE(state.statusDocument->serialize(), before); // nothing parsed
        QCOMPARE(netWarnings.size(), 1);
        QVERIFY2(netWarnings[0].contains("larger than 1048576 bytes"), qPrintable(netWarnings[0]));
        if (cutShort)
            QTRY_VERIFY(controller.lastCutByClient());
    }

    void anAnswerAtTheLimitIsRead()
    {
        lookUpAndAnswer();
        controller.setAnswer(Answer::stream(readingHead, net::JsonHttp::maxAnswerBytes, readingTail, false));
        QVERIFY(exchange());
        QCOMPARE(answered.size(), 1);
        QVERIFY(state.controllerOnline);
        QCOMPARE(state.outdoorTemperature.toString().size(),
                 net::JsonHttp::maxAnswerBytes - readingHead.size() - readingTail.size());
    }

    // The time-out counts from the request: a peer sending a byte every tenth of a second, and so
    // never silent, is cut off at ten seconds all the same.
    void aTricklingAnswerIsCutOffAtTheDeadline()
    {
        lookUpAndAnswer();
        controller.setAnswer(Answer::trickle("[[", 100));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(exchange());
        QCOMPARE(failed.size(), 1);
        QVERIFY(!state.controllerOnline);
        QVERIFY(clock.elapsed() >= net::JsonHttp::timeoutMs - 100);
        QTRY_VERIFY(controller.lastCutByClient());
        QCOMPARE(netWarnings.size(), 1);
        QVERIFY2(netWarnings[0].contains("no complete answer within 10 s"), qPrintable(netWarnings[0]));
    }

    // An endless header is cut off at its size limit, long before the deadline, and the next poll
    // goes out and is answered at once: nothing of the cut exchange holds the link.
    void anEndlessHeaderIsCutOffAtItsLimit()
    {
        lookUpAndAnswer();
        controller.setAnswer(Answer::endlessHeader());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(exchange());
        QCOMPARE(failed.size(), 1);
        QVERIFY(clock.elapsed() < net::JsonHttp::timeoutMs / 2);
        QVERIFY2(netWarnings.value(0).contains("header larger than"), qPrintable(netWarnings.value(0)));
        QTRY_VERIFY(controller.lastCutByClient());
        // What the peer could write before the cut: the header limit plus what the sockets buffer.
        QVERIFY2(controller.lastBodyBytesSent() < 8 * 1024 * 1024, qPrintable(QString::number(controller.lastBodyBytesSent())));

        controller.setAnswer(Answer::whole(smallDocument));
        QVERIFY(exchange());
        QCOMPARE(answered.size(), 1);
        QVERIFY(state.controllerOnline);
    }

    // Declared lengths are kept to: a body shorter than its Content-Length is no answer.
    void aBodyShorterThanDeclaredIsAFailure()
    {
        lookUpAndAnswer();
        const QByteArray before = state.statusDocument->serialize();
        controller.setAnswer(Answer::cut(smallDocument, smallDocument.size() / 2));
        QVERIFY(exchange());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(state.statusDocument->serialize(), before);
        QVERIFY2(netWarnings.value(0).contains("closed before the whole answer"), qPrintable(netWarnings.value(0)));
    }

    // A redirect loop costs a few requests per poll, not dozens, and says what it is.
    void aRedirectLoopEndsAfterAFewRedirects()
    {
        lookUpAndAnswer();
        const qsizetype asked = controller.requests().size();
        controller.setAnswer(Answer::redirect("/nuvra/nuvra.php"));
        QVERIFY(exchange());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(controller.requests().size() - asked, 1 + net::HttpExchange::maxRedirects);
        QVERIFY2(netWarnings.value(0).contains("redirects"), qPrintable(netWarnings.value(0)));
        // Fixed: a redirect to another port was followed, so a peer could make the program fetch from
        // any service on the machine every second and take its answer for a status. It is refused now;
        // one within the same server is followed.
        controller.setAnswer(Answer::whole(R"([["127.0.0.1"]])"));
        directory.setAnswer(Answer::redirect("http://127.0.0.1:670/elsewhere"));
        state.reset();
        const qsizetype before = controller.requests().size();
        QVERIFY(exchange());
        QCOMPARE(controller.requests().size(), before);
        QVERIFY(state.homeAddress.isEmpty());
        QVERIFY2(netWarnings.last().contains("another host or port"), qPrintable(netWarnings.last()));
        directory.setAnswer(Answer::redirect("/Nuvra/moved.php"));
        QVERIFY(exchange());
        QCOMPARE(directory.requests().last(), QByteArray("GET /Nuvra/moved.php HTTP/1.1"));
    }

    void onlyAHostNameTextIsAHomeAddress_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("address"); // empty: none is taken
        QTest::newRow("name") << QByteArray(R"([["127.0.0.1"]])") << "127.0.0.1";
        QTest::newRow("a number") << QByteArray("[[123.5]]") << "";
        QTest::newRow("a whole number") << QByteArray("[[2130706433]]") << "";
        QTest::newRow("a number as text") << QByteArray(R"([["123.5"]])") << "";
        QTest::newRow("true") << QByteArray("[[true]]") << "";
        QTest::newRow("null") << QByteArray("[[null]]") << "";
        QTest::newRow("an array") << QByteArray(R"([[["127.0.0.1"]]])") << "";
        QTest::newRow("markup") << QByteArray(R"([["<b>h</b>"]])") << "";
        QTest::newRow("object") << QByteArray(R"({"0":["127.0.0.1"]})") << "";
    }

    void onlyAHostNameTextIsAHomeAddress()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, address);
        directory.setAnswer(Answer::whole(answer));
        QVERIFY(exchange());
        QCOMPARE(state.homeAddress, address);
        QCOMPARE(state.baseUrl.isEmpty(), address.isEmpty());
        QVERIFY(!state.controllerOnline);
        if (!address.isEmpty())
            return;
        // Nothing was kept: the next request asks the directory again, and a good answer is taken.
        directory.setAnswer(Answer::whole(R"([["127.0.0.1"]])"));
        const qsizetype asked = directory.requests().size();
        QVERIFY(exchange());
        QCOMPARE(directory.requests().size(), asked + 1);
        QCOMPARE(state.homeAddress, QString("127.0.0.1"));
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
    }
};

QTEST_GUILESS_MAIN(TestAnswerBounds)
#include "tst_answer_bounds.moc"
