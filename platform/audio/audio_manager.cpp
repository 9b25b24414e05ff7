/*
 * Keeps one shared audio state behind static methods: the record of requested sounds, the bus
 * volumes and the music master volume. Play cleans its arguments, appends them to the record, then
 * hands that same entry to the output if one is set. The volume setters clamp before storing, so
 * the getters need no checks.
 */
#include "platform/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

namespace Platform {

namespace {

struct AudioState {
    std::vector<AudioManager::PlayedSound> Played;
    std::map<std::string, float> Buses;
    float MusicMaster = AudioManager::DEFAULT_VOLUME;
    AudioManager::Output* Output = nullptr;
};

AudioState& State() {
    static AudioState state;
    // Runs once, on the first call, after the state is built; the comma expression makes the
    // registration an initializer.
    static const bool registered = (StaticResets::Register([] { AudioManager::Reset(); }), true);
    (void)registered;
    return state;
}

// NaN is tested first because clamp's comparisons are false for it and would let it through.
float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

float ClampPitch(float pitch) {
    return std::isnan(pitch) ? 1.0f : std::clamp(pitch, AudioManager::MIN_PITCH, AudioManager::MAX_PITCH);
}

}  // namespace

void AudioManager::SetOutput(Output* output) { State().Output = output; }

void AudioManager::Play(const std::string& name, float volume, float delay, float pitch) {
    AudioState& state = State();
    // The record keeps the recent sounds only: a long session would otherwise grow it forever.
    if (state.Played.size() >= AudioManager::PLAYED_KEPT)
        state.Played.erase(state.Played.begin(), state.Played.begin() + AudioManager::PLAYED_KEPT / 2);
    // With 4096 entries held, the older 2048 have just gone, so this one is the 2049th. A NaN
    // delay becomes 0, since max keeps its first argument when the comparison fails.
    state.Played.push_back(
        {name, ClampVolume(volume), std::max(0.0f, delay), ClampPitch(pitch), Runtime::Current().Time()});
    // The reference points into the record, which later calls shift or reallocate, so an output
    // copies what it needs afterwards.
    if (state.Output) state.Output->Play(state.Played.back());
}

void AudioManager::SetBusVolume(const std::string& bus, float volume) { State().Buses[bus] = ClampVolume(volume); }

float AudioManager::BusVolume(const std::string& bus) {
    const auto& buses = State().Buses;
    auto it = buses.find(bus);
    return it == buses.end() ? DEFAULT_VOLUME : it->second;
}

void AudioManager::SetMusicMasterVolume(float volume) {
    AudioState& state = State();
    state.MusicMaster = ClampVolume(volume);
    if (state.Output) state.Output->MusicVolumeChanged(state.MusicMaster);
}

float AudioManager::MusicMasterVolume() { return State().MusicMaster; }

const std::vector<AudioManager::PlayedSound>& AudioManager::Played() { return State().Played; }

void AudioManager::ClearPlayed() { State().Played.clear(); }

void AudioManager::Reset() {
    // Taken out first, because the assignment below replaces the whole state.
    AudioManager::Output* output = State().Output;
    State() = AudioState{};
    State().Output = output;  // the open window keeps its speakers
}

}  // namespace Platform
