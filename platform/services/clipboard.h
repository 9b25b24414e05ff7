#pragma once

#include <string>

namespace Platform {

// The system clipboard: text the player can paste elsewhere.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() = 0;
};

}  // namespace Platform
