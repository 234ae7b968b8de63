// The one rule for text on screen: models hold the text as written (blanks, markup characters and
// all) cut to what a screen shows, and every QML piece draws text as plain text.
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ScreenText.h"
#include "ui/SegmentedControl.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class ScreenTextTest : public QObject
{
    Q_OBJECT

private slots:
    void screenText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString full = QString(ui::maxScreenTextLength, u'a');
        const QString cut = QString(ui::maxScreenTextLength - 1, u'a') + u'\u2026';
        QTest::newRow("blanks kept") << "  21.5 °C  " << "  21.5 °C  ";
        const QString markup = QStringLiteral("<img src=\"http://h/x\"><b>1</b>");
        QTest::newRow("markup kept as written") << markup << markup;
        QTest::newRow("empty") << "" << "";
        QTest::newRow("exactly the limit") << full << full;
        QTest::newRow("one over") << full + u'b' << cut;
        QTest::newRow("a megabyte") << QString(1 << 20, u'x') << QString(ui::maxScreenTextLength - 1, u'x') + u'\u2026';
        // A letter outside the basic plane is two units: it goes whole or not at all.
        const QString clef = QStringLiteral("\U0001D11E");
        QTest::newRow("pair at the cut") << QString(ui::maxScreenTextLength - 2, u'a') + clef + u'b'
                                         << QString(ui::maxScreenTextLength - 2, u'a') + u'\u2026';
    }

    void screenText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ui::screenText(text), shown);
    }

    void everyModelHoldsScreenText()
    {
        const QString huge(1 << 20, u'x');
        const QString expected = ui::screenText(huge);
        ui::Label label;
        label.setText(huge);
        QCOMPARE(label.text(), expected);
        ui::Button button;
        button.setTitle(huge);
        QCOMPARE(button.title(), expected);
        ui::SegmentedControl control;
        control.setTitles({huge, "b"});
        QCOMPARE(control.titles(), QStringList({expected, "b"}));
        ui::AlertCenter::shared().show(huge);
        QCOMPARE(ui::AlertCenter::shared().current(), expected);
        ui::AlertCenter::shared().clear();
    }

    // A bare Text in a QML file would draw a peer's markup: every piece uses UiText, and none
    // chooses another format.
    void everyQmlTextIsPlain()
    {
        static const QRegularExpression bareText(
            QStringLiteral("(^|[^A-Za-z0-9_.])(Text|TextEdit)\\s*\\{|textFormat\\s*:"));
        QStringList offenders;
        int files = 0;
        QDirIterator it(QStringLiteral(OTTHON_SOURCE_DIR "/src"), {"*.qml"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            ++files;
            if (path.endsWith(QLatin1String("/ui/qml/UiText.qml")))
                continue;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString qml = QString::fromUtf8(f.readAll());
            if (bareText.match(qml).hasMatch())
                offenders << path;
        }
        QVERIFY(files > 10);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join('\n')));
    }
};

QTEST_MAIN(ScreenTextTest)
#include "tst_screen_text.moc"
