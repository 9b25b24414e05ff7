#pragma once

#include <string>

#include "platform/services/clipboard.h"

namespace Platform {

// A clipboard of this program alone, for headless runs and tests: no other program can read it.
class MemoryClipboard : public IClipboard {
public:
    void SetText(const std::string& text) override { _text = text; }
    std::string Text() override { return _text; }

private:
    std::string _text;
};

}  // namespace Platform
