/*
 * Describes one stored file without its contents; ModifiedTime can be empty, so check it before
 * reading.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/clock.h"

namespace Platform {

struct CloudFileMetadata {
    std::string Key;
    std::optional<UtcTime> ModifiedTime;
    std::int64_t Size = 0;
};

}  // namespace Platform
