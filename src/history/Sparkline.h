#pragma once
/** @brief A reading's last 24 hours: a small line beside its value on a page, or a page's day panel. */

#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace history {

// Made from QML (Otthon.History's Sparkline) with the reading's name; asks the recorder now and every
// few minutes, never waiting for it.
class Sparkline : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString reading READ reading WRITE setReading NOTIFY readingChanged)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)
    Q_PROPERTY(QVariantList bands READ bands NOTIFY linesChanged)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY linesChanged)
    // A history is kept in this run: without one there is no day to draw and no chart to open.
    Q_PROPERTY(bool available READ available CONSTANT)

public:
    static constexpr int points = 96; // one per quarter of an hour
    static constexpr int refreshMs = 5 * 60 * 1000;

    explicit Sparkline(QObject *parent = nullptr);

    QString reading() const { return m_reading; }
    void setReading(const QString &reading);
    // As ChartLines' means and bands, in fractions of the line's box.
    QVariantList lines() const { return m_lines; }
    QVariantList bands() const { return m_bands; }
    // The day's lowest and highest in a sentence (as the chart says it), empty before the first answer.
    QString rangeText() const { return m_rangeText; }
    static bool available();

signals:
    void readingChanged();
    void linesChanged();

private:
    void load();

    QString m_reading;
    QVariantList m_lines;
    QVariantList m_bands;
    QString m_rangeText;
    QTimer m_refresh;
};

} // namespace history
