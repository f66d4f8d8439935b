/*
 * Simulates video playback as a clock, with a table lookup supplying each clip's length and size.
 * Prepare finds the clip and notes the frame from which it counts as ready; OnEveryFrame completes
 * that, starts playback if Play asked for it, and afterwards adds the frame time until the clip
 * ends. Four flags carry this state between calls, and SetUrl and Stop clear them together. The
 * clip lists are shared by all players.
 */
#include "host/media/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "host/assets/Resources.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

namespace {

std::vector<VideoClip>& AddedClips() {
    static std::vector<VideoClip> clips;
    return clips;
}

struct ClipTable {
    std::vector<VideoClip> clips;

    static constexpr auto Fields() { return std::make_tuple(json::Field("clips", &ClipTable::clips)); }
};

// The package's table, read once per package folder.
const std::vector<VideoClip>& PackageClips() {
    static std::filesystem::path readFor;
    static bool read = false;
    static ClipTable table;
    std::filesystem::path package =
        Host::Exists() ? Host::Current().Settings().packageDir : std::filesystem::path();
    // The flag is needed beside the path: an empty package folder equals the initial readFor, so
    // the table would otherwise never be loaded for it.
    if (!read || package != readFor) {
        read = true;
        readFor = package;
        table = ClipTable();
        if (auto text = Resources::LoadText("TestClips"))
            if (!json::Read(*text, table)) log::Warning("The video clip table TestClips cannot be read");
    }
    return table.clips;
}

}  // namespace

void VideoPlayer::AddTestClip(VideoClip clip) {
    AddedClips().push_back(std::move(clip));
}

void VideoPlayer::ResetClassState() {
    AddedClips().clear();
}

// Clips added from code come first, so one of them hides a package clip with the same url. On a
// miss `out` keeps its old value.
bool VideoPlayer::FindClip(const std::string& address, VideoClip& out) const {
    for (const std::vector<VideoClip>* list : {&std::as_const(AddedClips()), &PackageClips()})
        for (const VideoClip& known : *list)
            if (known.url == address) return out = known, true;
    return false;
}

void VideoPlayer::OnCreated() {
    if (playOnAwake) Play();
}

void VideoPlayer::SetUrl(std::string address) {
    calls.push_back("url " + address);
    url = std::move(address);
    preparing = prepared = playing = playWhenPrepared = false;
    time = 0;
}

void VideoPlayer::Prepare() {
    calls.push_back("prepare");
    if (prepared || preparing) return;
    if (!FindClip(url, clip)) {
        if (!url.empty()) log::Warning("The video " + url + " cannot be played");
        return;
    }
    preparing = true;
    // Called in frame 10 this gives 11; without a host it gives 0, so the first OnEveryFrame
    // completes the preparation.
    preparedAtFrame = Host::Exists() ? Host::Current().FrameCount() + 1 : 0;
}

void VideoPlayer::Play() {
    calls.push_back("play");
    if (prepared) {
        // A clip at its end stays still: with time 5 and duration 5 this is false until the time
        // is moved back.
        playing = time < clip.duration;
        return;
    }
    playWhenPrepared = true;
    if (!preparing) {
        Prepare();
        // Prepare records its own entry before any of its returns, so this removes exactly that
        // one and leaves "play" alone in the record.
        calls.pop_back();
    }
}

void VideoPlayer::Pause() {
    calls.push_back("pause");
    playing = false;
    playWhenPrepared = false;
}

void VideoPlayer::Stop() {
    calls.push_back("stop");
    preparing = prepared = playing = playWhenPrepared = false;
    time = 0;
}

void VideoPlayer::SetTime(double seconds) {
    calls.push_back("time");
    // Clamping would let NaN through into the playback time, so values that are not finite are
    // dropped here.
    if (!prepared || !std::isfinite(seconds)) return;
    time = std::clamp(seconds, 0.0, static_cast<double>(clip.duration));
}

long long VideoPlayer::FrameCount() const {
    if (!prepared) return 0;
    return std::llround(static_cast<double>(clip.duration) * clip.frameRate);
}

void VideoPlayer::OnEveryFrame() {
    Host& host = GetObject().GetHost();
    if (preparing && host.FrameCount() >= preparedAtFrame) {
        preparing = false;
        prepared = true;
        if (!targetTexture && clip.width > 0 && clip.height > 0)
            targetTexture = Texture::Create(clip.width, clip.height);
        if (playWhenPrepared) {
            playWhenPrepared = false;
            playing = time < clip.duration;
        }
        // The frame that completes the preparation adds no time, so playback is seen at its
        // starting time first.
        return;
    }
    if (!playing) return;
    time += host.DeltaTime();
    if (time >= clip.duration) {
        time = clip.duration;
        playing = false;
    }
}

HOST_COMPONENT(VideoPlayer);

}  // namespace host
