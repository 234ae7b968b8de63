// The code that guards the alarm, the gate and the settings: the stored form is the standard PBKDF2 one
// (a vector made with Python's hashlib); whether an action runs at once or waits for the pad (no code,
// the right one, a wrong one, within its 30 s, after a rest); the lock after five wrong codes, its
// doubling up to an hour, and its surviving a restart; the pad's keys, dots and words.
#include "TestClock.h"

#include "net/CommandPin.h"
#include "panel/CodeGuard.h"
#include "panel/CodePad.h"
#include "ui/Button.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using panel::CodeGuard;

namespace {

// Python: hashlib.pbkdf2_hmac('sha256', b'2468', b'otthon-test-salt', 100000, 32), in standard base64.
const QString knownVector = QStringLiteral("pbkdf2_sha256$100000$b3R0aG9uLXRlc3Qtc2FsdA==$0AbRQaiOMxOFZuPko3p6HFOpX3qCH+bv1HPRU4vydXk=");
const QString code = QStringLiteral("2468");

} // namespace

class CodeGuardTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::shared_ptr<TestTime> time = std::make_shared<TestTime>();
    TestClock clock{time};

    QString stateFile() const { return dir.filePath("kodzar"); }

private slots:
    void init()
    {
        time->wall = QDateTime(QDate(2027, 1, 4), QTime(12, 0));
        QFile::remove(stateFile());
    }

    void storedForm_isTheStandardOne()
    {
        QCOMPARE(net::pin::hashed(code, "otthon-test-salt", 100000), knownVector);
        QVERIFY(net::pin::matches(code, knownVector));
        QVERIFY(!net::pin::matches("2469", knownVector));
        const QString fresh = net::pin::hashed(code);
        const auto parsed = net::pin::parse(fresh);
        QVERIFY(parsed);
        QCOMPARE(parsed->iterations, 100000);
        QVERIFY(parsed->salt.size() >= 16);
        QCOMPARE(parsed->hash.size(), 32);
        QVERIFY(!fresh.contains(code) && fresh != net::pin::hashed(code)); // salted: never the same twice
        for (const QString &bad : {QStringLiteral("pbkdf2_sha1$100000$b3R0aG9uLXRlc3Qtc2FsdA==$AAAA"),
                                   QString(knownVector).replace("$100000$", "$1000$"),
                                   QStringLiteral("pbkdf2_sha256$100000$c2hvcnQ=$0AbRQaiOMxOFZuPko3p6HFOpX3qCH+bv1HPRU4vydXk="),
                                   QString(knownVector).replace("0AbR", "0A!R"), QStringLiteral("2468")})
            QVERIFY2(!net::pin::parse(bad) && !net::pin::matches(code, bad), qPrintable(bad));
        for (const QString &typed : {QStringLiteral("123"), QStringLiteral("123456789"), QStringLiteral("12a4")})
            QVERIFY(!net::pin::isWellFormed(typed));
    }

    // One guard through a day: what runs at once, what waits for the pad, what the pad's code opens.
    void actions_runAtOnceOrWaitForTheCode()
    {
        CodeGuard guard(clock, stateFile());
        QSignalSpy pad(&guard, &CodeGuard::padWanted);
        int ran = 0;
        const auto act = [&] { ++ran; };

        guard.request(net::pin::alarm, act); // no code set: as before
        QCOMPARE(ran, 1);
        guard.setCode(knownVector, {net::pin::alarm, net::pin::gate});
        guard.request(net::pin::settings, act); // not guarded
        QCOMPARE(ran, 2);
        guard.request(net::pin::gate, act);
        QCOMPARE(ran, 2);
        QCOMPARE(pad.size(), 1);

        QCOMPARE(guard.check("1111").outcome, CodeGuard::Outcome::Wrong);
        QCOMPARE(guard.check(code).outcome, CodeGuard::Outcome::Right);
        QCOMPARE(guard.wrongCodes(), 0);
        time->advance(29);
        guard.request(net::pin::alarm, act); // within its 30 s
        QCOMPARE(ran, 3);
        time->advance(1);
        guard.request(net::pin::alarm, act);
        QCOMPARE(ran, 3);
        QCOMPARE(pad.size(), 2);

        QCOMPARE(guard.check(code).outcome, CodeGuard::Outcome::Right);
        guard.forget(); // the panel rested
        guard.request(net::pin::alarm, act);
        QCOMPARE(ran, 3);
        QCOMPARE(pad.size(), 3);
    }

    void wrongCodes_lockTheNextTries_doublingUpToAnHour_acrossARestart()
    {
        auto guard = std::make_unique<CodeGuard>(clock, stateFile());
        guard->setCode(knownVector, net::pin::everything());
        QSignalSpy logged(guard.get(), &CodeGuard::logged);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(guard->check("0000").lockedUntilMs, 0);
        const qint64 now = time->wall.toMSecsSinceEpoch();
        QCOMPARE(guard->check("0000").lockedUntilMs, now + 60 * 1000); // the fifth: a minute
        QCOMPARE(guard->check(code).outcome, CodeGuard::Outcome::Locked); // even the right one is refused
        QCOMPARE(logged.size(), 6);
        QCOMPARE(logged.at(4).first().toString(), CodeGuard::lockedKey);
        QCOMPARE(logged.at(5).first().toString(), CodeGuard::refusedKey);

        // Restarted: still locked, the count kept.
        guard = std::make_unique<CodeGuard>(clock, stateFile());
        guard->setCode(knownVector, net::pin::everything());
        QCOMPARE(guard->wrongCodes(), 5);
        QCOMPARE(guard->lockedUntilMs(), now + 60 * 1000);
        QCOMPARE(guard->check(code).outcome, CodeGuard::Outcome::Locked);

        // Each further wrong code doubles the lock: 2, 4, 8, 16, 32 minutes, then an hour at most.
        for (qint64 minutes : {2, 4, 8, 16, 32, 60, 60}) {
            time->wall = QDateTime::fromMSecsSinceEpoch(std::max(guard->lockedUntilMs(), time->wall.toMSecsSinceEpoch()));
            const CodeGuard::Answer answer = guard->check("0000");
            QCOMPARE(answer.lockedUntilMs - time->wall.toMSecsSinceEpoch(), minutes * 60 * 1000);
        }
        time->wall = QDateTime::fromMSecsSinceEpoch(guard->lockedUntilMs());
        QCOMPARE(guard->check(code).outcome, CodeGuard::Outcome::Right);
        QCOMPARE(guard->wrongCodes(), 0);
        QCOMPARE(CodeGuard(clock, stateFile()).wrongCodes(), 0);
    }

    // The pad: digits as dots, a wrong code says so and stays open empty, the right one runs the action once
    // and closes; Enter too early asks for more digits.
    void pad_typesChecksAndRuns()
    {
        CodeGuard guard(clock, stateFile());
        guard.setCode(knownVector, net::pin::everything());
        panel::CodePad pad;
        int ran = 0;
        pad.ask(&guard, net::pin::alarm, [&] { ++ran; });
        QCOMPARE(pad.title(), QStringLiteral("Kód a riasztó kapcsolásához"));
        for (const char *digit : {"1", "2", "x", "3"})
            pad.type(QString::fromLatin1(digit));
        QCOMPARE(pad.typed(), 3);
        pad.enter();
        QCOMPARE(pad.message(), QStringLiteral("A kód 4–8 számjegy"));
        pad.type("4");
        pad.enter();
        QCOMPARE(ran, 0);
        QCOMPARE(pad.typed(), 0);
        QCOMPARE(pad.message(), QStringLiteral("Hibás kód, próbálja újra"));
        QVERIFY(pad.messageIsBad());
        // The pad's own keys: 2, 4, 6, 9, delete, 8, enter.
        QQmlListProperty<ui::Button> digits = pad.digitList();
        const auto key = [&](int digit) { return digits.at(&digits, digit == 0 ? 9 : digit - 1); };
        for (int digit : {2, 4, 6, 9})
            emit key(digit)->tapped();
        emit pad.Torles()->tapped();
        emit key(8)->tapped();
        QCOMPARE(pad.typed(), 4);
        emit pad.Belepes()->tapped();
        QCOMPARE(ran, 1);
    }
};

QTEST_MAIN(CodeGuardTest)
#include "tst_code_guard.moc"
