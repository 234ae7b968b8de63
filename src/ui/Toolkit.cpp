#include "Toolkit.h"

#include "Alert.h"
#include "FrameItem.h"
#include "Layout.h"
#include "PageContainer.h"
#include "Presenter.h"

#include <QQmlEngine>

namespace ui {

static const char qmlModule[] = "Otthon.Ui";

void registerToolkit()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterType<FrameItem>(qmlModule, 1, 0, "FrameItem");
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Alerts", &AlertCenter::shared());
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Presenter", &Presenter::shared());
    Layout::shared().registerScreen<PageContainer>(QStringLiteral("PageViewController"),
                                                   QUrl(QStringLiteral("qrc:/ui/qml/UiPageContainer.qml")));
}

} // namespace ui
