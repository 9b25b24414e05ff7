/*
 * Guards the JSON parser with a cheap scan of the raw text, so nesting is bounded before the
 * recursive document is built. Both Parse overloads and ParseOrThrow share one path: measure
 * depth, parse without exceptions, then report failure as an empty optional or a throw.
 */
#include "platform/core/json_input.h"

#include <stdexcept>

namespace Platform {

int JsonInput::NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // Stops at the first level over the limit, so the result is then limit + 1.
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> JsonInput::Parse(std::string_view text, std::string* error, int maxDepth) {
    if (NestingDepth(text, maxDepth) > maxDepth) {
        if (error) *error = "JSON nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

std::optional<Json> JsonInput::Parse(const std::vector<std::uint8_t>& bytes, std::string* error, int maxDepth) {
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error, maxDepth);
}

Json JsonInput::ParseOrThrow(std::string_view text, int maxDepth) {
    std::string error;
    auto parsed = Parse(text, &error, maxDepth);
    if (!parsed) throw std::invalid_argument(error);
    return std::move(*parsed);
}

}  // namespace Platform
