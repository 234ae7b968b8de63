#pragma once
/** @brief Clips with a test tone, made by ffmpeg at test time, and their audio packets as stored. */

#include "camera/ffmpeg/FFmpeg.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The tone in every clip; 1/20 s holds a whole number of its periods.
constexpr double kToneHz = 440;

// A small picture stream of `videoSeconds` and a 440 Hz tone of `audioSeconds` at `sampleRate`, in
// `codec` (an ffmpeg encoder name), in one file. `samplesPerPacket` > 0 fixes the size of each packet of
// a PCM codec. False when ffmpeg fails.
bool makeToneClip(const QString &path, const QString &codec, int sampleRate, double audioSeconds,
                  double videoSeconds, int samplesPerPacket = 0);

struct AudioTrack
{
    int codecId = 0;
    int sampleRate = 0;
    int channels = 0;
    int frameSize = 0;
    std::vector<QByteArray> packets;
};
// The audio packets of `path` as its demuxer gives them.
AudioTrack readAudioTrack(const QString &path);

// A decoder context as the reader would hold it for such a stream (not opened).
camera::ff::CodecContextPtr makeContext(int codecId, int sampleRate, int channels, int frameSize);
inline camera::ff::CodecContextPtr makeContext(const AudioTrack &track)
{
    return makeContext(track.codecId, track.sampleRate, track.channels, track.frameSize);
}
