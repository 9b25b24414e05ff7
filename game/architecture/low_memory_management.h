#pragma once

#include <optional>

#include "platform/runtime/component.h"
#include "platform/runtime/runtime.h"

namespace Architecture::Core {

// Lowers the frame rate while the operating system says memory is short.
class LowMemoryManagement : public Platform::Component {
public:
    // The frame rate for a memory notice; none leaves it as it is.
    static std::optional<int> FrameRateFor(Platform::MemoryUsage usage);

    std::string TypeName() const override { return "LowMemoryManagement"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _listener = 0;
};

}  // namespace Architecture::Core
