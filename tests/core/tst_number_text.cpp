// Numbers in the texts' language: the decimal sign of Hungarian and English, no thousands separator, a
// text that is no number left as it is, and the unit kept on the number's line.
#include "core/NumberText.h"

#include <QLocale>
#include <QTest>

class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void inTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("hu decimal") << "hu_HU" << "18.4" << "18,4";
        QTest::newRow("hu negative") << "hu_HU" << "-3.25" << "-3,25";
        QTest::newRow("hu whole") << "hu_HU" << "1013" << "1013";
        QTest::newRow("en decimal") << "en_GB" << "18.4" << "18.4";
        QTest::newRow("hu words stay") << "hu_HU" << "n/a" << "n/a";
        QTest::newRow("hu two points stay") << "hu_HU" << "1.2.3" << "1.2.3";
    }
    void inTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, given);
        QFETCH(QString, drawn);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(core::localDecimalText(given), drawn);
    }

    void numbersWithPlaces_noThousandsSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
        QCOMPARE(core::localNumber(1013.25, 0), QStringLiteral("1013"));
        QCOMPARE(core::localNumber(-0.5, 1), QStringLiteral("-0,5"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCOMPARE(core::localNumber(12345.678, 2), QStringLiteral("12345.68"));
    }

    void unitsStayWithTheirNumbers()
    {
        QCOMPARE(core::keepUnitsWithNumbers(QStringLiteral(" Hőmérséklet 19,2 °C ")), QStringLiteral(" Hőmérséklet 19,2\u00a0°C "));
        QCOMPARE(core::keepUnitsWithNumbers(QStringLiteral("Légnyomás – hPa")), QStringLiteral("Légnyomás –\u00a0hPa"));
        QCOMPARE(core::keepUnitsWithNumbers(QStringLiteral("25 perc, 25 min")), QStringLiteral("25\u00a0perc, 25\u00a0min"));
        // A word that begins like a unit is no unit.
        QCOMPARE(core::keepUnitsWithNumbers(QStringLiteral("12 perce, 3 minutes")), QStringLiteral("12 perce, 3 minutes"));
    }
};

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_number_text.moc"
