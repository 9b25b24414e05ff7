#pragma once

#include <string>

namespace BenchSupport {

// The game booted headless through its real start-up, with scripted services and a temporary data
// folder, and a floor of staffed stations that produce from the first frame.
class BootedWorkshop {
public:
    // In a temporary data folder, removed afterwards, unless a folder to keep is given.
    explicit BootedWorkshop(int stations, std::string keptFolder = {});
    ~BootedWorkshop();
    BootedWorkshop(const BootedWorkshop&) = delete;
    BootedWorkshop& operator=(const BootedWorkshop&) = delete;

    bool Ready() const { return _ready; }
    void StepFrame();
    // One step of a headless --seconds run; returns the game seconds it covered.
    double StepFastForward();

    static constexpr float FRAME = 1.0f / 60.0f;

private:
    void FillFloor(int stations);

    std::string _folder;
    bool _keepFolder = false;
    bool _ready = false;
};

}  // namespace BenchSupport
