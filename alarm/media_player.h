#pragma once
// A media player for one sound file at a time, on the system's media
// control interface; the device is chosen from the file.

#include <string>

#include "platform/platform.h"

class TMediaPlayer {
public:
    std::string FileName;

    // Closes what was open, then opens FileName; a file the system cannot
    // open raises an error with the system's text.
    void Open();
    // From the start; returns at once while the sound plays on.
    void Play();
    void Stop();
    // Stopped when no device is open.
    platform::MediaMode Mode();

private:
    platform::Owned<platform::Media> device_;
};
