// Development tool: writes a fallback portrait of every species' figure into
// <folder>/Graphics/Creatures/Portraits/ (the folder is --data-dir, else the game's data folder).
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "game/creatures/portrait_taker.h"
#include "game/scenes/creature_figure_templates.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/data_folder.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/window/recipe_painter.h"
#include "platform/world/camera.h"

namespace {

// Both sides of the camera's target texture, so the portraits are square.
constexpr int PORTRAIT_SIZE = 256;

// Builds a small stage, with one root for the figures and a camera that renders into its own
// texture, then drives the taker until it is done. The figure templates are registered before
// anything else, so they are there when the taker starts. Returns 0 only when no portrait failed;
// one failure gives 1 even if the others were written.
int Run(const std::string& folder) {
    Scenes::RegisterCreatureFigureTemplates();
    auto* stage = Platform::GameObject::Create("PortraitStage");
    auto* root = Platform::GameObject::Create("Root", stage);
    root->GetTransform().LocalScale = {1.6f, 1.6f, 1};
    auto* cameraObject = Platform::GameObject::Create("Camera", stage);
    cameraObject->GetTransform().LocalPosition = {0, 0.1f, -1};
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    camera->IsMain = false;
    camera->Background = Platform::Color::Clear();
    camera->OrthographicSize = 1.2f;
    camera->TargetTexture = std::make_shared<Platform::Texture2D>(PORTRAIT_SIZE, PORTRAIT_SIZE);
    camera->CullingRoot = root;
    auto* taker = stage->AddComponent<PortraitTaker>();
    taker->Root = root;
    taker->Camera = camera;
    taker->DataFolder = folder;
    // Root, Camera and DataFolder must be set before this call, which starts the work that the
    // frames below carry on.
    taker->TakeScreenshots();
    auto& runtime = Platform::Runtime::Current();
    while (taker->IsRunning()) {
        // Each pass advances runtime time by a sixtieth of a second but sleeps about a
        // millisecond, so the work is not held to real time.
        runtime.StepFrame(1.0f / 60.0f);
        // The files are written in the background; no need to spin while they are.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::fprintf(stderr, "portraits: %zu written, %zu failed\n", taker->Written().size(), taker->Failed().size());
    return taker->Failed().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string folder;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The value is consumed here by the extra increment, and a repeated option keeps the last
        // one. A trailing --data-dir with no value fails the bounds test and ends in the unknown
        // argument branch with exit code 2.
        if (args[i] == "--data-dir" && i + 1 < args.size()) {
            folder = args[++i];
        } else if (args[i] == "--help") {
            std::puts(
                "idle-workshop-portraits [--data-dir DIR]: writes "
                "DIR/Graphics/Creatures/Portraits/<name>_FallbackPortrait.png");
            return 0;
        } else {
            std::fprintf(stderr, "idle-workshop-portraits: unknown argument '%s'\n", args[i].c_str());
            return 2;
        }
    }
    if (folder.empty()) folder = Platform::DataFolder::Path();
    // The emoji of the figures come from the window module's font library; without it, backdrops only.
    std::string painterError;
    if (!Platform::RecipePainter::LoadModule(painterError))
        std::fprintf(stderr, "idle-workshop-portraits: %s; portraits show backdrops without emoji\n",
                     painterError.c_str());
    // Run has already read the taker's results when it returns, so the stage can be torn down
    // before the code is handed back.
    const int exitCode = Run(folder);
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    return exitCode;
}
