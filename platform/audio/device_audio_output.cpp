/*
 * Finds sound files by name and plays them on the window's device, at once or when their delay has
 * passed. Construction reads the settings, installs the object as the audio manager's output and
 * starts the music. After that the manager calls in with each request, and Update has to be called
 * repeatedly to release the delayed ones. The device is held by reference and must outlive this
 * object.
 */
#include "platform/audio/device_audio_output.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/assets/asset_loader.h"
#include "platform/assets/content_folder.h"
#include "platform/core/json.h"
#include "platform/core/json_input.h"
#include "platform/core/log.h"
#include "platform/runtime/runtime.h"
#include "platform/window/window_device.h"

namespace Platform {

DeviceAudioOutput::DeviceAudioOutput(WindowDevice& device) : _device(device) {
    std::ifstream in(ContentFolder::FullPath("sounds/sounds.json"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Json settings = JsonInput::Parse(text).value_or(Json());
    std::string music;
    if (settings.is_object()) {
        if (auto bus = settings.find("Bus"); bus != settings.end() && bus->is_string()) _bus = bus->get<std::string>();
        if (auto m = settings.find("Music"); m != settings.end() && m->is_string()) music = m->get<std::string>();
    } else if (in) {
        // The buffer iterators leave the stream's state alone, so it still tells whether the file
        // was opened. A missing file therefore keeps the defaults without a message.
        Log::Write(LogLevel::Error, "The sound settings 'sounds/sounds.json' are not a JSON object; using defaults");
    }
    AudioManager::SetOutput(this);
    if (music.empty()) return;
    const std::string file = FileOf(music);
    std::string error;
    if (file.empty()) LogOnce(music, "no file 'sounds/" + music + ".wav'");
    else if (!_device.PlayMusic(file, AudioManager::MusicMasterVolume(), error)) LogOnce(music, error);
}

DeviceAudioOutput::~DeviceAudioOutput() { AudioManager::SetOutput(nullptr); }

// An unsafe name gives the same empty result as a missing file. The .wav is tried first and wins
// when both exist.
std::string DeviceAudioOutput::FileOf(const std::string& name) const {
    if (!AssetLoader::IsSafeName(name)) return {};
    std::error_code ec;
    for (const char* extension : {".wav", ".ogg"}) {
        const std::string file = ContentFolder::FullPath("sounds/" + name + extension);
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

// insert reports true just for a new name, so a sound requested every frame is logged once, with
// its first reason.
void DeviceAudioOutput::LogOnce(const std::string& name, const std::string& why) {
    if (_logged.insert(name).second) Log::Write(LogLevel::Warning, "Sound '" + name + "' is missing: " + why);
}

// Due is in game time: a request at 10.0 with a delay of 0.5 waits until 10.5.
void DeviceAudioOutput::Play(const AudioManager::PlayedSound& sound) {
    if (sound.Delay > 0) {
        _waiting.push_back({sound.Name, sound.Volume, sound.Pitch, sound.Time + sound.Delay});
        return;
    }
    PlayNow(sound.Name, sound.Volume, sound.Pitch);
}

void DeviceAudioOutput::PlayNow(const std::string& name, float volume, float pitch) {
    const std::string file = FileOf(name);
    if (file.empty()) {
        LogOnce(name, "no file 'sounds/" + name + ".wav'");
        return;
    }
    std::string error;
    // The bus volume is read when the sound starts, so a change during the delay still counts. A
    // request of 0.5 on a bus at 0.5 plays at 0.25.
    if (!_device.PlaySound(file, volume * AudioManager::BusVolume(_bus), pitch, error)) LogOnce(name, error);
}

void DeviceAudioOutput::MusicVolumeChanged(float volume) { _device.SetMusicVolume(volume); }

void DeviceAudioOutput::Update() {
    if (_waiting.empty()) return;
    const double now = Runtime::Current().Time();
    std::vector<Waiting> due;
    // Due sounds are copied out and played after the removal is finished, so the list is settled
    // before the device is called. They start in order of request, not of due time.
    std::erase_if(_waiting, [&](const Waiting& w) {
        if (w.Due > now) return false;
        due.push_back(w);
        return true;
    });
    for (const auto& w : due) PlayNow(w.Name, w.Volume, w.Pitch);
}

}  // namespace Platform
