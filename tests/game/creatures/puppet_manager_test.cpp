// The preview stage: the latest request wins, dressing before the portrait, the bestiary form and the
// cosmetics preview; and the portrait cache the stage fills.
#include <memory>

#include <gtest/gtest.h>

#include "game/creatures/creature_texture_manager.h"
#include "game/creatures/equipment_slot.h"
#include "game/creatures/portrait_camera.h"
#include "game/creatures/puppet_manager.h"
#include "game/scenes/creature_figure_templates.h"
#include "game/scenes/creature_world_parts.h"
#include "game/support/figure_without_back.h"
#include "game/support/floor_fixture.h"
#include "platform/core/log.h"
#include "platform/runtime/game_object.h"

namespace {

using Definitions::EquipSlotType;

class StageTest : public TestSupport::FloorFixture {
protected:
    // Builds one cosmetic per slot, so an index into _cosmetics also selects a slot: 0 is Top, 2
    // is Back and 3 is Eye. WorldDisplay equals the asset name, which lets tests recognise a shown
    // sprite by name. Definitions are added before Start, and the figure templates are registered
    // before a test asks for a figure.
    void SetUp() override {
        FloorFixture::SetUp();
        _species->DisplayName = "Lily";
        _species->WorldObject = "Figure_Lily";
        _ghost = Add<Definitions::CreatureDefinition>(301, "Ghost");
        _ghost->DisplayName = "Ghost";
        _ghost->WorldObject = "Figure_Ghost";
        const EquipSlotType slots[] = {EquipSlotType::Top, EquipSlotType::Body, EquipSlotType::Back,
                                       EquipSlotType::Eye, EquipSlotType::Brow, EquipSlotType::Mouth};
        for (int i = 0; i < 6; ++i) {
            auto cosmetic = Add<Definitions::EquipmentDefinition>(600 + i, "Cosmetic_" + std::to_string(i));
            cosmetic->EquipSlot = slots[i];
            cosmetic->WorldDisplay = cosmetic->AssetName;
            _cosmetics.push_back(cosmetic);
        }
        Start();
        Scenes::RegisterCreatureFigureTemplates({_species, _ghost});
        auto* world = Platform::GameObject::Create("World");
        _stage = Scenes::BuildPreviewStage(*world)->GetComponent<Creatures::PuppetManager>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
    }
    Creatures::CreatureTextureManager& Portraits() { return System<Creatures::CreatureTextureManager>(); }
    // Counts living children only, because an object that is no longer alive may still be listed
    // under Root.
    int FiguresOnStage() const {
        int alive = 0;
        for (auto* child : _stage->Root->Children())
            if (child->IsAlive()) ++alive;
        return alive;
    }

    std::shared_ptr<Definitions::CreatureDefinition> _ghost;
    std::vector<std::shared_ptr<Definitions::EquipmentDefinition>> _cosmetics;
    Creatures::PuppetManager* _stage = nullptr;
};

TEST_F(StageTest, IsReachedThroughTheContainer) {
    EXPECT_EQ(Architecture::Engine::Interface()->GetMono<Creatures::PuppetManager>(), _stage);
}

// The second request arrives before a frame has run. The first figure must neither stay on stage
// nor turn up later, so two frames pass before counting.
TEST_F(StageTest, TwoRequestsInOneFrameLeaveOnlyTheSecondFigure) {
    auto lily = OwnedCreature({});
    _stage->RequestCharacter(lily, false);
    _stage->RequestCharacter(_ghost);
    Step(2);
    ASSERT_EQ(FiguresOnStage(), 1);
    EXPECT_EQ(_stage->LastSpawned()->Name, "Figure_Ghost");
}

TEST_F(StageTest, PortraitIsTakenOnlyOnceEveryCosmeticIsOnAndAFrameIsDrawn) {
    auto lily = OwnedCreature({});
    for (const auto& cosmetic : _cosmetics) lily->SetEquipment(cosmetic);
    _stage->RequestCharacter(lily, true);
    // The visuals load at once, so the figure is dressed already, but the portrait waits for the frame's end.
    ASSERT_NE(_stage->LastSpawned(), nullptr);
    // Each slot is compared with what the creature wears there, so a cosmetic shown on the wrong
    // slot fails too.
    for (const auto& slot : _stage->Slots()) {
        ASSERT_NE(slot->ShownSprite(), nullptr);
        EXPECT_EQ(slot->ShownSprite()->Name, lily->GetEquipment(slot->Type)->WorldDisplay);
    }
    // Taking the portrait inside the request would already fail here. One frame later it must be
    // in the cache, and the creature's sprite is then no longer the species' picture.
    EXPECT_FALSE(Portraits().HasTexture(lily->Guid));
    Step();
    EXPECT_TRUE(Portraits().HasTexture(lily->Guid));
    EXPECT_NE(lily->GetPortraitSprite(), _species->DisplaySprite);
}

// The flag decides only about the portrait: the creature still becomes the current one.
TEST_F(StageTest, RequestWithoutPortraitLeavesTheCacheAlone) {
    auto lily = OwnedCreature({});
    _stage->RequestCharacter(lily, false);
    Step(2);
    EXPECT_FALSE(Portraits().HasTexture(lily->Guid));
    EXPECT_EQ(_stage->CurrentCreature(), lily);
}

// A request by species swaps the figure but is not about an owned creature. The current creature
// and the slots collected for it must survive, so the slot count is taken before the swap.
TEST_F(StageTest, BestiaryRequestKeepsTheCreatureAndItsSlots) {
    auto lily = OwnedCreature({});
    _stage->RequestCharacter(lily, false);
    Step();
    const auto slotCount = _stage->Slots().size();
    _stage->RequestCharacter(_ghost);
    Step();
    EXPECT_EQ(_stage->LastSpawned()->Name, "Figure_Ghost");
    EXPECT_EQ(_stage->CurrentCreature(), lily);
    EXPECT_EQ(_stage->Slots().size(), slotCount);
}

// The creature wears a Top cosmetic while an Eye cosmetic is previewed. The worn one must be
// hidden, so the Top slot ends up without a sprite.
TEST_F(StageTest, CosmeticsPreviewShowsOnlyThePreviewedCosmetic) {
    auto lily = OwnedCreature({});
    lily->SetEquipment(_cosmetics[0]);
    _stage->RequestEquipmentOnCreature(lily, _cosmetics[3]);
    Step();
    auto* figure = _stage->LastSpawned();
    ASSERT_NE(figure, nullptr);
    auto* eye = figure->Find("Slot_Eye")->GetComponent<Creatures::EquipmentSlot>();
    auto* top = figure->Find("Slot_Top")->GetComponent<Creatures::EquipmentSlot>();
    ASSERT_NE(eye->ShownSprite(), nullptr);
    EXPECT_EQ(eye->ShownSprite()->Name, "Cosmetic_3");
    EXPECT_EQ(top->ShownSprite(), nullptr);
}

// Index 2 is the Back cosmetic, and this figure has no such slot. The preview must check for the
// slot before using it, since a plain lookup would log a missing key.
TEST_F(StageTest, PreviewOnAFigureWithoutThatSlotShowsItUndressedSilently) {
    TestSupport::RegisterFigureWithoutBack();
    _species->WorldObject = "Figure_NoBack";
    auto lily = OwnedCreature({});
    Platform::LogCapture log;
    _stage->RequestEquipmentOnCreature(lily, _cosmetics[2]);
    Step();
    ASSERT_NE(_stage->LastSpawned(), nullptr);
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "does not contain key"));
    for (auto* slot : _stage->LastSpawned()->GetComponentsInChildren<Creatures::EquipmentSlot>(true))
        EXPECT_EQ(slot->ShownSprite(), nullptr);
}

TEST_F(StageTest, SpeciesWithoutAFigureLeavesTheStageEmptyAndLogs) {
    _species->WorldObject = "NoSuchFigure";
    auto lily = OwnedCreature({});
    // Puts a figure on stage first, so the later count of zero proves that the failed request
    // cleared the old figure. The log capture begins after this and sees only the failed request.
    _stage->RequestCharacter(_ghost);
    Step();
    Platform::LogCapture log;
    _stage->RequestCharacter(lily, true);
    Step();
    EXPECT_EQ(FiguresOnStage(), 0);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[PuppetManager] Could not fetch visuals for Lily!"));
    // A portrait was asked for, but without a figure nothing may be stored, or an empty picture
    // would replace the species' one.
    EXPECT_FALSE(Portraits().HasTexture(lily->Guid));
}

TEST_F(StageTest, ClearImmediatelyAndLevelUpParticles) {
    _stage->RequestCharacter(_ghost);
    Step();
    _stage->ClearImmediately();
    // No frame runs in between, so the reference must be gone as soon as the call returns.
    EXPECT_EQ(_stage->LastSpawned(), nullptr);
    _stage->PopLevelUpParticles();
    EXPECT_GT(_stage->LevelUpParticles->LiveCount(), 0);
}

// The orthographic size is half the visible height. On a screen at least as wide in shape as the
// figure's box, the height decides and the size is the vertical extent. On a narrower one the
// width decides: the size is the horizontal extent divided by the aspect. With extents 1 and 2 the
// box aspect is 0.5, and a screen of 0.25 needs 1 / 0.25 = 4, twice the vertical extent.
TEST_F(StageTest, CameraFitsTheFigureBounds) {
    _stage->RequestCharacter(_ghost);
    Step();
    // The bounds are measured by this call, so it comes after the figure has been spawned and
    // before they are read.
    _stage->EncapsulateBounds();
    const auto bounds = _stage->TargetBounds();
    EXPECT_GE(bounds.Extents.x, 0.5f);
    EXPECT_GE(bounds.Extents.y, 0.5f);
    struct Case {
        float ScreenAspect;
        float Size;
    };
    const float boxAspect = bounds.Extents.x / bounds.Extents.y;
    const std::vector<Case> cases{
        {boxAspect * 2, bounds.Extents.y}, {boxAspect, bounds.Extents.y}, {boxAspect / 2, bounds.Extents.y * 2}};
    for (const auto& c : cases) {
        _stage->AdjustCameraToBounds(c.ScreenAspect);
        EXPECT_FLOAT_EQ(_stage->TargetCamera->OrthographicSize, c.Size);
        EXPECT_EQ(_stage->TargetCamera->GetTransform().Position().z, -1);
    }
}

// The cache: newest portrait wins, sprites are reused until a new portrait, missing ones are logged.
class PortraitCacheTest : public TestSupport::FloorFixture {
protected:
    // No preview stage is built here, so the cache holds just the textures a test puts in.
    void SetUp() override {
        FloorFixture::SetUp();
        Start();
    }
    Creatures::CreatureTextureManager& Cache() { return System<Creatures::CreatureTextureManager>(); }
    static std::shared_ptr<const Platform::Texture2D> Filled(int size, Platform::Color color) {
        auto texture = std::make_shared<Platform::Texture2D>(size, size);
        texture->Fill(color);
        return texture;
    }
    static Platform::Color PixelOf(const Platform::Sprite& sprite, int x, int y) {
        // Pixels lie row after row, four bytes each. In a sprite 256 wide, pixel (10, 10) starts
        // at byte (10 x 256 + 10) x 4 = 10280. The cast makes the product run in size_t.
        const auto* p = &sprite.Rgba[(static_cast<std::size_t>(y) * sprite.Width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
};

TEST_F(PortraitCacheTest, DressedTwiceShowsTheSecondPortrait) {
    auto lily = OwnedCreature({});
    Cache().CreateCreatureTexture(lily->Guid, Filled(256, {1, 0, 0, 1}));
    // Marking the creature dirty makes it ask the cache for its portrait instead of showing the
    // species' picture.
    lily->SetPortraitDirty();
    auto first = lily->GetPortraitSprite();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PixelOf(*first, 0, 0), (Platform::Color{1, 0, 0, 1}));
    // Asking again without a new texture returns the same sprite object, not an equal copy.
    EXPECT_EQ(lily->GetPortraitSprite(), first);
    // The creature is not marked dirty again: storing a newer texture is enough to make the cache
    // drop the old sprite.
    Cache().CreateCreatureTexture(lily->Guid, Filled(256, {0, 0, 1, 1}));
    auto second = lily->GetPortraitSprite();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(PixelOf(*second, 10, 10), (Platform::Color{0, 0, 1, 1}));
}

// A portrait that was never stored and one stored as null give different messages, but both fall
// back to the species' picture. The second message also shows that the creature keeps asking the
// cache after the first miss.
TEST_F(PortraitCacheTest, MissingOrEmptyPortraitIsLoggedAndTheSpeciesPictureShows) {
    auto lily = OwnedCreature({});
    lily->SetPortraitDirty();
    Platform::LogCapture log;
    EXPECT_EQ(lily->GetPortraitSprite(), _species->DisplaySprite);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[CreatureTextureManager] No texture for creature " +
                                                            lily->Guid + "! Should not be marked dirty."));
    Cache().CreateCreatureTexture(lily->Guid, nullptr);
    EXPECT_EQ(lily->GetPortraitSprite(), _species->DisplaySprite);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Texture for creature " + lily->Guid + " is null!"));
}

// The sprite is at most 256 on a side, and 300 - 256 = 44 rows are cut from the top. The square is
// green on white, so a cut that started at the top or further right would show white in one of the
// two corners checked.
TEST_F(PortraitCacheTest, SpriteShowsTheBottomLeftSquareOfALargerTexture) {
    auto texture = std::make_shared<Platform::Texture2D>(300, 300);
    texture->Fill({1, 1, 1, 1});
    // Rows count from the top: the bottom-left square starts at row 44.
    for (int y = 44; y < 300; ++y)
        for (int x = 0; x < 256; ++x) texture->BlendPixel(x, y, {0, 1, 0, 1});
    Cache().CreateCreatureTexture("g", texture);
    auto sprite = Cache().RequestOrCreateSprite("g");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Width, 256);
    EXPECT_EQ(sprite->Height, 256);
    EXPECT_EQ(PixelOf(*sprite, 0, 0), (Platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(PixelOf(*sprite, 255, 255), (Platform::Color{0, 1, 0, 1}));
}

// A texture below the limit is neither enlarged nor padded, so code that uses a sprite must read
// its size and not assume 256.
TEST_F(PortraitCacheTest, SmallerTextureGivesWhatItHas) {
    Cache().CreateCreatureTexture("g", Filled(64, {1, 0, 0, 1}));
    auto sprite = Cache().RequestOrCreateSprite("g");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Width, 64);
    EXPECT_EQ(sprite->Height, 64);
}

}  // namespace
