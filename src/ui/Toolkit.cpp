#include "Toolkit.h"

#include "Alert.h"
#include "FrameItem.h"
#include "Layout.h"
#include "PageContainer.h"
#include "Presenter.h"

#include <QQmlEngine>

// Made by the build from the types the toolkit declares for QML (Otthon.Ui).
void qml_register_types_Otthon_Ui();

namespace ui {

void registerToolkit()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qml_register_types_Otthon_Ui();
    Layout::shared().registerScreen<PageContainer>(QStringLiteral("PageViewController"), qmlFile("UiPageContainer.qml"));
}

QUrl qmlFile(const QString &name)
{
    return QUrl(QStringLiteral("qrc:/qt-project.org/imports/Otthon/Ui/qml/") + name);
}

} // namespace ui
