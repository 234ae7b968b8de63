#include "Register.h"

#include "OntozoBeallitasok.h"
#include "OntozoKiBe.h"
#include "OntozoOsszefoglalas.h"
#include "OntozoTable.h"
#include "NotDone.h"
#include "OntozoViewController.h"
#include "Schedule.h"

#include "core/AppState.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/NavigationStack.h"
#include "ui/Notifications.h"
#include "ui/Toolkit.h"
#include "ui/Tour.h"
#include "ui/WheelPicker.h"

#include <algorithm>

// Made by the build from the types the irrigation declares for QML (Otthon.Irrigation).
void qml_register_types_Otthon_Irrigation();

namespace irrigation {

static QUrl layoutFile(const QString &name)
{
    return ui::qmlFile(QStringLiteral("Otthon.Irrigation"), name + QStringLiteral(".qml"));
}

// The tour shows its screens with slots in every state they draw (an overlap, a greyed zone); a
// controller that holds no schedule gets this one in its document for the pictures.
static void ensureSampleSchedule()
{
    core::StatusDocument &doc = core::AppState::shared().statusDocument;
    if (!doc || readSchedule(doc).count() > 0)
        return;
    doc->set(scheduleGroupPosition, *core::JsonValue::parse(R"([["Z1","6:0","20"],["Z2","6:15","15"],
        ["Z3","7:5","30"],["Z4","19:30",25],["Z5","20:0","10"]])"));
}

static ui::Screen *openFromPage(ui::Screen *page, const QString &transition)
{
    ensureSampleSchedule();
    return page->performTransition(transition);
}

static bool inWindow(ui::Screen *screen)
{
    return screen->isInWindow();
}

// On screen with every wheel standing still on its row: a picture shows the entry's values.
static bool wheelsSettled(ui::Screen *screen)
{
    const QList<ui::WheelPicker *> wheels = screen->findChildren<ui::WheelPicker *>();
    return screen->isInWindow()
           && std::all_of(wheels.begin(), wheels.end(), [](const ui::WheelPicker *w) { return w->isSettled(); });
}

static ui::Screen *openEditor(ui::Screen *page)
{
    auto *list = qobject_cast<OntozoTable *>(openFromPage(page, OntozoViewController::scheduleTransition));
    if (!list)
        return nullptr;
    // The third slot (or the last of a shorter schedule), chosen the way a tap on its row chooses it.
    constexpr int sampleRow = 2;
    const auto rows = int(core::AppState::shared().scheduleRows.size());
    list->didSelectRow(list->table(), qMin(sampleRow, rows - 1));
    return page->navigationStack() ? page->navigationStack()->topScreen() : nullptr;
}

// The editor just after Mentés, once the controller's answer has said whether it took the entry.
static ui::Screen *saveInEditor(ui::Screen *page)
{
    auto *editor = qobject_cast<OntozoBeallitasok *>(openEditor(page));
    if (!editor)
        return nullptr;
    editor->loadViewIfNeeded(); // the wheels open on the entry before the save reads them
    editor->beallitas();
    return editor;
}

static bool saveAnswered(ui::Screen *screen)
{
    auto *editor = qobject_cast<OntozoBeallitasok *>(screen);
    return editor && !editor->OntozoMentve()->text().isEmpty() && wheelsSettled(editor);
}

// The list as it stands after a save the controller did not answer: its schedule, and the words.
static ui::Screen *listAfterUnsavedEdit(ui::Screen *page)
{
    ui::Screen *list = openFromPage(page, OntozoViewController::scheduleTransition);
    const EntryValues unsaved{QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("35"), QStringLiteral("Z3")};
    ui::NotificationCenter::shared().post(OntozoTable::refreshNotification, nullptr,
                                          {{OntozoTable::noticeKey, notSavedText(unsaved, false)}});
    return list;
}

static void addTourStops()
{
    const QString page = QStringLiteral("Ontozo");
    ui::Tour::addStop({QStringLiteral("ontozo-osszefoglalas"), page,
                       [](ui::Screen *p) { return openFromPage(p, OntozoViewController::summaryTransition); },
                       inWindow});
    ui::Tour::addStop({QStringLiteral("ontozo-table"), page,
                       [](ui::Screen *p) { return openFromPage(p, OntozoViewController::scheduleTransition); },
                       inWindow});
    ui::Tour::addStop({QStringLiteral("ontozo-beallitasok"), page, openEditor, wheelsSettled});
    ui::Tour::addStop({QStringLiteral("ontozo-mentve"), page, saveInEditor, saveAnswered});
    ui::Tour::addStop({QStringLiteral("ontozo-nincs-mentve"), page, listAfterUnsavedEdit, inWindow});
    ui::Tour::addStop({QStringLiteral("ontozo-kibe"), page,
                       [](ui::Screen *p) { return openFromPage(p, OntozoViewController::switchingTransition); },
                       inWindow});
}

void registerScreens()
{
    qml_register_types_Otthon_Irrigation();
    ui::Layout &layout = ui::Layout::shared();
    layout.registerScreen<OntozoViewController>(QStringLiteral("Ontozo"), layoutFile(QStringLiteral("Ontozo")));
    layout.registerScreen<OntozoKiBe>(QStringLiteral("OntozoKiBe"), layoutFile(QStringLiteral("OntozoKiBe")));
    layout.registerScreen<OntozoTable>(QStringLiteral("OntozoTable"), layoutFile(QStringLiteral("OntozoTable")));
    layout.registerScreen<OntozoBeallitasok>(QStringLiteral("OntozoBeallitasok"),
                                             layoutFile(QStringLiteral("OntozoBeallitasok")));
    layout.registerScreen<OntozoOsszefoglalas>(QStringLiteral("OntozoOsszefoglalas"),
                                               layoutFile(QStringLiteral("OntozoOsszefoglalas")));

    using Kind = ui::Layout::TransitionKind;
    layout.registerTransition(OntozoViewController::summaryTransition, QStringLiteral("OntozoOsszefoglalas"), Kind::Push);
    layout.registerTransition(OntozoViewController::scheduleTransition, QStringLiteral("OntozoTable"), Kind::Push);
    layout.registerTransition(OntozoViewController::switchingTransition, QStringLiteral("OntozoKiBe"), Kind::Push);
    layout.registerTransition(OntozoTable::editorTransition, QStringLiteral("OntozoBeallitasok"), Kind::Push);

    // The tour keeps every stop it is given: add them once however often the screens register.
    static bool tourStopsAdded = false;
    if (!tourStopsAdded)
        addTourStops();
    tourStopsAdded = true;
}

} // namespace irrigation
