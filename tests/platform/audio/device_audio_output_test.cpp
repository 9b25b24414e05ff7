/*
 * Checks the link between the static audio manager and a sound device, using a device that only
 * records what it is asked to play. Constructing the output starts the music and lets later plays
 * and volume changes reach the device, while delayed sounds are sent from Update once game time
 * has passed. Destroying the output cuts that link.
 */
#include "platform/audio/device_audio_output.h"

#include <gtest/gtest.h>

#include "platform/assets/content_folder.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/temp_folder.h"
#include "platform/runtime/runtime.h"
#include "tests/platform/window/recording_device.h"

using namespace Platform;

namespace {

class DeviceAudioOutputTest : public ::testing::Test {
protected:
    // The audio manager's state is static and would carry over between tests, hence the resets at
    // both ends. The content folder is set last, so no reset can undo it. The sound files are not
    // playable; the tests only check which path reaches the device.
    void SetUp() override {
        Runtime::Reset();
        StaticResets::ResetAll();
        content.Write("sounds/sounds.json", R"({"Bus": "SFXBUS", "Music": "theme"})");
        content.Write("sounds/click.wav", "RIFF");
        content.Write("sounds/theme.ogg", "OggS");
        ContentFolder::SetOverride(content.Path());
    }
    void TearDown() override {
        ContentFolder::Reset();
        Runtime::Reset();
        StaticResets::ResetAll();
    }

    TestSupport::TempFolder content;
    TestSupport::RecordingDevice device;
};

}  // namespace

TEST_F(DeviceAudioOutputTest, SoundsPlayAtTheirVolumeTimesTheBusAndMusicLoopsAtTheMasterVolume) {
    // Both volumes are set before the output exists, so it must pick up the current values when
    // constructed and not only later changes.
    AudioManager::SetMusicMasterVolume(0.6f);
    AudioManager::SetBusVolume("SFXBUS", 0.5f);
    DeviceAudioOutput output(device);
    EXPECT_EQ(device.Music, content.Path() + "/sounds/theme.ogg");
    EXPECT_FLOAT_EQ(device.MusicVolume, 0.6f);

    AudioManager::Play("click", 0.8f);
    ASSERT_EQ(device.Sounds.size(), 1u);
    EXPECT_EQ(device.Sounds[0].File, content.Path() + "/sounds/click.wav");
    // The asked volume of 0.8 times the bus volume of 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(device.Sounds[0].Volume, 0.4f);
    EXPECT_FLOAT_EQ(device.Sounds[0].Pitch, 1.0f);
    EXPECT_EQ(AudioManager::Played().size(), 1u);  // still recorded

    AudioManager::SetMusicMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(device.MusicVolume, 0.25f);
}

TEST_F(DeviceAudioOutputTest, ADelayedSoundWaitsForGameTimeKeepingItsPitchAndAMissingOneIsLoggedOnce) {
    DeviceAudioOutput output(device);
    AudioManager::Play("click", 1, 0.5f, 0.3f);
    // Game time hasn't moved yet, so this update must hold back the sound with its 0.5 s delay.
    output.Update();
    EXPECT_TRUE(device.Sounds.empty());
    Runtime::Current().StepSeconds(0.5);
    output.Update();
    ASSERT_EQ(device.Sounds.size(), 1u);
    EXPECT_FLOAT_EQ(device.Sounds[0].Pitch, 0.3f);

    LogCapture log;
    AudioManager::Play("stomp");
    AudioManager::Play("stomp");
    AudioManager::Play("../click");
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.find("Sound 'stomp' is missing") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound '../click' is missing"));
    // Still just the delayed click from above: no missing sound was passed to the device.
    EXPECT_EQ(device.Sounds.size(), 1u);
}

TEST_F(DeviceAudioOutputTest, TheRecorderAloneHearsSoundsOnceTheOutputIsGone) {
    { DeviceAudioOutput output(device); }
    // The output was destroyed at the end of its block, so this play must not go through it to the
    // device.
    AudioManager::Play("click");
    EXPECT_TRUE(device.Sounds.empty());
    EXPECT_EQ(AudioManager::Played().size(), 1u);
}
