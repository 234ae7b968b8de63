#pragma once
/** @brief What tests do with a stream reader beyond what the program asks of it: move to a time in a
 *  file, and dump a picture to look at. */

class QString;

namespace camera {

class RTSPPlayer;
struct Picture;

struct ReaderTools
{
    // Moves a file's input to `seconds` (a time outside what a time stamp can say: a warning, no move).
    static void seekTime(RTSPPlayer &reader, double seconds);
    // Writes "image%04d.ppm" with `index` into the documents folder; a folder that cannot be written
    // to is skipped (the path is logged either way).
    static void savePPMPicture(const Picture &picture, int width, int height, int index);
    // Writes the first plane as a binary PPM file. False when the file cannot be opened or written.
    static bool writePPM(const Picture &picture, int width, int height, const QString &path);
};

} // namespace camera
