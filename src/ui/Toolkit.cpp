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
    Layout::shared().registerScreen<PageContainer>(QStringLiteral("PageViewController"), qmlFile(QStringLiteral("Otthon.Ui"), QStringLiteral("UiPageContainer.qml")));
}

QUrl qmlFile(const QString &module, const QString &name)
{
    QString path = module;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    return QUrl(QStringLiteral("qrc:/qt-project.org/imports/%1/qml/%2").arg(path, name));
}

} // namespace ui
