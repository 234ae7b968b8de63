#pragma once
/** @brief The main screen: builds the pick lists, holds the pager of the four pages, polls. */

#include "ui/PageContainer.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace shell {

class RootViewController : public ui::Screen, public ui::PageDataSource
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RootScreen)
    QML_UNCREATABLE("made by the layout")

public:
    // Page identifiers in page order.
    static inline const QStringList pageIdentifiers{QStringLiteral("Kulso"), QStringLiteral("Kozos"),
                                                    QStringLiteral("Ontozo"), QStringLiteral("Medence")};

    RootViewController();

    // Built on first use.
    const QStringList &contentPageRestorationIDs();

    // A new page object for the identifier at that index, or none past the list.
    ui::Screen *viewControllerAtIndex(quint64 index);

    // Closes what lies over the pages, like the back control: the screen presented last (the
    // full-screen camera view), else the screen pushed last. False when only a page is shown.
    Q_INVOKABLE bool goBack();
    // Back to the first page with nothing over it, as a panel left alone goes: every presented and pushed
    // screen closes (their cameras with them), except from a screen with unsaved edits down, which stays.
    void goHome();
    // Presents the screen over whatever shows (the newest presented screen, or the pages); one that cannot
    // be presented is deleted, and none comes back.
    ui::Screen *presentOnTop(ui::Screen *screen);

    // Action of refTimer.
    void reftimer(ui::Timer *timer);
    // One poll step: the empty query through a fresh client, unless a command holds the link.
    void tolt();

    // The pager's data source (a neighbour supplied ends any suspension of polling).
    ui::Screen *pageBefore(ui::PageContainer *container, ui::Screen *page) override;
    ui::Screen *pageAfter(ui::PageContainer *container, ui::Screen *page) override;
    int presentationCount(ui::PageContainer *container) override;
    int presentationIndex(ui::PageContainer *container) override;

    QPointer<ui::Timer> refTimer;
    ui::PageContainer *pageViewController = nullptr;
    quint64 pageIndex = 0;

protected:
    void viewDidLoad() override;

private:
    qsizetype positionOf(ui::Screen *page);

    QStringList m_contentPageRestorationIDs;
};

} // namespace shell
