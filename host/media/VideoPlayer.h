#pragma once
// A video player stand-in: nothing is decoded. A known clip table (address to duration, frame rate
// and size) says what a prepared address holds; an address the table does not know never becomes
// prepared. Preparing takes one frame; the playback time follows the host's scaled clock and stops
// at the end of the clip. Every call is recorded, in order.
//
// The table is the package resource "TestClips" ({"clips": [{"url", "duration", "frameRate",
// "width", "height"}]}) together with the clips added from code.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/media/Texture.h"

namespace host {

struct VideoClip {
    std::string url;
    float duration = 0;  // seconds
    float frameRate = 30;
    int width = 0;
    int height = 0;

    static constexpr auto Fields() {
        return std::make_tuple(
            json::Field("url", &VideoClip::url), json::Field("duration", &VideoClip::duration),
            json::Field("frameRate", &VideoClip::frameRate), json::Field("width", &VideoClip::width),
            json::Field("height", &VideoClip::height));
    }
};

class VideoPlayer : public Behaviour {
public:
    std::string url;
    bool playOnAwake = true;
    // Where frames go; made at the clip's size on preparing when unset.
    Ref<Texture> targetTexture;

    void OnCreated() override;
    void OnEveryFrame() override;

    // Setting the address drops what was prepared.
    void SetUrl(std::string address);
    void Prepare();
    // Prepares first when needed and plays once prepared.
    void Play();
    void Pause();
    // Back to the start, not playing, not prepared.
    void Stop();

    bool IsPrepared() const { return prepared; }
    bool IsPlaying() const { return playing; }
    double Time() const { return time; }
    // Held within the clip.
    void SetTime(double seconds);
    // The clip's frames and rate; 0 while nothing is prepared.
    long long FrameCount() const;
    double FrameRate() const { return prepared ? clip.frameRate : 0; }
    int Width() const { return prepared ? clip.width : 0; }
    int Height() const { return prepared ? clip.height : 0; }

    const std::vector<std::string>& Calls() const { return calls; }

    static void AddTestClip(VideoClip clip);
    static void ResetClassState();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("url", &VideoPlayer::url),
                               json::Field("playOnAwake", &VideoPlayer::playOnAwake),
                               json::Field("targetTexture", &VideoPlayer::targetTexture));
    }

private:
    bool FindClip(const std::string& address, VideoClip& out) const;

    VideoClip clip;
    bool preparing = false;
    bool prepared = false;
    bool playing = false;
    bool playWhenPrepared = false;
    long long preparedAtFrame = 0;
    double time = 0;
    std::vector<std::string> calls;
};

}  // namespace host
