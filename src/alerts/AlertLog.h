#pragma once
/** @brief The alert log ("Figyelmeztetesek"): every alert of the last year, newest first, with when it
 *  began, was acknowledged and ended. */

#include "history/AlertRecord.h"
#include "ui/Screen.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

Q_MOC_INCLUDE("ui/Button.h")

namespace ui {
class Button;
} // namespace ui

namespace alerts {

class AlertLog : public ui::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AlertLogScreen)
    QML_UNCREATABLE("made by the layout")
    Q_PROPERTY(ui::Button *Bezaras READ Bezaras CONSTANT)
    // Each a map: title, times (in words), severity (0 to 2), open (not ended yet).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // Said instead of the rows: still loading, none, or no history kept.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged)

public:
    static inline const QString identifier = QStringLiteral("Figyelmeztetesek");
    static constexpr qint64 spanMs = 365LL * 24 * 3600 * 1000;

    ui::Button *Bezaras() const { return _Bezaras; }
    QVariantList rows() const { return m_rows; }
    QString emptyText() const { return m_emptyText; }
    bool loaded() const { return m_loaded; }

    // Before it shows: these records instead of the history's (the tour's own alerts).
    void setRecords(const QList<history::AlertRecord> &records) { m_given = records; }
    // The records as the log shows them, seen at nowMs (tests call it with their own).
    void show(const QList<history::AlertRecord> &alerts, qint64 nowMs);
    // A time in the log: the time of day today, the date before it on another day.
    static QString when(qint64 ms, qint64 nowMs);

signals:
    void rowsChanged();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    ui::Button *_Bezaras = nullptr;
    QVariantList m_rows;
    QString m_emptyText;
    bool m_loaded = false;
    std::optional<QList<history::AlertRecord>> m_given;
};

} // namespace alerts
