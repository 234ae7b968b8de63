// The connection in words, as the pages say it while the house is silent: since when (with its day
// when that is not today), the reason where it is known, and never a "since" before anything has
// answered.
#include "core/AppState.h"
#include "core/ConnectionText.h"

#include <QLocale>
#include <QTest>

using core::AppState;
using Silence = core::AppState::Silence;

class ConnectionTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary)); }

    void words_data()
    {
        QTest::addColumn<bool>("everAnswered");
        QTest::addColumn<int>("daysAgo"); // -1: no failure yet
        QTest::addColumn<Silence>("silence");
        QTest::addColumn<QString>("words");
        QTest::newRow("first request on its way") << false << -1 << Silence::Other << "Kapcsolódás a házhoz…";
        QTest::newRow("never reached, no such host")
            << false << 0 << Silence::NoSuchHost << "Még nem volt kapcsolat: nincs ilyen gép";
        QTest::newRow("never reached, refused")
            << false << 0 << Silence::Refused << "Még nem volt kapcsolat: a kapcsolatot elutasította";
        QTest::newRow("silent today") << true << 0 << Silence::NoAnswer
                                      << "14:02 óta nincs kapcsolat: nem válaszol · régi értékek";
        QTest::newRow("silent since another day") << true << 2 << Silence::Other
                                                  << "%1 14:02 óta nincs kapcsolat · régi értékek";
    }
    void words()
    {
        QFETCH(bool, everAnswered);
        QFETCH(int, daysAgo);
        QFETCH(Silence, silence);
        QFETCH(QString, words);
        AppState state;
        state.statusReceived = everAnswered;
        state.silence = silence;
        const QDate day = QDate::currentDate().addDays(-daysAgo);
        if (daysAgo >= 0)
            state.offlineSince = QDateTime(day, QTime(14, 2, 30));
        QCOMPARE(core::connectionText(state), words.arg(QLocale().toString(day, "MMM d.")));
    }
};

QTEST_GUILESS_MAIN(ConnectionTextTest)
#include "tst_connection_text.moc"
