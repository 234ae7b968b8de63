// The settings reader: any bytes as the settings file a user edits by hand.
#include "FuzzSupport.h"

#include "net/Settings.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("otthon.ini"));
    {
        QFile file(path);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the settings file can be written");
        file.write(fuzz::bytes(data, size));
    }
    net::Settings::load(path);
    return 0;
}
