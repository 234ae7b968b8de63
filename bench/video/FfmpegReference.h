#pragma once
/** @brief ffmpeg's own decode-only run of an input: the reference the camera path is measured against. */

#include <QStringList>

#include <optional>

// ffmpeg's CPU time (all its threads) per decoded picture, in seconds: the difference between a run of
// `pictures` and one of half as many, so that starting and probing cancel out; each length is run a few
// times and its quickest run counts, so that other work on the machine does not. Each run is
// `ffmpeg ... -i file -an -frames:v N -f null -` with one decoding thread, like the reader's decoder, the
// file played over and over until N pictures are decoded.
// None when ffmpeg fails.
std::optional<double> ffmpegDecodeOnly(const QString &file, int pictures);

// Copies `seconds` of a camera's stream (RTSP over TCP) into `file` without decoding, so the reference
// decodes the very pictures the camera sends.
bool recordStream(const QString &url, double seconds, const QString &file);
