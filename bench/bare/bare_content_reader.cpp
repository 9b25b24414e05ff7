// The bare baseline for start-up and memory: a program that only reads and parses the game's
// content files, as the game does before its first frame, and with --save a save file too.
//
//   bare_content_reader [--save FILE] [CONTENT_DIR]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// The number of top-level values in the file, or 0 when it does not parse.
std::size_t ReadAndParse(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto parsed = nlohmann::json::parse(bytes, nullptr, false);
    return parsed.is_discarded() ? 0 : parsed.size();
}

}  // namespace

int main(int argc, char** argv) {
    int next = 1;
    const char* save = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--save") == 0) {
        save = argv[2];
        next = 3;
    }
    const std::filesystem::path folder = argc > next ? argv[next] : IDLE_CONTENT_DIR;
    std::size_t values = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") values += ReadAndParse(entry.path());
    if (save && ReadAndParse(save) == 0) {
        std::fprintf(stderr, "bare_content_reader: the save '%s' does not parse\n", save);
        return 1;
    }
    std::printf("%zu\n", values);
    return values > 0 ? 0 : 1;
}
