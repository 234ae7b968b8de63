// The pictures compiled into the program: each opens under its name, at its size, and the
// pictures of one control's states are told apart by their colour.
#include "assets/Pictures.h"
#include "net/Utilities.h"

#include <QColor>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// Buttons and indicators are drawn at 128 points, twice over for dense screens.
constexpr int iconPixels = 256;
// Page backgrounds are one page of 414 x 736 points.
const QSize pagePoints(414, 736);
// A motif cut off at the edge leaves a straight line of hard cuts as long as the motif is
// high (about 20 pixels); a few single pixels may line up by chance.
constexpr int maxCutsAtSeam = 3;

QImage picture(const QString &name)
{
    return QImage(net::Utilities::bundlePath(name));
}

// The colour of the ring that frames every button picture, at the top of the ring.
QColor ringColour(const QImage &icon)
{
    return icon.pixelColor(icon.width() / 2, icon.height() * 5 / 128);
}

// A colour step between two neighbouring pixels that is bigger than antialiasing makes on its own.
constexpr int hardStep = 40;
// A step with no gradient on either side of it: how a motif cut off at a tile's edge looks.
constexpr int flatSide = 4;

int step(const QImage &image, QPoint a, QPoint b)
{
    const QColor p = image.pixelColor(a), q = image.pixelColor(b);
    return std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
}

// How many pixels along the joint of columns x and x + 1 (wrapping round) are hard cuts.
int hardCutsBetweenColumns(const QImage &image, int x)
{
    const int w = image.width();
    const auto column = [w](int c) { return (c + w) % w; };
    int cuts = 0;
    for (int y = 0; y < image.height(); ++y) {
        const int before = step(image, {column(x - 1), y}, {column(x), y});
        const int across = step(image, {column(x), y}, {column(x + 1), y});
        const int after = step(image, {column(x + 1), y}, {column(x + 2), y});
        cuts += across >= hardStep && before <= flatSide && after <= flatSide;
    }
    return cuts;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void eachPictureOpensAtItsSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        const QSize icon(iconPixels, iconPixels);
        for (const char *name : {"lakatbe2.png", "lakat2ki.png", "riasztoarmed.png", "riasztook.png",
                                 "riasztofault.png", "zuhanybe.png", "zuhanyki.png", "medencelampabe.png",
                                 "medencelampaki.png", "arambe.png", "aramki.png"})
            QTest::newRow(name) << QString(name) << icon;
        for (const QString &name : {assets::connectionLost, assets::rain, assets::camera})
            QTest::newRow(qPrintable(name)) << name << icon;
        for (const char *name : {"nappali.png", "Aqua-Water-Drops.png", "sprinkler_systems.png"})
            QTest::newRow(name) << QString(name) << pagePoints * 2;
        QTest::newRow("Kulso.png") << QStringLiteral("Kulso.png") << pagePoints;
        QTest::newRow("Kulso@2x.png") << QStringLiteral("Kulso@2x.png") << pagePoints * 2;
    }
    void eachPictureOpensAtItsSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image = picture(name);
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.size(), size);
    }

    // Each state of a control has its own ring colour, so on and off, locked and open, armed,
    // fault and disarmed differ at a glance and not only in a detail.
    void statesOfOneControlDifferInColour_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("gate") << "lakatbe2.png" << "lakat2ki.png";
        QTest::newRow("armed/disarmed") << "riasztoarmed.png" << "riasztook.png";
        QTest::newRow("armed/fault") << "riasztoarmed.png" << "riasztofault.png";
        QTest::newRow("fault/disarmed") << "riasztofault.png" << "riasztook.png";
        QTest::newRow("shower") << "zuhanybe.png" << "zuhanyki.png";
        QTest::newRow("pool lamp") << "medencelampabe.png" << "medencelampaki.png";
        QTest::newRow("counter-current") << "arambe.png" << "aramki.png";
    }
    void statesOfOneControlDifferInColour()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QColor a = ringColour(picture(first));
        const QColor b = ringColour(picture(second));
        QVERIFY2(a.alpha() == 255 && b.alpha() == 255, "the ring is not where the pictures draw it");
        // Hue apart, or one of them grey (an "off" picture): far apart either way.
        const int distance = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                             + std::abs(a.blue() - b.blue());
        QVERIFY2(distance > 120, qPrintable(QStringLiteral("%1 vs %2: %3").arg(a.name(), b.name()).arg(distance)));
    }

    // The outdoor background is tiled at its own size: where one tile meets the next (last
    // column to first, last row to first) no motif is cut off.
    void outdoorTileJoinsItselfWithoutASeam()
    {
        const QImage tile = picture(QStringLiteral("Kulso.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!tile.isNull());
        QTransform quarterTurn;
        quarterTurn.rotate(90);
        for (const QImage &image : {tile, tile.transformed(quarterTurn)}) {
            const int seam = hardCutsBetweenColumns(image, image.width() - 1);
            QVERIFY2(seam <= maxCutsAtSeam, qPrintable(QString::number(seam) + " pixels cut at the seam"));
        }
    }
};

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
