// Audio sources: clips from the package, the record of plays, how long a clip counts as playing.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "host/assets/Assets.h"
#include "host/media/AudioClip.h"
#include "host/media/AudioSource.h"
#include "host/scene/SceneReader.h"
#include "host/scene/TreePrinter.h"
#include "tests/support/HostFixture.h"

namespace host {
// GoogleTest finds this by argument-dependent lookup, so it must stand in SoundPlay's own
// namespace. A failed comparison then prints a play as, for example, "Player Land once".
void PrintTo(const SoundPlay& play, std::ostream* out) {
    *out << play.object << " " << play.clip << (play.oneShot ? " once" : "");
}
}  // namespace host

namespace {

using host::AudioSource;
using host::SoundPlay;
using Plays = std::vector<SoundPlay>;

// Writes the clip files before it reads the scene that names one of them. The sources vector
// follows the order of the scene's roots: 0 is Player, 1 Hidden, 2 Off and 3 Silent, and the tests
// index it by those numbers.
class AudioSourceTest : public testsupport::HostTest {
protected:
    AudioSourceTest() {
        std::filesystem::create_directories(packageDir / "assets" / "AudioClip");
        WritePackageFile("assets/AudioClip/Step.json", R"({"length": 0.5})");
        WritePackageFile("assets/AudioClip/Land.json", R"({"length": 0.2})");
        WritePackageFile("assets/AudioClip/Broken.json", "[1]");
        WritePackageFile("assets/AudioClip/Backwards.json", R"({"length": -1})");
        std::vector<host::Object*> roots;
        std::string error;
        EXPECT_TRUE(host::SceneReader::ReadScene(SCENE, host->ActiveScene(), host::Assets::PackageScope(),
                                                 "hall.json", roots, error))
            << error;
        for (auto* root : roots) sources.push_back(root->GetComponent<AudioSource>());
    }

    host::AudioClipRef Clip(const std::string& name) {
        return host::AudioClipRef(name, host::Assets::PackageAsset("AudioClip", name));
    }

    // Hidden has an inactive object and Off a disabled component, two separate ways to be kept
    // quiet. Silent is active and enabled, but no file exists for its clip.
    static constexpr const char* SCENE = R"({"objects": [
      {"name": "Player", "components": [{"type": "AudioSource", "fields": {"clip": "Step", "volume": 0.5}}]},
      {"name": "Hidden", "active": false, "components": [{"type": "AudioSource", "fields": {"clip": "Step"}}]},
      {"name": "Off", "components": [{"type": "AudioSource", "enabled": false, "fields": {"clip": "Step"}}]},
      {"name": "Silent", "components": [{"type": "AudioSource", "fields": {"clip": "Nothing"}}]}]})";
    std::vector<AudioSource*> sources;
};

TEST_F(AudioSourceTest, EveryPlayIsRecordedWithObjectAndClip) {
    ASSERT_EQ(sources.size(), 4u);
    AudioSource& player = *sources[0];
    EXPECT_EQ(host::TreePrinter::Print(player.GetObject()),
              "- Player\n  [AudioSource] clip=AudioClip \"Step\" volume=0.5\n");

    player.Play();
    player.PlayOneShot(Clip("Land"));
    player.PlayOneShot(Clip("Missing"));                   // not loaded: nothing plays
    for (AudioSource* quiet : {sources[1], sources[2]}) {  // hidden, disabled
        quiet->Play();
        quiet->PlayOneShot(Clip("Land"));
        EXPECT_FALSE(quiet->IsPlaying());
    }
    sources[3]->Play();  // its clip is not loaded
    EXPECT_FALSE(sources[3]->IsPlaying());
    // Eight play calls were made and two are recorded, in the order of the calls. The flag is true
    // for the one-shot.
    EXPECT_EQ(AudioSource::Plays(), (Plays{{"Player", "Step", false}, {"Player", "Land", true}}));
    EXPECT_EQ(player.clip.Name(), "Step");  // a one-shot leaves the clip alone

    // The record is reached through the class, not through one source, so a test that counts plays
    // from here on clears it first.
    AudioSource::ClearPlays();
    EXPECT_TRUE(AudioSource::Plays().empty());
    player.PlayOneShot(Clip("Land"));
    EXPECT_EQ(AudioSource::Plays(), (Plays{{"Player", "Land", true}}));
    // The message is built only on failure, when there is a first line to index. A clip with no
    // file is passed over without a warning.
    EXPECT_TRUE(log->Lines().empty()) << log->Lines()[0];
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInUnscaledTimeUntilStoppedOrHidden) {
    AudioSource& player = *sources[0];
    EXPECT_FALSE(player.IsPlaying());
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    host->SetTimeScale(0);  // sound is not slowed with the game
    // Step lasts 0.5 seconds: after four frames of 0.1 it is at 0.4 and still playing, and two
    // more take it to 0.6, past its end. No check falls on 0.5 itself, where rounding would
    // decide.
    StepFrames(4, 0.1f);
    EXPECT_TRUE(player.IsPlaying());
    StepFrames(2, 0.1f);
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // Started again so that hiding the object, and not the Stop above, is what ends the play.
    player.Play();
    player.GetObject().SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioSourceTest, AClipFileThatIsNotALengthIsNotLoaded) {
    EXPECT_FLOAT_EQ(Clip("Step").Get<host::AudioClip>()->Length(), 0.5f);
    for (const char* name : {"Broken", "Backwards"}) {
        // Cleared for each name, so that the comparison sees just the warning of this clip.
        log->Clear();
        // Broken holds an array and Backwards a length of -1. Both give a false reference and one
        // warning that names the asset.
        EXPECT_FALSE(Clip(name));
        EXPECT_EQ(log->Lines(), (std::vector<std::string>{"warning: Asset AudioClip/" + std::string(name) +
                                                          " of the package cannot be read"}));
    }
}

}  // namespace
