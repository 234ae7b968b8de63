#pragma once
/** @brief What tests do with a stream reader beyond what the program asks of it: move to a time in a
 *  file, the latest picture in packed RGB24, and dump a picture to look at. */

#include <QImage>
#include <QSize>

class QString;

namespace camera {

class RTSPPlayer;
struct Picture;

struct ReaderTools
{
    // Moves a file's input to `seconds` (a time outside what a time stamp can say: a warning, no move).
    static void seekTime(RTSPPlayer &reader, double seconds);
    // The reader's latest picture scaled to `size` (the camera's own when empty) in packed RGB24
    // (QImage::Format_RGB888), an image of its own; null before the first picture.
    static QImage rgbImage(const RTSPPlayer &reader, QSize size = {});
    // The same into `picture`, allocated here (rows of exactly 3 x width bytes; free it with freePicture).
    static bool rgbPicture(const RTSPPlayer &reader, QSize size, Picture &picture);
    // Writes "image%04d.ppm" with `index` into the documents folder; a folder that cannot be written
    // to is skipped (the path is logged either way).
    static void savePPMPicture(const Picture &picture, int width, int height, int index);
    // Writes the first plane as a binary PPM file. False when the file cannot be opened or written.
    static bool writePPM(const Picture &picture, int width, int height, const QString &path);
};

} // namespace camera
