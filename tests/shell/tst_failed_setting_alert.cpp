// The alert of a setting that the controller reports failed: its words in both languages, and that
// every report shows it for its two seconds.
#include "net/JsonHttp.h"
#include "shell/FailedSettingAlert.h"
#include "ui/Alert.h"

#include <QElapsedTimer>
#include <QTranslator>
#include <QSignalSpy>
#include <QTest>

namespace {

// The alert's words in English, as the shipped translation has them.
struct EnglishAlert : QTranslator
{
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "Medence" && QByteArray(source) == "Nyakzuhany")
            return QStringLiteral("Neck shower");
        if (QByteArray(context) == "net::JsonHttp" && QByteArray(source) == "Sikertelen %1 beállítás!")
            return QStringLiteral("Setting %1 failed!");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestFailedSettingAlert : public QObject
{
    Q_OBJECT

private slots:
    void init() { ui::AlertCenter::shared().clear(); }

    // The controller's names of pool devices are shown as their buttons name them, in the texts' language;
    // others as they come, an absurdly long one cut so that the sentence stays whole.
    void text_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("text");
        QTest::newRow("hu known") << false << "Zuhany" << "Sikertelen Nyakzuhany beállítás!";
        QTest::newRow("hu known, the lamp") << false << "MedenceLampa" << "Sikertelen Medence lámpa beállítás!";
        QTest::newRow("hu other") << false << "Ontozo" << "Sikertelen Ontozo beállítás!";
        QTest::newRow("en known") << true << "Zuhany" << "Setting Neck shower failed!";
        QTest::newRow("en known by its last part") << true << "Lampsett:Zuhany" << "Setting Neck shower failed!";
        QTest::newRow("en other") << true << "light:D1" << "Setting light:D1 failed!";
    }

    void text()
    {
        QFETCH(bool, english);
        QFETCH(QString, setting);
        QFETCH(QString, text);
        EnglishAlert translator;
        if (english)
            QCoreApplication::installTranslator(&translator);
        const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        QCOMPARE(shell::failedSettingAlertText(setting), text);
    }

    void longName_isCut_andTheSentenceStaysWhole()
    {
        const QString text = shell::failedSettingAlertText(QString(500, QLatin1Char('x')));
        QVERIFY(text.startsWith(QStringLiteral("Sikertelen x")));
        QVERIFY(text.endsWith(QStringLiteral(" beállítás!")));
        QVERIFY2(text.size() < 120, qPrintable(text));
    }

    void everyReport_showsTheAlertForTwoSeconds()
    {
        QObject owner;
        shell::showFailedSettingAlerts(&owner);
        auto &alerts = ui::AlertCenter::shared();
        QElapsedTimer clock;
        clock.start();
        emit net::JsonHttpEvents::shared().settingFailed(QStringLiteral("Ontozo"));
        emit net::JsonHttpEvents::shared().settingFailed(QStringLiteral("Ontozo"));
        QCOMPARE(alerts.messages(), QStringList(2, QStringLiteral("Sikertelen Ontozo beállítás!")));
        QTRY_VERIFY_WITH_TIMEOUT(alerts.messages().isEmpty(), 10000);
        QVERIFY2(clock.elapsed() >= ui::AlertCenter::lifetimeMs, "an alert went before its two seconds");
    }

    void noAlert_onceTheOwnerHasGone()
    {
        {
            QObject owner;
            shell::showFailedSettingAlerts(&owner);
        }
        emit net::JsonHttpEvents::shared().settingFailed(QStringLiteral("Ontozo"));
        QVERIFY(ui::AlertCenter::shared().messages().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFailedSettingAlert)
#include "tst_failed_setting_alert.moc"
