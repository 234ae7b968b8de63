#include "Utilities.h"

#include <QStandardPaths>

namespace net {

// The program's pictures are compiled into this resource folder by the areas that use them.
QString Utilities::bundlePath(const QString &fileName)
{
    return QStringLiteral(":/assets/") + fileName;
}

QString Utilities::documentsPath(const QString &fileName)
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/' + fileName;
}

} // namespace net
