#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform {

// Changes the pitch of a sound the way a tape played faster or slower does: interleaved 16-bit
// frames are read `pitch` frames per output frame, with linear interpolation between neighbours.
// A pitch of 2 plays an octave higher in half the time. Header only, so the window's sound module
// uses it without linking the platform library.
class PitchResampler {
public:
    // Pitches at or below 0 cannot be played; they give no frames.
    static std::vector<std::int16_t> Resample(const std::int16_t* samples, std::size_t frames, int channels,
                                              float pitch) {
        std::vector<std::int16_t> out;
        if (!samples || frames == 0 || channels <= 0 || !(pitch > 0) || !std::isfinite(pitch)) return out;
        const auto outFrames = static_cast<std::size_t>(std::ceil(static_cast<double>(frames) / pitch));
        out.reserve(outFrames * static_cast<std::size_t>(channels));
        const auto channelCount = static_cast<std::size_t>(channels);
        for (std::size_t i = 0; i < outFrames; ++i) {
            const double position = static_cast<double>(i) * pitch;
            const auto first = std::min(static_cast<std::size_t>(position), frames - 1);
            const std::size_t second = std::min(first + 1, frames - 1);
            const double weight = std::clamp(position - static_cast<double>(first), 0.0, 1.0);
            for (std::size_t c = 0; c < channelCount; ++c) {
                const double a = samples[first * channelCount + c];
                const double b = samples[second * channelCount + c];
                const double mixed = std::round(a + (b - a) * weight);
                out.push_back(static_cast<std::int16_t>(std::clamp(mixed, -32768.0, 32767.0)));
            }
        }
        return out;
    }
};

}  // namespace Platform
