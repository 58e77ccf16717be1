#include "alarm/media_player.h"

#include "base/error.h"

namespace {

void raise(const platform::SysError& error) {
    if (error) throw base::Error(error.text.empty() ? "Media error " + std::to_string(error.code) : error.text);
}

}  // namespace

void TMediaPlayer::Open() {
    device_.reset();
    auto opened = platform::os().media.open(FileName);
    raise(opened.error);
    device_ = std::move(opened.value);
}

void TMediaPlayer::Play() {
    if (!device_) throw base::Error("No file is open");
    raise(platform::os().media.play(device_.get()));
}

void TMediaPlayer::Stop() {
    if (!device_) throw base::Error("No file is open");
    raise(platform::os().media.stop(device_.get()));
}

// With no device open nothing plays: a file that failed to open closed the one
// before it, and whoever watches for the end of a song must see it ended.
platform::MediaMode TMediaPlayer::Mode() {
    return device_ ? platform::os().media.mode(device_.get()) : platform::MediaMode::stopped;
}
