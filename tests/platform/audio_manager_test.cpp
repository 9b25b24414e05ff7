/*
 * Checks what the static AudioManager records about played sounds and how it limits volumes and
 * pitch. Its record and volumes are shared by the whole process, so each test starts with a reset.
 */
#include "platform/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/runtime/runtime.h"

using Platform::AudioManager;

TEST(AudioManagerTest, RecordsPlayedSoundsWithTheirGameTime) {
    Platform::Runtime::Reset();
    AudioManager::Reset();
    AudioManager::Play("coins");
    Platform::Runtime::Current().StepFrame(0.5f);
    AudioManager::Play("Premiums", 0.4f, 0.25f);
    ASSERT_EQ(AudioManager::Played().size(), 2u);
    EXPECT_EQ(AudioManager::Played()[0].Name, "coins");
    EXPECT_EQ(AudioManager::Played()[0].Volume, 1.0f);
    EXPECT_EQ(AudioManager::Played()[0].Time, 0.0);
    EXPECT_EQ(AudioManager::Played()[1].Name, "Premiums");
    EXPECT_EQ(AudioManager::Played()[1].Volume, 0.4f);
    EXPECT_EQ(AudioManager::Played()[1].Delay, 0.25f);
    // Time is when Play was called. The 0.25 s delay is kept apart, so this is 0.5 and not 0.75.
    EXPECT_DOUBLE_EQ(AudioManager::Played()[1].Time, 0.5);
    AudioManager::ClearPlayed();
    EXPECT_TRUE(AudioManager::Played().empty());
    Platform::Runtime::Reset();
}

TEST(AudioManagerTest, VolumesDefaultToFullAndStayBetweenZeroAndOne) {
    AudioManager::Reset();
    EXPECT_EQ(AudioManager::BusVolume("SFXBUS"), 1.0f);
    EXPECT_EQ(AudioManager::MusicMasterVolume(), 1.0f);
    struct Case {
        float Set, Read;
    };
    // Values outside 0 to 1 go to the nearer end. Not-a-number compares false with everything and
    // would slip through a plain clamp, so it has its own case and must read as 0.
    for (const auto& c : std::vector<Case>{{0.25f, 0.25f}, {0, 0}, {1.5f, 1}, {-2, 0}, {std::nanf(""), 0}}) {
        SCOPED_TRACE(c.Set);
        AudioManager::SetBusVolume("SFXBUS", c.Set);
        AudioManager::SetMusicMasterVolume(c.Set);
        EXPECT_EQ(AudioManager::BusVolume("SFXBUS"), c.Read);
        EXPECT_EQ(AudioManager::MusicMasterVolume(), c.Read);
    }
    // The last value set on the other bus was stored as 0, so a full volume here shows that buses
    // are kept apart.
    EXPECT_EQ(AudioManager::BusVolume("OTHER"), 1.0f);
    AudioManager::Reset();
    EXPECT_EQ(AudioManager::BusVolume("SFXBUS"), 1.0f);
}

TEST(AudioManagerTest, APitchIsRecordedWithinItsRangeAndNotANumberPlaysAsRecorded) {
    AudioManager::Reset();
    struct Case {
        float Asked, Kept;
    };
    // Here not-a-number becomes 1, the unchanged pitch, where a volume becomes 0. Out of range, -1
    // goes to 0 and 9 to the upper limit.
    for (const auto& c :
         std::vector<Case>{{0.4f, 0.4f}, {0, 0}, {-1, 0}, {9, AudioManager::MAX_PITCH}, {std::nanf(""), 1}}) {
        SCOPED_TRACE(c.Asked);
        AudioManager::Play("bubblepop", 1, 0, c.Asked);
        EXPECT_EQ(AudioManager::Played().back().Pitch, c.Kept);
    }
    AudioManager::Play("click");
    EXPECT_EQ(AudioManager::Played().back().Pitch, 1.0f);
    AudioManager::Reset();
}

TEST(AudioManagerTest, TheRecordKeepsTheLatestSoundsAndStaysBoundedOverALongSession) {
    AudioManager::Reset();
    for (std::size_t i = 0; i < AudioManager::PLAYED_KEPT * 5; ++i) AudioManager::Play("click");
    AudioManager::Play("bubblepop");
    // Five times the limit was played. The size may be below the limit after trimming, but the
    // newest sound must still be at the end.
    EXPECT_LE(AudioManager::Played().size(), AudioManager::PLAYED_KEPT);
    EXPECT_EQ(AudioManager::Played().back().Name, "bubblepop");
    AudioManager::Reset();
}
