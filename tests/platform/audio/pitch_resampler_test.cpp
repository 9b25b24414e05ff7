/*
 * Checks the resampling of interleaved 16-bit frames by pitch: the pitch is the step between read
 * positions, so 2 halves the frame count and 0.5 doubles it. Input that can't be played gives an
 * empty result.
 */
#include "platform/audio/pitch_resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using Platform::PitchResampler;

TEST(PitchResamplerTest, APitchChangesTheLengthAndReadsBetweenFramesWithoutMixingChannels) {
    // Two channels: the left rises by 100 a frame, the right falls by 100.
    const std::vector<std::int16_t> stereo = {0, 0, 100, -100, 200, -200, 300, -300};
    struct Case {
        float Pitch;
        std::vector<std::int16_t> Expected;
    };
    // At pitch 0.5, output frame 1 reads position 0.5, halfway between 0 and 100, which gives 50.
    // Frame 7 reads 3.5, past the last frame, and holds 300. At pitch 3 the positions are 0 and 3,
    // so two frames remain.
    const std::vector<Case> cases = {
        {1, stereo},
        {2, {0, 0, 200, -200}},
        {0.5f, {0, 0, 50, -50, 100, -100, 150, -150, 200, -200, 250, -250, 300, -300, 300, -300}},
        {3, {0, 0, 300, -300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pitch);
        EXPECT_EQ(PitchResampler::Resample(stereo.data(), 4, 2, c.Pitch), c.Expected);
    }
}

TEST(PitchResamplerTest, NothingPlayableGivesNoFrames) {
    const std::vector<std::int16_t> mono = {1000, -1000};
    // None of these pitches gives a usable step through the input.
    for (float pitch : {0.0f, -1.0f, std::nanf(""), INFINITY}) {
        SCOPED_TRACE(pitch);
        EXPECT_TRUE(PitchResampler::Resample(mono.data(), 2, 1, pitch).empty());
    }
    EXPECT_TRUE(PitchResampler::Resample(mono.data(), 0, 1, 1).empty());
    EXPECT_TRUE(PitchResampler::Resample(nullptr, 2, 1, 1).empty());
    EXPECT_TRUE(PitchResampler::Resample(mono.data(), 2, 0, 1).empty());
}
