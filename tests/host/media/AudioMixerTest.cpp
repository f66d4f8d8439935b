// The audio mixer's exposed parameters and the listener's volume.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "host/assets/Assets.h"
#include "host/media/AudioListener.h"
#include "host/media/AudioMixer.h"
#include "tests/support/HostFixture.h"

namespace {

using host::AudioMixer;
using host::AudioMixerRef;

// Writes one mixer file, Hall, into the package for each test, with one parameter at 0 and one at
// -10.
class AudioMixerTest : public testsupport::HostTest {
protected:
    AudioMixerTest() {
        std::filesystem::create_directories(packageDir / "assets" / "AudioMixer");
        WritePackageFile("assets/AudioMixer/Hall.json",
                         R"({"parameters": {"SFXVolume": 0, "ReverbWet": -10}})");
    }
    // Each call builds a new reference to the same package asset, so a test can check that two
    // references reach one mixer.
    AudioMixerRef Mixer() { return AudioMixerRef("Hall", host::Assets::PackageAsset("AudioMixer", "Hall")); }
};

TEST_F(AudioMixerTest, ExposedParametersAreSetInDecibelsAndSharedByEveryReference) {
    AudioMixerRef first = Mixer(), second = Mixer();
    auto* mixer = first.Get<AudioMixer>();
    ASSERT_NE(mixer, nullptr);
    // 99 is in neither the file nor the test's settings, so a GetFloat that returned true without
    // writing would show.
    float value = 99;
    EXPECT_TRUE(mixer->GetFloat("ReverbWet", value));
    EXPECT_FLOAT_EQ(value, -10);

    EXPECT_TRUE(mixer->SetFloat("SFXVolume", -80));
    EXPECT_TRUE(second.Get<AudioMixer>()->GetFloat("SFXVolume", value));
    EXPECT_FLOAT_EQ(value, -80);

    // A name the mixer does not expose, or a value that is no number, changes nothing.
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", -5));
    EXPECT_FALSE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FALSE(mixer->SetFloat("SFXVolume", std::numeric_limits<float>::quiet_NaN()));
    // Still the -80 read through the second reference: the failed GetFloat left its output alone.
    EXPECT_FLOAT_EQ(value, -80);
    EXPECT_TRUE(mixer->GetFloat("SFXVolume", value));
    EXPECT_FLOAT_EQ(value, -80);
}

TEST_F(AudioMixerTest, DataThatIsNotAMixerIsRefused) {
    // In turn: an array at the top, parameters as an array, a value that is text, and JSON that
    // breaks off.
    for (const char* data :
         {"[1]", R"({"parameters": [0]})", R"({"parameters": {"SFXVolume": "loud"}})", "{"}) {
        std::string error;
        EXPECT_EQ(AudioMixer::Make("Bad", data, &error), nullptr) << data;
        EXPECT_FALSE(error.empty()) << data;
    }
    EXPECT_NE(AudioMixer::Make("Empty", "{}"), nullptr);
}

TEST_F(AudioMixerTest, ListenerVolumeBelongsToTheHostAndStaysWithinRange) {
    EXPECT_FLOAT_EQ(host::AudioListener::Volume(), 1);
    host::AudioListener::SetVolume(0);
    EXPECT_FLOAT_EQ(host::AudioListener::Volume(), 0);
    // NaN leaves the volume as it was, at 0, while 3 is brought down to 1, the top of the range.
    host::AudioListener::SetVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(host::AudioListener::Volume(), 0);
    host::AudioListener::SetVolume(3);
    EXPECT_FLOAT_EQ(host::AudioListener::Volume(), 1);
    // Leaves a value other than the default, so that the 1 read from the next host shows a reset.
    host::AudioListener::SetVolume(0);

    // The old host goes first; a plain assignment would construct the new one while the old still
    // lived.
    host.reset();
    host = std::make_unique<host::Host>(Settings());
    EXPECT_FLOAT_EQ(host::AudioListener::Volume(), 1);
}

}  // namespace
