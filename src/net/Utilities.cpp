#include "Utilities.h"

#include <QStandardPaths>

namespace net {

static const QString resourceFolder = QStringLiteral(":/assets");

QString Utilities::bundlePath(const QString &fileName)
{
    return resourceFolder + u'/' + fileName;
}

QString Utilities::documentsPath(const QString &fileName)
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/' + fileName;
}

} // namespace net
