#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"

namespace Platform {

// Parses JSON that comes from outside the program (files, replies). Nesting is bounded before
// the parse, so a hostile document cannot exhaust the stack of the parser, the copy or the dump.
class JsonInput {
public:
    // Ample for every file the game reads.
    static constexpr int MAX_DEPTH = 64;

    // The parsed document, or nothing with the reason in `error` (when given).
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr, int maxDepth = MAX_DEPTH);
    static std::optional<Json> Parse(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr,
                                     int maxDepth = MAX_DEPTH);
    // Like Parse, but throws std::invalid_argument with the reason.
    static Json ParseOrThrow(std::string_view text, int maxDepth = MAX_DEPTH);

    // The deepest nesting of arrays and objects in the text (strings skipped); stops counting past `limit`.
    static int NestingDepth(std::string_view text, int limit);
};

}  // namespace Platform
