// The particle effects file: each well-formed entry becomes a template under its key that builds
// a steadily emitting effect; a damaged entry is logged and left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "game/scenes/particle_effect_templates.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/content_folder.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/world/particle_system.h"

namespace {

using Scenes::ParticleEffectTemplates;

// Gives each test its own content folder, in which the effects file is the only content. The
// folder name holds a random number, so runs side by side do not share it.
class ParticleEffectTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        _root = std::filesystem::temp_directory_path() / ("idle-effects-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_root);
        Platform::ContentFolder::SetOverride(_root.string());
    }
    // The override is lifted before the folder it names is deleted.
    void TearDown() override {
        Platform::ContentFolder::Reset();
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        std::filesystem::remove_all(_root);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything loads it. Opening replaces the old text, which lets a test write several
    // files in turn.
    void Write(const std::string& text) { std::ofstream(_root / ParticleEffectTemplates::FILE_NAME) << text; }

    std::filesystem::path _root;
};

TEST_F(ParticleEffectTemplatesTest, AWellFormedEntryBuildsAnEmittingEffectUnderItsKey) {
    Write(R"({"Sparkles": {"Sprite": "Spark", "Color": "#FF000080", "Rate": 4, "Lifetime": 2, "Size": 0.5,
              "Offset": [1, 2], "Area": [6, 3], "Velocity": [0, -1], "Spread": [0.5, 0.25], "SortingOrder": -7, "Max": 9}})");
    // Reads the file, so it has to come after Write; the template can then be found in the loader
    // under the entry's key.
    ParticleEffectTemplates::Register();
    auto& loader = Platform::AssetLoader::Current();
    ASSERT_TRUE(loader.HasTemplate("Sparkles"));
    auto* parent = Platform::GameObject::Create("Background");
    auto* effect = loader.GetTemplate("Sparkles")->Instantiate(parent);
    ASSERT_NE(effect, nullptr);
    auto* particles = effect->GetComponentInChildren<Platform::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // Offset has two numbers and z becomes 0. Spread is filled up in the same way below.
    EXPECT_EQ(particles->GetTransform().Position(), (Platform::Vector3{1, 2, 0}));
    EXPECT_EQ(particles->EmissionRate, 4);
    EXPECT_EQ(particles->SpawnArea, (Platform::Vector2{6, 3}));
    EXPECT_EQ(particles->VelocitySpread, (Platform::Vector3{0.5f, 0.25f, 0}));
    EXPECT_EQ(particles->SpriteName, "Spark");
    // The last two digits of the colour are its alpha: hex 80 is 128, and 128 / 255 is about
    // 0.502. The comparison allows for rounding.
    EXPECT_NEAR(particles->Tint.a, 128 / 255.0f, 1e-3);
    EXPECT_EQ(particles->SortingOrder, -7);
    EXPECT_EQ(particles->MaxParticles, 9);
    EXPECT_EQ(particles->BurstCount, 0) << "it only emits steadily";
}

TEST_F(ParticleEffectTemplatesTest, ADamagedEntryIsLoggedAndLeftOutAndTheOthersKept) {
    struct Case {
        const char* Fields;
    };
    // Covers wrong types, a colour that is not readable, a list that is too short, and a lifetime
    // or size that is not positive. 1e30 is too large for an int, and 1e40 exceeds the largest
    // float, about 3.4e38.
    for (const Case c :
         {Case{R"("Rate": "many")"}, Case{R"("Color": "red")"}, Case{R"("Area": [1])"}, Case{R"("Lifetime": 0)"},
          Case{R"("Size": -1)"}, Case{R"("Sprite": 3)"}, Case{R"("Max": 1e30)"}, Case{R"("Offset": [0, 1e40])"}}) {
        SCOPED_TRACE(c.Fields);
        // The good entry gives nothing but a size and still loads, so fields may be left out. The
        // bad entry is thus refused for the field it has, not for those it lacks.
        Write(std::string(R"({"Good": {"Size": 1}, "Bad": {)") + c.Fields + "}}");
        Platform::LogCapture capture;
        const auto effects = ParticleEffectTemplates::Load();
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0].Key, "Good");
        EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "Particle effect \"Bad\""));
    }
}

}  // namespace
