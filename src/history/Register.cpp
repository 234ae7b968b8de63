#include "Register.h"

#include "ChartScreen.h"
#include "Sparkline.h"

#include "ui/Layout.h"
#include "ui/NavigationStack.h"
#include "ui/SegmentedControl.h"
#include "ui/Toolkit.h"
#include "ui/Tour.h"

// Made by the build from the types the history declares for QML (Otthon.History).
void qml_register_types_Otthon_History();

namespace history {

// A page's reading tapped, its chart chosen for a period; drawn once the recorder has answered.
static ui::Screen *openChart(ui::Screen *page, const QString &reading, ChartScreen::Period period)
{
    QMetaObject::invokeMethod(page, "openChart", Q_ARG(QString, reading));
    auto *chart = page->navigationStack() ? qobject_cast<ChartScreen *>(page->navigationStack()->topScreen()) : nullptr;
    if (chart && period != ChartScreen::Day)
        chart->Periods()->selectByUser(period);
    return chart;
}

static bool drawn(ui::Screen *screen)
{
    auto *chart = qobject_cast<ChartScreen *>(screen);
    return chart && chart->isInWindow() && !chart->summary().isEmpty();
}

static void addTourStops()
{
    // Without a history there is no chart to show.
    ui::Tour::addStop({QStringLiteral("grafikon"), QStringLiteral("Kulso"),
                       [](ui::Screen *p) { return openChart(p, reading::outdoor, ChartScreen::Day); }, drawn,
                       &Sparkline::available});
    ui::Tour::addStop({QStringLiteral("grafikon-30-nap"), QStringLiteral("Medence"),
                       [](ui::Screen *p) { return openChart(p, reading::pool, ChartScreen::Month); }, drawn,
                       &Sparkline::available});
}

void registerScreens()
{
    ui::Layout &layout = ui::Layout::shared();
    qml_register_types_Otthon_History();
    layout.registerScreen<ChartScreen>(ChartScreen::identifier,
                                       ui::qmlFile(QStringLiteral("Otthon.History"), QStringLiteral("Grafikon.qml")));
    layout.registerTransition(ChartScreen::identifier, ChartScreen::identifier, ui::Layout::TransitionKind::Push);
    // The tour keeps every stop it is given: add them once however often the screens register.
    static bool tourStopsAdded = false;
    if (!std::exchange(tourStopsAdded, true))
        addTourStops();
}

} // namespace history
