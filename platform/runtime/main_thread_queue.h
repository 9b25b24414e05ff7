#pragma once

#include <cstddef>
#include <functional>

namespace Platform {

// Work posted from anywhere (service completions, other threads) runs here, on the main thread,
// when the runtime drains the queue at the start of a frame.
class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far, including work posted while draining.
    static void Drain();
    static void Reset();
};

}  // namespace Platform
