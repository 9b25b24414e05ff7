// The reply of the redeem cloud function.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_world.h"
#include "game/architecture/backend/redeem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::Initialise();
    const auto redeem = Architecture::Core::Redeem::FromJson(std::string(FuzzWorld::AsText(data, size)));
    if (!redeem) return 0;
    for (const auto& text : redeem->DefinitionRewards) Architecture::Core::Redeem::ParseDefinitionId(text);
    // Each resource that a parsed reply keeps must have an amount above zero and a type from 1 to
    // 3; anything else traps, so the fuzzer records the input as a crash.
    for (const auto& [type, amount] : redeem->Resources)
        if (amount <= 0 || static_cast<int>(type) < 1 || static_cast<int>(type) > 3) __builtin_trap();
    return 0;
}
