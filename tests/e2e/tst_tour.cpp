// The headless tour of the client against the simulated house and cameras, as processes: every page and
// screen saved in order, as the household sees it in each language.

#include "ClientSettings.h"
#include "HomesimProcess.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

class TourTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void tour_savesThePagesInOrder_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("seen"); // a text the Kulso page shows in that language
        QTest::addColumn<QString>("beside"); // and the Kozos page
        QTest::newRow("Hungarian") << "hu" << "Kültér" << "Beltér";
        QTest::newRow("English") << "en" << "Outdoors" << "Indoors";
    }
    void tour_savesThePagesInOrder()
    {
        QFETCH(QString, lang);
        QFETCH(QString, seen);
        QFETCH(QString, beside);
        HomesimProcess sim;
        QVERIFY(sim.start({"--controller-port", "670", "--schedule"}));
        CamsimProcess cameras; // the camera stops wait for live pictures
        QVERIFY(cameras.start({}));
        QProcess app;
        app.setProcessChannelMode(QProcess::SeparateChannels);
        // The tour's snapshot and clip go to folders of the test's own, not the user's.
        const QString config = dir.filePath("config-" + lang);
        const QString kept = dir.filePath("kept-" + lang);
        QVERIFY(QDir().mkpath(config));
        QFile userDirs(config + "/user-dirs.dirs");
        QVERIFY(userDirs.open(QIODevice::WriteOnly));
        userDirs.write(QStringLiteral("XDG_PICTURES_DIR=\"%1/pictures\"\nXDG_VIDEOS_DIR=\"%1/videos\"\n").arg(kept).toUtf8());
        userDirs.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config);
        app.setProcessEnvironment(environment);
        const QString out = dir.filePath("tour-" + lang);
        app.start(client, {"-platform", "offscreen", "--settings", writeSettings(dir, sim.directoryPort()), "--no-history", "--tour", out,
                           "--lang", lang});
        const bool finished = app.waitForFinished(180000);
        const QStringList files = QString::fromUtf8(app.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // What the client said, and the last picture it saved, for a run that did not end well.
        const QStringList lines = QString::fromUtf8(app.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        const QString said = QStringLiteral("last saved: %1\n%2")
                                 .arg(files.value(files.size() - 1), lines.mid(std::max<qsizetype>(0, lines.size() - 30)).join('\n'));
        QVERIFY2(finished, qPrintable(said));
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, qPrintable(said));
        // Every stop as it should be (the cameras live, say), not saved as it was after a wait.
        const QStringList late = lines.filter(QStringLiteral("was not ready in time"));
        QVERIFY2(late.isEmpty(), qPrintable(late.join('\n')));

        // The snapshot and the clip its stops took went to the folders it was given (more than one clip where
        // one ended before its three seconds: the stop then records again).
        const QStringList snapshots = QDir(kept + "/pictures/otthon").entryList({"*.jpg"}, QDir::Files);
        const QStringList clips = QDir(kept + "/videos/otthon").entryList({"*.mkv"}, QDir::Files);
        QCOMPARE(snapshots.size(), 1);
        QVERIFY(!clips.isEmpty());

        QStringList pages;
        for (const QString &file : files) {
            QVERIFY2(file.startsWith(out + "/") && file.endsWith(".png"), qPrintable(file));
            const QImage picture(file);
            QCOMPARE(picture.width(), file.endsWith("-fekvo.png") ? 1280 : 414);
            for (const char *page : {"Kulso", "Kozos", "Ontozo", "Medence"}) {
                if (file.endsWith(QStringLiteral("-%1.png").arg(page)))
                    pages.append(page);
            }
        }
        QCOMPARE(pages, (QStringList{"Kulso", "Kozos", "Ontozo", "Medence"}));
        QVERIFY(files.first().endsWith("/01-Kulso.png"));
        QVERIFY(files.last().endsWith("-fekvo.png"));
        // The pictures show the house: its folder and its files are the owner's alone.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(out) & others, QFileDevice::Permissions());
        for (const QString &file : files)
            QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());

        // Letters only Hungarian has: an English screen shows none of them.
        static const QRegularExpression hungarian(QStringLiteral("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]"));
        for (const QString &file : files) {
            QFile texts(QString(file).replace(".png", ".txt"));
            QVERIFY2(texts.open(QIODevice::ReadOnly), qPrintable(texts.fileName()));
            const QStringList lines = QString::fromUtf8(texts.readAll()).split('\n', Qt::SkipEmptyParts);
            QVERIFY2(!lines.isEmpty(), qPrintable(file));
            for (const QString &line : lines) {
                QVERIFY2(!line.startsWith("cut: "), qPrintable(file + ": " + line));
                if (lang == "en")
                    QVERIFY2(!line.contains(hungarian), qPrintable(file + ": " + line));
            }
            if (file.endsWith("-Kulso.png"))
                QVERIFY2(lines.contains(seen), qPrintable(lines.join(" | ")));
            if (file.endsWith("-fekvo.png"))
                QVERIFY2(lines.contains(seen) && lines.contains(beside), qPrintable(lines.join(" | ")));
        }
    }

};

QTEST_GUILESS_MAIN(TourTest)
#include "tst_tour.moc"
