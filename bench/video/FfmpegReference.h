#pragma once
/** @brief ffmpeg's own decode-only run of an input: the reference the camera path is measured against. */

#include <QStringList>

#include <optional>

// ffmpeg's CPU time (all its threads) per decoded picture, in seconds: the difference between a run of
// `pictures` and one of half as many, so that starting, connecting and probing cancel out. Each run is
// `ffmpeg ... -i input -an -frames:v N -f null -` with one decoding thread, like the reader's decoder;
// `inputOptions` go before the input. None when ffmpeg fails.
std::optional<double> ffmpegDecodeOnly(const QStringList &inputOptions, const QString &input, int pictures);
