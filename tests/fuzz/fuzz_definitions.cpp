// A content file of definition records: the library reads it, the content check names what is
// missing, and every system starts over what was read.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>

#include "fuzz_world.h"
#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/definitions/content_check.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/content_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::Reset();
    const std::filesystem::path content = std::filesystem::path(FuzzWorld::DataFolder()) / "content";
    std::filesystem::create_directories(content / "definitions");
    {
        std::ofstream file(content / "definitions" / "records.json", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Platform::ContentFolder::SetOverride(content.string());
    Platform::AssetLoader::Reset();
    auto* library = Architecture::Core::DefinitionLibrary::instance();
    if (library) {
        Definitions::ContentCheck::Run(library->Definitions());
        library->GetAll<Definitions::CoreDefinition>();
    }
    Architecture::Engine::Interface();
    Platform::ContentFolder::Reset();
    return 0;
}
