#include "Utilities.h"

#include "ui/Image.h"

#include <QStandardPaths>

namespace net {

QString Utilities::bundlePath(const QString &fileName)
{
    // The pictures compiled into the program: one folder, named by the toolkit that draws them.
    return ui::Image::resourcePath(fileName);
}

QString Utilities::documentsPath(const QString &fileName)
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/' + fileName;
}

} // namespace net
