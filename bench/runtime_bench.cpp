#include <benchmark/benchmark.h>

#include "platform/runtime/runtime.h"

namespace {

struct Spinner : Platform::Component {
    float Angle = 0;
    void Update() override { Angle += Platform::Runtime::Current().DeltaTime(); }
};

Platform::Routine Ticking() {
    for (;;) co_await Platform::WaitForSeconds(1.0);
}

// Frame cost of a scene the size of a large workshop: objects with per-frame work and timed routines.
void BM_FrameWithManyObjects(benchmark::State& state) {
    Platform::Runtime::Reset();
    auto& rt = Platform::Runtime::Current();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* object = Platform::GameObject::Create("Station");
        auto* spinner = object->AddComponent<Spinner>();
        spinner->StartCoroutine(Ticking());
    }
    for (auto _ : state) rt.StepFrame(1.0f / 60.0f);
    Platform::Runtime::Reset();
}
BENCHMARK(BM_FrameWithManyObjects)->Arg(100)->Arg(1000);

}  // namespace
