/*
 * Writes numbers and decimal texts with the default locale's signs, without group separators, and
 * ties units to the numbers before them.
 */
#include "NumberText.h"

#include <QLocale>
#include <QRegularExpression>

namespace core {

static QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString localNumber(double value, int decimals)
{
    return numberLocale().toString(value, 'f', decimals);
}

QString localDecimalText(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    // Digits are needed on both sides of a point: ".5" and "+3" come back untrimmed and unchanged.
    if (!decimal.match(trimmed).hasMatch())
        return text;
    QString local = trimmed;
    local.replace(u'.', numberLocale().decimalPoint());
    local.replace(u'-', numberLocale().negativeSign());
    return local;
}

QString keepUnitsWithNumbers(QString text)
{
    // The lookahead keeps a unit from matching the start of a longer word, as in "5 perces".
    static const QRegularExpression space(QStringLiteral("([0-9–]) (°C|hPa|perc|min|%)(?!\\p{L})"));
    return text.replace(space, QStringLiteral("\\1\u00a0\\2"));
}

} // namespace core
