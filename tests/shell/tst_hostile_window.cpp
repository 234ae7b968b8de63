// The real window polling a hostile controller on loopback: texts full of markup are drawn as
// written and fetch nothing; a megabyte-long setting name and a 50 MB answer leave the window's
// thread free and its memory bounded.
#include "AppWindow.h"
#include "ScriptedPeer.h"

#include "core/AppState.h"
#include "net/JsonHttp.h"
#include "shell/AppDelegate.h"
#include "shell/RootViewController.h"
#include "ui/Alert.h"
#include "ui/Label.h"
#include "ui/PageContainer.h"
#include "ui/ScreenText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>

using core::AppState;
using Answer = ScriptedPeer::Answer;

namespace {

constexpr int deadlineMs = 30000;

// How long the window's thread may go without turning its event loop while a hostile answer is
// handled. Generous (a frame is 16 ms); the faults it guards against froze the window for seconds
// to minutes.
constexpr qint64 longestStallMs = 1000;

// A status document with every reading and flag set to `text`, reporting a failed setting `name`.
QByteArray documentWith(const QString &text, const QString &name)
{
    QJsonArray sensors;
    for (int e = 0; e <= 10; ++e)
        sensors.append(QJsonArray{QStringLiteral("s%1").arg(e), text});
    QJsonArray outputs;
    for (int e = 0; e <= 15; ++e)
        outputs.append(QJsonArray{QStringLiteral("o%1").arg(e), 0, text});
    const QJsonArray doc{sensors, QJsonValue::Null, QJsonArray(), outputs, QJsonArray(), QJsonArray(),
                         QJsonArray{QStringLiteral("HIBA"), name}};
    return QJsonDocument(doc).toJson(QJsonDocument::Compact);
}

// Kilobytes of memory the process has held at most since the last reset.
qint64 peakResidentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression peak(QStringLiteral("^VmHWM:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

// Starts the peak over from what the process holds now.
bool resetPeakResident()
{
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Measures the longest stretch in which the thread running it did not get to a timer.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_clock.start();
        m_last = 0;
        startTimer(10, Qt::PreciseTimer);
    }
    qint64 longestMs() const { return qMax(m_longest, m_clock.elapsed() - m_last); }

protected:
    void timerEvent(QTimerEvent *) override
    {
        const qint64 now = m_clock.elapsed();
        m_longest = qMax(m_longest, now - m_last);
        m_last = now;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace

class HostileWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryFile settings;
    ScriptedPeer directory, controller, pictures;
    std::unique_ptr<shell::AppDelegate> app;
    QString markup;

    ui::PageContainer *pager() { return app->rootViewController()->pageViewController; }

    // Every text item under `item` showing `part`.
    static void collectTexts(QQuickItem *item, const QString &part, QList<QQuickItem *> &found)
    {
        if (item->inherits("QQuickText") && item->property("text").toString().contains(part))
            found << item;
        for (QQuickItem *child : item->childItems())
            collectTexts(child, part, found);
    }

    QList<QQuickItem *> textsShowing(const QString &part)
    {
        QList<QQuickItem *> found;
        collectTexts(app->window()->contentItem(), part, found);
        return found;
    }

    // Waits for the next frames drawn, so whatever the texts load has been asked for.
    bool drawn(int frames = 3)
    {
        QSignalSpy swapped(app->window(), &QQuickWindow::frameSwapped);
        return QTest::qWaitFor([&] {
            app->window()->update();
            return swapped.size() >= frames;
        }, deadlineMs);
    }

    bool answered(const Answer &answer, bool fails)
    {
        QSignalSpy ended(&net::JsonHttpEvents::shared(), fails ? &net::JsonHttpEvents::failed
                                                               : &net::JsonHttpEvents::statusCopied);
        controller.setAnswer(answer);
        return ended.wait(deadlineMs) || !ended.isEmpty();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(pictures.listen());
        QVERIFY(directory.listen());
        QVERIFY(controller.listen(670));
        directory.setAnswer(Answer::whole(R"([["127.0.0.1"]])"));
        markup = QStringLiteral("<img src=\"http://127.0.0.1:%1/kep.png\"><b>21</b>").arg(pictures.port());
        controller.setAnswer(Answer::whole(documentWith(markup, markup)));
        app = launchAppWindow(settings, directory.port());
        QVERIFY(app);
    }

    void markupIsDrawnAsWrittenAndFetchesNothing()
    {
        const QString alert = QStringLiteral("Sikertelen %1 beállítás!").arg(markup);
        QTRY_VERIFY_WITH_TIMEOUT(ui::AlertCenter::shared().messages().contains(alert), deadlineMs);
        for (const QString page : {"Kulso", "Kozos", "Ontozo", "Medence"}) {
            QCOMPARE(pager()->currentPage()->identifier(), page);
            if (page == "Ontozo") { // shows no reading
                pager()->turnPage(ui::PageContainer::Direction::Forward);
                continue;
            }
            // The page's labels hold the raw text with the blanks of their formats around it.
            const auto hasRawReading = [&] {
                const auto labels = pager()->currentPage()->findChildren<ui::Label *>();
                return std::any_of(labels.begin(), labels.end(), [&](ui::Label *l) {
                    return l->text().contains(u' ' + markup + u' ');
                });
            };
            QTRY_VERIFY_WITH_TIMEOUT(hasRawReading(), deadlineMs);
            QVERIFY(drawn());
            const auto texts = textsShowing(markup);
            QVERIFY(!texts.isEmpty());
            for (QQuickItem *text : texts)
                QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
            pager()->turnPage(ui::PageContainer::Direction::Forward);
        }

        // A picture the window asks for itself goes through the same loader as a text's pictures
        // would: once its request has come, any request of theirs would have come before it.
        QQmlComponent probe(qmlEngine(app->window()));
        probe.setData(QStringLiteral("import QtQuick\nImage { source: \"http://127.0.0.1:%1/probe.png\" }")
                          .arg(pictures.port())
                          .toUtf8(),
                      QUrl());
        std::unique_ptr<QObject> image(probe.create());
        QVERIFY2(image, qPrintable(probe.errorString()));
        qobject_cast<QQuickItem *>(image.get())->setParentItem(app->window()->contentItem());
        QTRY_VERIFY_WITH_TIMEOUT(!pictures.requests().isEmpty(), deadlineMs);
        QCOMPARE(pictures.requests(), QList<QByteArray>{"GET /probe.png HTTP/1.1"});
    }

    void aMegabyteSettingNameKeepsTheWindowFree()
    {
        const QString name = QStringLiteral("Lampa ").repeated(166666); // a megabyte, within an answer's limit
        StallMeter meter;
        QVERIFY(answered(Answer::whole(documentWith("21.5", name)), false));
        QTRY_VERIFY_WITH_TIMEOUT(ui::AlertCenter::shared().current().startsWith("Sikertelen Lampa Lampa"), deadlineMs);
        QVERIFY(drawn());
        QVERIFY2(meter.longestMs() < longestStallMs, qPrintable(QString::number(meter.longestMs())));
        const QString shown = ui::AlertCenter::shared().current();
        QVERIFY(shown.size() <= ui::maxScreenTextLength);
        QVERIFY(shown.endsWith(QStringLiteral("\u2026 beállítás!")));
    }

    void aFiftyMegabyteAnswerKeepsTheWindowFreeAndMemoryBounded()
    {
        constexpr qint64 allowedGrowthKb = 64 * 1024; // the answer alone would be 50 MB, parsed 2 GB
        QVERIFY(answered(Answer::whole(documentWith("21.5", "Lampa")), false));
        const QByteArray before = AppState::shared().statusDocument->serialize();
        QVERIFY(resetPeakResident());
        const qint64 startKb = peakResidentKb();
        StallMeter meter;
        QVERIFY(answered(Answer::stream(R"([[["kint",")", 50 * 1000 * 1000, R"("]],null,[]])", false), true));
        QVERIFY(drawn());
        QVERIFY2(meter.longestMs() < longestStallMs, qPrintable(QString::number(meter.longestMs())));
        QVERIFY2(peakResidentKb() - startKb < allowedGrowthKb, qPrintable(QString::number(peakResidentKb() - startKb)));
        QCOMPARE(AppState::shared().statusDocument->serialize(), before);
        QVERIFY(!AppState::shared().controllerOnline);
    }

    void cleanupTestCase()
    {
        app.reset();
    }
};

QTEST_MAIN(HostileWindowTest)
#include "tst_hostile_window.moc"
