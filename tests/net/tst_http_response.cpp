// Reading an HTTP answer as it arrives: the framings the servers use, and the limits on everything a
// peer sends (header size and field count, body size, declared lengths), whether the bytes come all
// at once or one at a time.
#include "net/HttpResponse.h"

#include <QTest>

using net::HttpResponse;
using State = HttpResponse::State;
using Fault = HttpResponse::Fault;
// Feeds byte strings straight into HttpResponse, without a socket, and checks the state, fault,
// status and body it ends with. Each row of answers_data() is read in one piece and again byte by
// byte, and both readings must give the same result. closed() stands for the peer ending the
// connection and comes after the last byte: it completes a body that has no declared length and
// fails an unfinished one. A failed answer shows no body, but keeps its status if the status line
// was read.
Q_DECLARE_METATYPE(HttpResponse::State)
Q_DECLARE_METATYPE(HttpResponse::Fault)

static constexpr qint64 maxBody = 64;

class TestHttpResponse : public QObject
{
    Q_OBJECT

    static HttpResponse readWhole(const QByteArray &bytes, bool close)
    {
        HttpResponse r(maxBody);
        r.feed(bytes);
        if (close)
            r.closed();
        return r;
    }

    // Puts a break at every possible place, even between \r and \n or inside a chunk size, so a
    // reader that needs a whole line in one feed() fails here.
    static HttpResponse readByteByByte(const QByteArray &bytes, bool close)
    {
        HttpResponse r(maxBody);
        // Goes on after the answer is complete or has failed. With [1]xyz the three surplus bytes
        // arrive as calls of their own and must not alter the body.
        for (char c : bytes)
            r.feed(QByteArray(1, c));
        if (close)
            r.closed();
        return r;
    }

private slots:
    void answers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("closed"); // the connection closes after the bytes
        QTest::addColumn<State>("state");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        const QByteArray head = "HTTP/1.1 200 OK\r\n";
        QTest::newRow("length") << head + "Content-Length: 4\r\n\r\n[1]!" << false << State::Complete << Fault::None << 200
                                << QByteArray("[1]!");
        QTest::newRow("length, bytes after it ignored")
            << head + "Content-Length: 3\r\n\r\n[1]xyz" << false << State::Complete << Fault::None << 200 << QByteArray("[1]");
        // Without a length or chunks the close alone ends the body. The next row has the same
        // bytes and no close: it stays Reading, with the partial body already visible.
        QTest::newRow("until close") << head + "\r\n[2]" << true << State::Complete << Fault::None << 200 << QByteArray("[2]");
        QTest::newRow("until close, not yet closed") << head + "\r\n[2]" << false << State::Reading << Fault::None << 200
                                                     << QByteArray("[2]");
        // Chunks of 2 and 1 bytes join to [3]; the extension after the semicolon and the trailer
        // field are read past.
        QTest::newRow("chunked") << head + "Transfer-Encoding: chunked\r\n\r\n2\r\n[3\r\n1;x=y\r\n]\r\n0\r\nT: v\r\n\r\n"
                                 << false << State::Complete << Fault::None << 200 << QByteArray("[3]");
        // An error status is still a Complete answer; what 500 means is left to the caller.
        QTest::newRow("bare line ends") << QByteArray("HTTP/1.0 500 Oops\nContent-Length: 2\n\n[]") << false
                                        << State::Complete << Fault::None << 500 << QByteArray("[]");
        QTest::newRow("interim answer skipped") << "HTTP/1.1 100 Continue\r\n\r\n" + head + "Content-Length: 2\r\n\r\n[]"
                                                << false << State::Complete << Fault::None << 200 << QByteArray("[]");
        // A 204 has no body, so the blank line completes it. Treated like other answers without a
        // length, it would wait for the close.
        QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false << State::Complete
                                    << Fault::None << 204 << QByteArray();

        QTest::newRow("shorter than declared") << head + "Content-Length: 10\r\n\r\n[1]" << true << State::Failed
                                               << Fault::ShorterThanDeclared << 200 << QByteArray();
        // Two of the five bytes arrived, yet the body is empty: a failure hands out no partial
        // data.
        QTest::newRow("chunk cut off") << head + "Transfer-Encoding: chunked\r\n\r\n5\r\n[1" << true << State::Failed
                                       << Fault::ShorterThanDeclared << 200 << QByteArray();
        // The status line was whole, so 200 is known although the header failed. In the next row
        // nothing arrived and the status is 0.
        QTest::newRow("closed in the header") << head + "Content-Le" << true << State::Failed << Fault::Malformed << 200
                                              << QByteArray();
        QTest::newRow("closed before anything") << QByteArray() << true << State::Failed << Fault::Malformed << 0
                                                << QByteArray();
        // No line end ever comes, so the limit has to count the bytes of an unfinished line too.
        QTest::newRow("endless header line") << head + "X: " + QByteArray(HttpResponse::maxHeaderBytes, 'a') << false
                                             << State::Failed << Fault::HeaderTooLarge << 200 << QByteArray();
        // Too large rather than malformed: a first line without an end is not judged by its
        // content.
        QTest::newRow("endless status line") << QByteArray(HttpResponse::maxHeaderBytes + 1, 'H') << false << State::Failed
                                             << Fault::HeaderTooLarge << 0 << QByteArray();
        QByteArray manyFields = head;
        for (int i = 0; i <= HttpResponse::maxHeaderFields; ++i)
            manyFields += "X: 1\r\n";
        QTest::newRow("too many fields") << manyFields << false << State::Failed << Fault::HeaderTooLarge << 200 << QByteArray();
        // 65 is one more than maxBody, and the header alone is enough to fail, before any body
        // byte.
        QTest::newRow("declared body too large") << head + "Content-Length: 65\r\n\r\n" << false << State::Failed
                                                 << Fault::BodyTooLarge << 200 << QByteArray();
        QTest::newRow("body too large until close") << head + "\r\n" + QByteArray(maxBody + 1, ' ') << false << State::Failed
                                                    << Fault::BodyTooLarge << 200 << QByteArray();
        // Chunk sizes are hexadecimal, so 30 means 48 bytes. The first chunk fits into 64, the
        // second would make 96, and its size line already fails the answer.
        QTest::newRow("chunks too large") << head + "Transfer-Encoding: chunked\r\n\r\n30\r\n" + QByteArray(48, ' ')
                                                 + "\r\n30\r\n"
                                          << false << State::Failed << Fault::BodyTooLarge << 200 << QByteArray();
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n") << false << State::Failed << Fault::Malformed << 0
                                  << QByteArray();
        // The two lengths disagree, so there is no telling where the body ends.
        QTest::newRow("two lengths") << head + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n" << false << State::Failed
                                     << Fault::Malformed << 200 << QByteArray();
        QTest::newRow("signed length") << head + "Content-Length: -1\r\n\r\n" << false << State::Failed << Fault::Malformed
                                       << 200 << QByteArray();
        QTest::newRow("folded field") << head + "X: 1\r\n  2\r\n\r\n" << false << State::Failed << Fault::Malformed << 200
                                      << QByteArray();
        QTest::newRow("unknown coding") << head + "Transfer-Encoding: gzip\r\n\r\n" << false << State::Failed
                                        << Fault::Malformed << 200 << QByteArray();
        QTest::newRow("bad chunk size") << head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" << false << State::Failed
                                        << Fault::Malformed << 200 << QByteArray();
    }

    void answers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, closed);
        QFETCH(State, state);
        QFETCH(Fault, fault);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        for (const HttpResponse &r : {readWhole(bytes, closed), readByteByByte(bytes, closed)}) {
            QCOMPARE(r.state(), state);
            QCOMPARE(r.fault(), fault);
            QCOMPARE(r.status(), status);
            QCOMPARE(r.body(), body);
        }
    }

    void aRedirectNamesWhereTo()
    {
        HttpResponse r(maxBody);
        // feed() returns the state it reached. The location comes back as sent, a relative path
        // with its query, not resolved against a host.
        QCOMPARE(r.feed("HTTP/1.1 302 Found\r\nLocation: /masik?x=1\r\nContent-Length: 0\r\n\r\n"), State::Complete);
        QCOMPARE(r.status(), 302);
        QCOMPARE(r.location(), QByteArray("/masik?x=1"));
    }
};

// Creates no application object: the bytes are handed over directly, so no event loop is needed.
QTEST_APPLESS_MAIN(TestHttpResponse)
#include "tst_http_response.moc"
