// The hall audio controller sets its mixer's sound-effect volume and reverb in decibels.
#include <gtest/gtest.h>

#include <memory>

#include "host/media/AudioMixer.h"
#include "tests/support/HostFixture.h"
#include "world/halls/Seams.h"
#include "world/hub/LevelAudioController.h"

namespace {

// Every test reads its result back from a real mixer instead of from the controller, so it checks
// the decibels that were written. The fixture binds one mixer to one controller, and the tests
// call that controller directly or through the static seam it fills. That static state outlives a
// test, so it has to be reset afterwards.
class LevelAudioControllerTest : public testsupport::HostTest {
protected:
    LevelAudioControllerTest() {
        // Both starting values differ from the -80 and 0 the tests expect, so a call that writes
        // nothing cannot pass.
        mixer = host::AudioMixer::Make("HallMixer", R"({"parameters": {"SFXVolume": -3, "ReverbWet": -20}})");
        controller = host->CreateObject("HallAudio")->AddComponent<LevelAudioController>();
        controller->audioMixer.Bind(mixer);
    }
    ~LevelAudioControllerTest() override { Seams::ResetClassState(); }

    float Value(const char* parameter) const {
        // Starts at 1, which no test expects, so a failed read is not mistaken for a level.
        float decibels = 1;
        EXPECT_TRUE(mixer->GetFloat(parameter, decibels)) << parameter;
        return decibels;
    }

    std::shared_ptr<host::AudioMixer> mixer;
    LevelAudioController* controller = nullptr;
};

TEST_F(LevelAudioControllerTest, MuteAndReverbSwitchBetweenSilentAndFull) {
    controller->Mute(true);
    EXPECT_EQ(Value("SFXVolume"), -80);
    controller->Mute(false);
    EXPECT_EQ(Value("SFXVolume"), 0);
    // The hall set-up reaches the reverb through its seam.
    ASSERT_TRUE(Seams::enableReverb);
    Seams::enableReverb(true);
    EXPECT_EQ(Value("ReverbWet"), 0);
    Seams::enableReverb(false);
    EXPECT_EQ(Value("ReverbWet"), -80);
    // Still 0 from the unmuting above: switching the reverb must leave the effects volume alone.
    EXPECT_EQ(Value("SFXVolume"), 0);
}

TEST_F(LevelAudioControllerTest, ASecondControllerRemovesItselfAndAMissingParameterIsWarned) {
    host::Ref<host::Object> second = host->CreateObject("SecondAudio");
    second->AddComponent<LevelAudioController>();
    // The removal is checked after a frame has run; the reference to the destroyed object then
    // tests as false.
    StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(LevelAudioController::instance.Get(), controller);

    // This mixer exposes SFXVolume alone, so the reverb write finds no parameter and must warn
    // with the mixer's name.
    controller->audioMixer.Bind(host::AudioMixer::Make("Plain", R"({"parameters": {"SFXVolume": 0}})"));
    controller->EnableReverb(true);
    EXPECT_TRUE(log->Contains("warning: The audio mixer Plain does not expose ReverbWet"));
    controller->audioMixer = {};
    controller->Mute(true);
    EXPECT_TRUE(log->Contains("warning: LevelAudioController has no audio mixer to set SFXVolume"));
}

}  // namespace
