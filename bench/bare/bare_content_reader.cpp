// The bare baseline for start-up and memory: a program that only reads and parses the game's
// content files, as the game does before its first frame.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : IDLE_CONTENT_DIR;
    std::size_t values = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto parsed = nlohmann::json::parse(bytes, nullptr, false);
        values += parsed.is_discarded() ? 0 : parsed.size();
    }
    std::printf("%zu\n", values);
    return values > 0 ? 0 : 1;
}
