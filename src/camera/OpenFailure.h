#pragma once
/** @brief Why a camera or a file gave no reader. */

namespace camera {

enum class OpenFailure {
    None,
    Refused, // the camera turned the user name or password away
    BasicRefused, // the camera asks for the password in the clear, which the settings do not allow
    Unreachable, // no connection, no answer in time, or no stream information
    Unsupported, // no usable video stream or decoder
    TooLarge, // the pictures are larger than any camera of a house sends (see PictureLimits.h)
    NoPicture, // connected, but no picture came in time
    NameNotFound, // the name servers know no such camera host
    NoNameAnswer, // no name server answered in time
};

} // namespace camera
