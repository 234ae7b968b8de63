// The history's drawing taken out of its window and put back, again and again, with new points each time
// (as a resting panel takes its pages out of the window and a wake puts them back): it draws every time,
// and Qt Quick Shapes never draws a shape that came back (which crashed).
#include "history/Register.h"
#include "ui/Toolkit.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

class BandAndLineTest : public QObject
{
    Q_OBJECT

private slots:
    void outOfTheWindowAndBack_drawsEveryTime()
    {
        ui::registerToolkit();
        history::registerScreens();
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(200, 100);
        view.setSource(QUrl(QStringLiteral("data:text/plain,"
                                           "import QtQuick\n import Otthon.History\n"
                                           "Rectangle { color: 'black'; property alias holder: holder\n"
                                           "  Item { id: holder; anchors.fill: parent\n"
                                           "    BandAndLine { objectName: 'drawing'; anchors.fill: parent } } }")));
        QVERIFY2(view.rootObject(), qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *holder = view.rootObject()->property("holder").value<QQuickItem *>();
        auto *drawing = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("drawing"));
        QVERIFY(holder && drawing);
        for (int round = 0; round < 40; ++round) {
            const double y = 10 + round % 80;
            drawing->setProperty("lines", QVariant::fromValue(QVariantList{QVariant::fromValue(
                                              QVariantList{QPointF(0, y), QPointF(100, 100 - y), QPointF(200, y)})}));
            holder->setParentItem(nullptr);
            QVERIFY(!view.grabWindow().isNull());
            holder->setParentItem(view.rootObject());
            const QImage drawn = view.grabWindow();
            // The line's own blue somewhere in the middle column.
            bool blue = false;
            for (int row = 0; row < drawn.height() && !blue; ++row) {
                const QColor c = drawn.pixelColor(100, row);
                blue = c.blue() > 150 && c.red() < 120;
            }
            QVERIFY2(blue, qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }
};

QTEST_MAIN(BandAndLineTest)
#include "tst_band_and_line.moc"
