/*
 * Defines the logging category that the audio output code logs under.
 */
#include "Log.h"

Q_LOGGING_CATEGORY(lcAudio, "home.camera.audio")
