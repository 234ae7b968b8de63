// The cameras' login as the connection test tries it: the answer to a camera's challenge (digest
// chosen over basic, the password itself never sent for digest), and a camera that answers nonsense,
// an endless header or a second refusal gets a clear outcome.
#include "net/RtspLogin.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using net::RtspLogin;

class TestRtspLogin : public QObject
{
    Q_OBJECT

private slots:
    void challenge_data()
    {
        QTest::addColumn<QList<QByteArray>>("challenges");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("allowBasic");
        QTest::addColumn<QByteArray>("answer");
        // The digest example of RFC 2069 (a GET of /dir/index.html).
        const QByteArray digest = R"(Digest realm="testrealm@host.com", nonce="dcd98b7102dd2f0e8b11d0f600bfb0c093")";
        const QByteArray expected = R"(Digest username="Mufasa", realm="testrealm@host.com", )"
                                    R"(nonce="dcd98b7102dd2f0e8b11d0f600bfb0c093", uri="/dir/index.html", )"
                                    R"(response="1949323746fe6a43ef61f9606e7febea")";
        QTest::newRow("digest") << QList<QByteArray>{digest} << "Mufasa" << false << expected;
        QTest::newRow("digest over basic") << QList<QByteArray>{R"(Basic realm="x")", digest} << "Mufasa" << true
                                           << expected;
        QTest::newRow("basic, allowed") << QList<QByteArray>{R"(Basic realm="x")"} << "Mufasa" << true
                                        << QByteArray("Basic TXVmYXNhOkNpcmNsZU9mTGlmZQ==");
        QTest::newRow("basic, not allowed") << QList<QByteArray>{R"(Basic realm="x")"} << "Mufasa" << false
                                            << QByteArray();
        QTest::newRow("digest with qop: not ours") << QList<QByteArray>{digest + R"(, qop="auth")"} << "Mufasa" << true
                                                   << QByteArray();
        QTest::newRow("nothing offered") << QList<QByteArray>{} << "Mufasa" << true << QByteArray();
        QTest::newRow("a line break in the camera's nonce") << QList<QByteArray>{"Digest realm=\"r\", nonce=\"a\rX: y\""}
                                                            << "Mufasa" << true << QByteArray();
        QTest::newRow("a line break in the name") << QList<QByteArray>{R"(Basic realm="x")"} << "Mufasa\r\nX: y" << true
                                                  << QByteArray();
    }
    void challenge()
    {
        QFETCH(QList<QByteArray>, challenges);
        QFETCH(QString, user);
        QFETCH(bool, allowBasic);
        QFETCH(QByteArray, answer);
        QCOMPARE(net::answerChallenge(challenges, "GET", "/dir/index.html", user, QStringLiteral("CircleOfLife"), allowBasic),
                 answer);
    }

    void hostileCamera_data()
    {
        QTest::addColumn<QByteArray>("answer"); // sent to every request
        QTest::addColumn<bool>("allowBasic");
        QTest::addColumn<RtspLogin::Outcome>("outcome");
        const QByteArray basic = "RTSP/1.0 401 Unauthorized\r\nCSeq: 1\r\nWWW-Authenticate: Basic realm=\"c\"\r\n\r\n";
        QTest::newRow("not RTSP") << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << true << RtspLogin::Outcome::Broken;
        QTest::newRow("endless header") << QByteArray("RTSP/1.0 200 OK\r\n") + QByteArray(20000, 'x') << true
                                        << RtspLogin::Outcome::Broken;
        QTest::newRow("refuses twice") << basic << true << RtspLogin::Outcome::WrongLogin;
        // The password is never sent: the camera's one request holds no Authorization.
        QTest::newRow("basic, not allowed") << basic << false << RtspLogin::Outcome::BasicRefused;
        QTest::newRow("no such stream") << QByteArray("RTSP/1.0 404 Not Found\r\nCSeq: 1\r\n\r\n") << true
                                        << RtspLogin::Outcome::NoStream;
        QTest::newRow("described") << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Length: 0\r\n\r\n") << true
                                   << RtspLogin::Outcome::Accepted;
    }
    void hostileCamera()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, allowBasic);
        QFETCH(RtspLogin::Outcome, outcome);
        QTcpServer camera;
        QVERIFY(camera.listen(QHostAddress::LocalHost));
        QByteArray received;
        connect(&camera, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *s = camera.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [s, answer, &received] {
                const QByteArray request = s->readAll();
                received += request;
                if (request.contains("\r\n\r\n"))
                    s->write(answer);
            });
        });
        RtspLogin login;
        QSignalSpy finished(&login, &RtspLogin::finished);
        login.start(QStringLiteral("127.0.0.1"), camera.serverPort(), QStringLiteral("/s"), QStringLiteral("u"),
                    QStringLiteral("p"), allowBasic);
        QVERIFY(finished.isEmpty()); // never from within start()
        QVERIFY(finished.wait(RtspLogin::timeoutMs * 2));
        QCOMPARE(finished.first().first().value<RtspLogin::Outcome>(), outcome);
        if (!allowBasic)
            QVERIFY(!received.contains("Authorization"));
    }
};

QTEST_GUILESS_MAIN(TestRtspLogin)
#include "tst_rtsp_login.moc"
