/*
 * Maps memory notices from the runtime to a target frame rate while the component is enabled.
 * OnEnable adds the listener and OnDisable removes it by the stored handle; the last rate set
 * stays in force afterwards.
 */
#include "game/architecture/low_memory_management.h"

namespace Architecture::Core {

std::optional<int> LowMemoryManagement::FrameRateFor(Platform::MemoryUsage usage) {
    switch (usage) {
        case Platform::MemoryUsage::Low:
        // Low and Medium set 60 explicitly, which brings the rate back up after a High or Critical
        // notice.
        case Platform::MemoryUsage::Medium: return 60;
        case Platform::MemoryUsage::High: return 30;
        case Platform::MemoryUsage::Critical: return 20;
    }
    return std::nullopt;
}

void LowMemoryManagement::Awake() { Platform::Runtime::Current().Scenes().MarkPersistent(GetGameObject()); }

void LowMemoryManagement::OnEnable() {
    _listener = Platform::Runtime::Current().AddMemoryUsageListener([](Platform::MemoryUsage usage) {
        if (auto rate = FrameRateFor(usage)) Platform::Runtime::Current().TargetFrameRate = *rate;
    });
}

void LowMemoryManagement::OnDisable() {
    Platform::Runtime::Current().RemoveMemoryUsageListener(_listener);
    _listener = 0;
}

}  // namespace Architecture::Core
