/*
 * Photographs the creature definitions one after another and saves the pictures as PNG files.
 * TakeScreenshots gathers the definitions and starts the Screenshots routine, which for each one
 * swaps the figure in obj, waits a frame, renders the camera and copies its target. The file is
 * written on another thread while the routine yields frames, so the game keeps running. The path
 * then goes into _written or _failed, or into neither if the file was already there.
 */
#include "game/creatures/portrait_taker.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <future>

#include "game/architecture/definition_library.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/png_encoder.h"
#include "platform/core/log.h"
#include "platform/runtime/game_object.h"

namespace {

constexpr std::size_t MAX_NAME_LENGTH = 100;

struct WriteResult {
    bool Ok = false;
    std::string Error;
};

}  // namespace

// Works byte by byte: "../Fire Fox" first becomes ".._Fire Fox", then loses its leading dots and
// gives "_Fire Fox". A name with nothing left, such as "..." or an empty one, becomes "Unnamed".
std::string PortraitTaker::CleanFileName(const std::string& displayName) {
    std::string clean;
    // Unsigned, because std::isalnum is undefined for the negative values that bytes above 127
    // have where char is signed.
    for (unsigned char c : displayName) {
        if (clean.size() >= MAX_NAME_LENGTH) break;
        const bool plain = std::isalnum(c) || c == ' ' || c == '-' || c == '_' || c == '.';
        clean.push_back(plain ? static_cast<char>(c) : '_');
    }
    // No hidden files and no parent-folder names.
    const auto first = clean.find_first_not_of(". ");
    clean = first == std::string::npos ? std::string() : clean.substr(first);
    return clean.empty() ? "Unnamed" : clean;
}

std::string PortraitTaker::PortraitFolder() const {
    return (std::filesystem::path(DataFolder) / "Graphics" / "Creatures" / "Portraits").lexically_normal().string();
}

std::string PortraitTaker::PortraitPath(const Definitions::CreatureDefinition& definition) const {
    return (std::filesystem::path(PortraitFolder()) / (CleanFileName(definition.DisplayName) + FILE_SUFFIX)).string();
}

void PortraitTaker::TakeScreenshots() {
    _definitions.clear();
    _written.clear();
    _failed.clear();
    if (auto* library = Architecture::Core::DefinitionLibrary::instance())
        _definitions = library->GetAll<Definitions::CreatureDefinition>(
            [](const std::shared_ptr<Definitions::CreatureDefinition>&) { return true; });
    _routine = StartCoroutine(Screenshots());
}

Platform::Routine PortraitTaker::Screenshots() {
    namespace fs = std::filesystem;
    // Normalised by PortraitFolder, as the file path is further down, so that the two compare
    // equal when the file lies directly inside.
    const fs::path folder = PortraitFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Platform::Log::Write(Platform::LogLevel::Error,
                             "Cannot make the portrait folder '" + folder.string() + "': " + error.message());
    for (const auto& definition : _definitions) {
        auto figureTemplate = Platform::AssetLoader::Current().GetTemplate(definition->WorldObject);
        if (auto* previous = obj.Get()) Platform::Destroy(previous);
        obj = figureTemplate ? figureTemplate->Instantiate(Root.Get()) : nullptr;
        co_await Platform::NextFrame();

        // Without a camera or a target no species can be photographed, so the whole run ends, not
        // just this turn.
        auto* camera = Camera.Get();
        if (!camera) co_return;
        camera->Render();
        if (!camera->TargetTexture) co_return;
        // The writing thread shares ownership of this copy, so the next render cannot change it
        // and it lives until the write is over.
        auto picture = std::make_shared<const Platform::Texture2D>(*camera->TargetTexture);

        const fs::path path = fs::path(PortraitPath(*definition)).lexically_normal();
        if (path.parent_path() != folder) {
            Platform::Log::Write(Platform::LogLevel::Error,
                                 "Portrait path '" + path.string() + "' leaves its folder; skipped");
            _failed.push_back(path.string());
            co_await Platform::NextFrame();
            continue;
        }
        if (fs::exists(path, error)) {
            co_await Platform::NextFrame();
            continue;
        }
        auto write = std::async(std::launch::async, [picture, file = path.string()] {
            WriteResult result;
            result.Ok = Platform::PngEncoder::WriteFile(file, *picture, &result.Error);
            return result;
        });
        while (write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await Platform::NextFrame();
        const WriteResult result = write.get();
        if (result.Ok) {
            _written.push_back(path.string());
        } else {
            Platform::Log::Write(Platform::LogLevel::Error,
                                 "Could not write the portrait of " + definition->DisplayName + ": " + result.Error);
            _failed.push_back(path.string());
        }
        co_await Platform::NextFrame();
    }
}
