#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The shared set-up of the fuzz targets: quiet logs, a private data folder, a fixed clock and the
// local services, reset between inputs so that one input never leaks into the next.
namespace FuzzWorld {

// Once per process: the data folder under the system's temporary folder, logs discarded.
void Initialise();
// Fresh runtime and static holders over the data folder, emptied.
void Reset();
// Reset, then the real content and every system of the game.
void StartEngine();
// The data folder of this process.
const std::string& DataFolder();

std::string_view AsText(const std::uint8_t* data, std::size_t size);
// The input cut at each byte `separator`, at most `limit` pieces (the last keeps the rest).
std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t limit);

}  // namespace FuzzWorld
