#pragma once

#include <chrono>

#include "platform/runtime/component.h"
#include "platform/runtime/task.h"

namespace Architecture::Core {

// Saves when the application loses focus or quits, once the save file has been loaded. Nothing is
// saved unless the load finished, so a run whose load never ended cannot write fresh defaults over
// the player's file.
class SaveOnQuit : public Platform::Component {
public:
    static constexpr int MAX_LOAD_FRAMES = 600;
    // How long closing the game waits for the quit save's upload.
    static constexpr std::chrono::milliseconds QUIT_UPLOAD_BUDGET{1500};

    // Awaits the save system's load by stepping frames (at most MAX_LOAD_FRAMES), then keeps an
    // object alive that saves on focus loss and quit. False when the load failed or never ended.
    static bool LoadAndSaveOnQuit(float frameSeconds);
    // After a load that finished: keeps an object alive that saves on focus loss and quit.
    static void KeepSavingAfterLoad();

    static void ResetForTests() { _loadFinished = false; }

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    static void SaveNow();

    static inline bool _loadFinished = false;
};

}  // namespace Architecture::Core
