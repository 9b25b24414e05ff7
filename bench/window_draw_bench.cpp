#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "game/ui/interface_particle_system.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/window/scene_painter.h"
#include "platform/window/window.h"
#include "platform/world/camera.h"
#include "platform/world/sprite_renderer.h"
#include "platform/world/tile_grid_renderer.h"
#include "support/booted_workshop.h"

// Drawing a large scene in the window against the frame budget at 60 frames per second: hundreds of
// world sprites over the grid, and a full interface (panels, rich-text labels with icons, a masked
// list, bars, an alpha group and particles). Needs a display: run under a virtual X server, e.g.
//   xvfb-run -a build/release/bench/idle_bench --benchmark_filter=Window
namespace {

using namespace Platform;

constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;

// Passing one anchor as both minimum and maximum gives a fixed-size rectangle centred on that
// point of its parent, where {0.5, 0.5} is the middle. This function also hides Platform::Rect by
// name in this namespace, so the type has to be written in full below.
GameObject* Rect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Setup(anchor, anchor, {0.5f, 0.5f}, size, {});
    return object;
}

// Opens the window without waiting for the display's refresh; says why on the bench when it cannot.
bool OpenBenchWindow(Window& window, benchmark::State& state) {
    auto settings = Window::DefaultSettings("Idle Workshop bench");
    settings.VSync = false;
    std::string error;
    if (window.Open(settings, error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

void BuildWorld(int sprites) {
    auto* camera = GameObject::Create("Main Camera");
    camera->AddComponent<Camera>()->OrthographicSize = 12;
    auto* grid = GameObject::Create("Grid")->AddComponent<TileGridRenderer>();
    grid->Grid = TileGrid({{-8, -8, 0}, {8, 8, 1}}, {1.0f, 0.5f});
    std::vector<std::string> names;
    for (const auto& [name, entry] : AssetLoader::Current().Manifest().Entries()) names.push_back(name);
    for (int i = 0; i < sprites; ++i) {
        auto* object = GameObject::Create("Sprite " + std::to_string(i));
        object->GetTransform().LocalPosition = {static_cast<float>(i % 25) - 12.0f,
                                                static_cast<float>(i / 25) * 1.2f - 10, 0};
        object->GetTransform().LocalRotation = static_cast<float>(i % 7) * 10;
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(names[static_cast<std::size_t>(i) % names.size()]);
        renderer->SortingOrder = i % 5;
        renderer->Tint = {1, 1, 1, i % 3 == 0 ? 0.8f : 1.0f};
    }
}

void BuildInterface() {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920});
    // HUD: counters with icons along the top, buttons along the bottom.
    for (int i = 0; i < 4; ++i) {
        auto* counter = Rect("Counter", canvas, {0.15f + 0.23f * static_cast<float>(i), 0.96f}, {230, 80});
        auto* image = counter->AddComponent<Image>();
        image->SetSprite("UI_Panel");
        image->Type = ImageType::Sliced;
        image->Color = {0.2f, 0.15f, 0.3f, 0.9f};
        auto* label = Rect("Label", counter, {0.5f, 0.5f}, {220, 70})->AddComponent<Label>();
        label->SetText("<sprite index=[" + std::to_string(i % 3) + "]> <b>" + std::to_string(1234 * (i + 1)) + "</b>");
        label->FontSize = 40;
    }
    for (int i = 0; i < 6; ++i) {
        auto* button = Rect("Button", canvas, {0.1f + 0.16f * static_cast<float>(i), 0.05f}, {150, 150});
        button->AddComponent<Image>()->SetSprite("UI_Circle");
        Rect("Icon", button, {0.5f, 0.5f}, {110, 110})->AddComponent<Image>()->SetSprite("Station_CauldronStation");
    }
    // A screen with a masked list of forty rows, each with an icon, two labels and a bar.
    auto* screen = Rect("Screen", canvas, {0.5f, 0.5f}, {1000, 1400});
    screen->AddComponent<CanvasGroup>()->Alpha = 0.95f;
    auto* panel = screen->AddComponent<Image>();
    panel->SetSprite("UI_Panel");
    panel->Type = ImageType::Sliced;
    auto* viewport = Rect("Viewport", screen, {0.5f, 0.45f}, {940, 1150});
    viewport->AddComponent<RectMask2D>();
    for (int i = 0; i < 40; ++i) {
        auto* row = GameObject::Create("Row", viewport);
        row->AddComponent<RectTransform>()->Setup({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {920, 130},
                                                  {0, -140.0f * static_cast<float>(i)});
        auto* back = row->AddComponent<Image>();
        back->SetSprite("UI_Button");
        back->Type = ImageType::Sliced;
        back->Color = {0.9f, 0.85f, 0.75f, 1};
        Rect("Icon", row, {0.1f, 0.5f}, {110, 110})->AddComponent<Image>()->SetSprite("Creature_WispGhost");
        auto* name = Rect("Name", row, {0.45f, 0.7f}, {500, 50})->AddComponent<Label>();
        name->SetText("<color=#402020>Creature <u>" + std::to_string(i) + "</u></color> level <b>3</b>");
        name->FontSize = 34;
        name->Alignment = TextAlignment::Left;
        auto* detail = Rect("Detail", row, {0.45f, 0.3f}, {500, 40})->AddComponent<Label>();
        detail->SetText("Brews potions 12% faster at night, sells for <sprite index=0> 40");
        detail->FontSize = 24;
        auto* bar = Rect("Bar", row, {0.85f, 0.5f}, {180, 30})->AddComponent<Image>();
        bar->Type = ImageType::Filled;
        bar->SetFillAmount(static_cast<float>(i % 10) / 10.0f);
        bar->Color = {0.3f, 0.7f, 0.3f, 1};
    }
    auto* particles = Rect("Particles", canvas, {0.5f, 0.5f}, {10, 10})->AddComponent<UI::InterfaceParticleSystem>();
    particles->SpriteName = "Currency_Coin";
    particles->Lifetime = 100;
    particles->Velocity = {30, 60, 0};
    particles->Emit(60);
}

void BM_WindowDrawsALargeScene(benchmark::State& state) {
    if (!Window::DisplayAvailable()) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    Runtime::Reset();
    StaticResets::ResetAll();
    Window window;
    if (!OpenBenchWindow(window, state)) return;
    BuildWorld(static_cast<int>(state.range(0)));
    BuildInterface();
    auto& runtime = Runtime::Current();
    runtime.StepFrame(1.0f / 60.0f);
    window.Draw();  // first frame paints every recipe once
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.PumpEvents();
        runtime.StepFrame(1.0f / 60.0f);
        window.Draw();
        const auto end = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        total += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    const double mean = state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
    state.counters["frame_ms"] = mean;
    state.counters["budget_ms"] = FRAME_BUDGET_MS;
    // The frame against its budget, for the measures table.
    state.counters["Ratio"] = mean / FRAME_BUDGET_MS;
    state.counters["GoalAtMost"] = 1;
    state.SetLabel(window.RendererName());
    Runtime::Reset();
    StaticResets::ResetAll();
}
BENCHMARK(BM_WindowDrawsALargeScene)->Arg(300)->Arg(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game's own drawing work per frame in the real window, with a booted workshop of staffed
// stations on the floor: the painter's walk over the scene, its vertices, text layout, label
// textures and every SDL call it makes to hand them over. Presenting the frame (where the
// renderer's driver draws what it was handed) is timed apart and not in the share.
void BM_WindowDrawPassOfLinkedWorkshop(benchmark::State& state) {
    if (!Window::DisplayAvailable()) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    BenchSupport::BootedWorkshop workshop(static_cast<int>(state.range(0)));
    if (!workshop.Ready()) {
        state.SkipWithError("the start-up did not reach the workshop");
        return;
    }
    Window window;
    if (!OpenBenchWindow(window, state)) return;
    // The first frames make each picture's texture once.
    for (int i = 0; i < 3; ++i) {
        window.PumpEvents();
        workshop.StepFrame();
        window.Draw();
    }
    using Clock = std::chrono::steady_clock;
    double paint = 0, present = 0;
    for (auto _ : state) {
        window.PumpEvents();
        workshop.StepFrame();
        const auto start = Clock::now();
        window.Painter()->Paint();
        const auto painted = Clock::now();
        window.Device()->EndFrame();
        const auto end = Clock::now();
        const double paintSeconds = std::chrono::duration<double>(painted - start).count();
        paint += paintSeconds;
        present += std::chrono::duration<double>(end - painted).count();
        state.SetIterationTime(paintSeconds);
    }
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["paint_ms"] = paint * 1000.0 / frames;
    state.counters["present_ms"] = present * 1000.0 / frames;
    state.counters["batches"] = window.Painter()->TriangleBatches();
    state.counters["BudgetShare"] = paint / frames / BenchSupport::BootedWorkshop::FRAME;
    state.counters["GoalShareAtMost"] = 0.1;
    state.SetLabel(window.RendererName());
}
BENCHMARK(BM_WindowDrawPassOfLinkedWorkshop)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

// The painter's own share of a frame: walking the same scene into draw calls for a device that
// draws nothing (no display needed).
struct NullDevice : WindowDevice {
    bool Open(const WindowSettings&, std::string&) override { return true; }
    std::string RendererName() const override { return "null"; }
    bool HasVSync() const override { return false; }
    std::vector<std::string> TakeNotices() override { return {}; }
    void PollEvents(std::vector<WindowEvent>&) override {}
    void OutputSize(int& w, int& h) const override {
        w = 450;
        h = 800;
    }
    void BeginFrame(Color) override {}
    void SetClip(const Platform::Rect*) override {}
    void DrawTriangles(const std::shared_ptr<const Sprite>&, const std::vector<DeviceVertex>& v) override {
        vertices += v.size();
    }
    float TextWidth(const std::string& t, int px, bool) override { return static_cast<float>(t.size() * px) * 0.5f; }
    void DrawText(const std::string&, int, bool, Vector2, Color) override {}
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&, std::string&) override { return true; }
    bool PlaySound(const std::string&, float, float, std::string&) override { return true; }
    void SetClipboardText(const std::string&) override {}
    std::string ClipboardText() override { return {}; }
    bool PlayMusic(const std::string&, float, std::string&) override { return true; }
    void SetMusicVolume(float) override {}
    std::size_t vertices = 0;
};
// Times Paint alone. No frame is stepped inside the loop, so the scene stays as the single step
// before it left it, and the cost of game updates is kept out.
void BM_PainterWalksALargeScene(benchmark::State& state) {
    Runtime::Reset();
    StaticResets::ResetAll();
    Screen::SetSize(450, 800);
    BuildWorld(static_cast<int>(state.range(0)));
    BuildInterface();
    Runtime::Current().StepFrame(1.0f / 60.0f);
    NullDevice device;
    ScenePainter painter(device);
    for (auto _ : state) painter.Paint();
    state.counters["batches"] = painter.TriangleBatches();
    Runtime::Reset();
    StaticResets::ResetAll();
}
BENCHMARK(BM_PainterWalksALargeScene)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
