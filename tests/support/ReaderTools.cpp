#include "ReaderTools.h"

#include "camera/Log.h"
#include "camera/Picture.h"
#include "camera/RTSPPlayer.h"
#include "net/Utilities.h"

#include <QFile>

#include <cmath>
#include <cstdint>
#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace camera {

void ReaderTools::seekTime(RTSPPlayer &reader, double seconds)
{
    reader.seekTo(seconds);
}

void ReaderTools::savePPMPicture(const Picture &picture, int width, int height, int index)
{
    const QString path = net::Utilities::documentsPath(QString::asprintf("image%04d.ppm", index));
    qCInfo(lcCamera, "write image file: %s", qUtf8Printable(path));
    if (!picture.data[0] || width < 1 || height < 1) {
        qCWarning(lcCamera, "no picture to write");
        return;
    }
    writePPM(picture, width, height, path); // a file that cannot be opened is skipped silently
}

bool ReaderTools::writePPM(const Picture &picture, int width, int height, const QString &path)
{
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    bool written = std::fprintf(file, "P6\n%d %d\n255\n", width, height) > 0;
    const std::size_t row = 3 * static_cast<std::size_t>(width);
    for (int y = 0; written && y < height; ++y)
        written = std::fwrite(picture.data[0] + static_cast<std::ptrdiff_t>(y) * picture.linesize[0], 1, row, file)
                  == row;
    return std::fclose(file) == 0 && written;
}

} // namespace camera
