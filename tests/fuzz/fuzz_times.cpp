// Times from outside: the server's time reply and the stored ISO 8601 times of the save file.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "fuzz_world.h"
#include "game/architecture/backend/backend.h"
#include "platform/core/clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::Initialise();
    const auto pieces = FuzzWorld::Split(FuzzWorld::AsText(data, size), '\n', 2);
    try {
        Platform::Clock::ToIso8601(Architecture::Core::Backend::ReadTimeReply(std::string(pieces[0])));
    } catch (const std::exception&) {
        // A reply that is not a time is refused with an error.
    }
    if (pieces.size() > 1) {
        Platform::UtcTime time{};
        if (Platform::Clock::TryParseIso8601(std::string(pieces[1]), time)) Platform::Clock::ToIso8601(time);
    }
    return 0;
}
