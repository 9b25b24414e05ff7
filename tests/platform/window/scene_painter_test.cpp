/*
 * Paints small scenes onto a recording device and checks the triangle lists and texts that come
 * out. World tests set up a camera and sprites, interface tests a canvas with boxes and pictures;
 * both then call Paint and look at the device. Each sprite carries its object's name in most
 * scenes, so the recorded names show what was drawn and in what order. Positions are checked in
 * window pixels, where y runs down, while scenes are laid out with y running up.
 */
#include "platform/window/scene_painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/content_folder.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/temp_folder.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/particle_graphic.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/world/camera.h"
#include "platform/world/particle_system.h"
#include "platform/world/sorting_group.h"
#include "platform/world/sprite_renderer.h"
#include "tests/platform/window/recording_device.h"

using namespace Platform;

namespace {

// At the default size and 100 pixels per unit, the sprite is one world unit wide and high.
std::shared_ptr<const Sprite> MadeSprite(const std::string& name, int size = 100, float pixelsPerUnit = 100) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = name;
    sprite->Width = sprite->Height = size;
    sprite->PixelsPerUnit = pixelsPerUnit;
    // Four bytes a pixel, all 255: opaque white, so a tint shows unchanged.
    sprite->Rgba.assign(static_cast<std::size_t>(size * size * 4), 255);
    return sprite;
}

// Hands out a list written by the test instead of simulating, so positions and fade values are
// exact.
struct FixedParticles : ParticleGraphic {
    std::vector<DrawnParticle> Particles;
    void CollectParticles(std::vector<DrawnParticle>& out) const override {
        out.insert(out.end(), Particles.begin(), Particles.end());
    }
};

// A 400 x 800 screen with a canvas of the same size (scale 1), painted onto a recording device.
class ScenePainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        StaticResets::ResetAll();
        Screen::SetSize(400, 800);
        // The device has the same size as the screen, so one canvas unit is one window pixel and
        // the expected numbers need no scaling.
        device.Width = 400;
        device.Height = 800;
    }
    void TearDown() override {
        Runtime::Reset();
        StaticResets::ResetAll();
    }

    // Called by the interface tests themselves; tests with just world objects run without a
    // canvas.
    GameObject* MakeCanvas() {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->SetReferenceResolution({400, 800});
        return canvas;
    }
    static GameObject* Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {}) {
        auto* object = GameObject::Create(name, parent);
        object->AddComponent<RectTransform>()->Setup({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
        return object;
    }
    static Image* Picture(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {}) {
        auto* image = Box(name, parent, size, position)->AddComponent<Image>();
        // The sprite takes the object's name, which is how DrawnOf and SpritesDrawn tell pictures
        // apart.
        image->SetSprite(MadeSprite(name));
        return image;
    }
    SpriteRenderer* WorldSprite(const std::string& name, GameObject* parent, int order) {
        auto* renderer = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        renderer->SetSprite(MadeSprite(name));
        renderer->SortingOrder = order;
        return renderer;
    }
    void Paint() {
        // Brings the canvases up to date first, because the tests change the scene and paint
        // without running a frame in between.
        Canvas::ForceUpdateCanvases();
        painter.Paint();
    }
    // Returns the first triangle list with that sprite, or null if it was not drawn. The pointer
    // leads into device.Drawn, so it must not be used after that list is cleared or refilled.
    const TestSupport::RecordingDevice::Triangles* DrawnOf(const std::string& sprite) const {
        for (const auto& t : device.Drawn)
            if (t.Sprite == sprite) return &t;
        return nullptr;
    }

    // Declared before the painter, which is built on it and is destroyed first.
    TestSupport::RecordingDevice device;
    ScenePainter painter{device};
};

}  // namespace

TEST_F(ScenePainterTest, WorldRenderersDrawInSortingOrderAndAGroupDrawsItsRenderersTogether) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    // On one order the lower object covers the higher one, whatever the tree says.
    WorldSprite("Low", nullptr, 0)->GetTransform().LocalPosition = {0, -1, 0};
    WorldSprite("A", nullptr, 2);
    WorldSprite("B", nullptr, 0);
    auto* group = GameObject::Create("Group");
    group->AddComponent<SortingGroup>()->Order = 1;
    WorldSprite("C", group, 5);
    WorldSprite("D", group, -3);
    WorldSprite("E", nullptr, 1);
    WorldSprite("Hidden", nullptr, 0)->SetEnabled(false);
    Paint();
    // On order 0, B is higher and so comes before Low. The group and E share order 1 and the same
    // height, so the tree puts the group first. The orders -3 and 5 sort D and C inside the group
    // alone; otherwise C would be drawn after A.
    EXPECT_EQ(device.SpritesDrawn(), (std::vector<std::string>{"B", "Low", "D", "C", "E", "A"}));
}

TEST_F(ScenePainterTest, TiesDrawInTreeOrderWhateverOrderTheRenderersWereEnabledIn) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto* x = WorldSprite("X", nullptr, 0);
    WorldSprite("Y", nullptr, 0);
    // Two renderers on one object tie in everything but their order as components.
    auto* twice = GameObject::Create("Twice");
    auto* first = twice->AddComponent<SpriteRenderer>();
    first->SetSprite(MadeSprite("First"));
    twice->AddComponent<SpriteRenderer>()->SetSprite(MadeSprite("Second"));
    auto* one = GameObject::Create("Group one");
    one->AddComponent<SortingGroup>()->Order = 1;
    // S1 lies one level deeper than S2, and the groups' place in the tree must still decide
    // between them.
    auto* s1 = WorldSprite("S1", GameObject::Create("Holder", one), 0);
    auto* two = GameObject::Create("Group two");
    two->AddComponent<SortingGroup>()->Order = 1;
    WorldSprite("S2", two, 0);
    // Switches off the parent object, not the sprite's own, so Asleep is left out because of its
    // ancestor.
    WorldSprite("Asleep", GameObject::Create("Inactive", two), 0)->GetGameObject()->Parent()->SetActive(false);
    // Enabled again, each now comes last among the enabled ones.
    for (Component* renderer : std::vector<Component*>{x, first, s1}) {
        renderer->SetEnabled(false);
        renderer->SetEnabled(true);
    }
    Paint();
    // If the order of enabling decided, this would read Y, Second, X, First, S2, S1.
    EXPECT_EQ(device.SpritesDrawn(), (std::vector<std::string>{"X", "Y", "First", "Second", "S1", "S2"}));
}

TEST_F(ScenePainterTest, ASpriteIsPlacedThroughTheCameraWithItsScaleRotationAndTint) {
    // Size 4: the 800-pixel screen shows 8 units, 100 pixels each; the camera looks at (1, 0).
    auto* eye = GameObject::Create("Camera");
    eye->GetTransform().LocalPosition = {1, 0, -10};
    eye->AddComponent<Camera>()->OrthographicSize = 4;
    auto* renderer = WorldSprite("Frog", nullptr, 0);
    auto& t = renderer->GetTransform();
    t.LocalPosition = {2, 1, 0};
    t.LocalScale = {2, 1, 1};
    t.LocalRotation = 90;
    renderer->Tint = {1, 0.5f, 0.25f, 0.5f};
    Paint();
    const auto* drawn = DrawnOf("Frog");
    ASSERT_NE(drawn, nullptr);
    // Two triangles make the quad, with no shared vertices.
    ASSERT_EQ(drawn->Vertices.size(), 6u);
    // Centre at screen (200 + 100, 400 + 100): window (300, 300). Turned a quarter, the sprite is
    // 100 wide and 200 high on screen.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // No corner order is assumed; the box around all vertices is compared instead. Around the
    // centre (300, 300) it must reach 50 to each side and 100 up and down.
    for (const auto& v : drawn->Vertices) {
        minX = std::min(minX, v.Position.x);
        maxX = std::max(maxX, v.Position.x);
        minY = std::min(minY, v.Position.y);
        maxY = std::max(maxY, v.Position.y);
        EXPECT_EQ(v.Tint, renderer->Tint);
    }
    EXPECT_NEAR(minX, 250, 0.01);
    EXPECT_NEAR(maxX, 350, 0.01);
    EXPECT_NEAR(minY, 200, 0.01);
    EXPECT_NEAR(maxY, 400, 0.01);
}

TEST_F(ScenePainterTest, MasksClipTheirSubtreeAndWhatLiesOutsideIsNotDrawn) {
    auto* canvas = MakeCanvas();
    auto* viewport = Box("Viewport", canvas, {200, 200});
    viewport->AddComponent<RectMask2D>();
    Picture("Inside", viewport, {100, 100}, {50, 0});
    // Spans -350 to -250 in y, while the viewport ends at -100, so it lies wholly outside and is
    // dropped rather than drawn with a clip.
    Picture("Below", viewport, {100, 100}, {0, -300});
    // Also outside the viewport's area, but a child of the canvas, so the mask does not apply to
    // it.
    Picture("Beside", canvas, {50, 50}, {0, 300});
    Paint();
    EXPECT_EQ(device.SpritesDrawn(), (std::vector<std::string>{"Inside", "Beside"}));
    const auto* inside = DrawnOf("Inside");
    ASSERT_TRUE(inside->Clip);
    // The viewport spans 100..300 across and 300..500 down the window.
    EXPECT_EQ(*inside->Clip, (Rect{100, 300, 200, 200}));
    // Beside is drawn after the masked subtree, so this fails if the clip is not lifted again.
    EXPECT_FALSE(DrawnOf("Beside")->Clip);
}

TEST_F(ScenePainterTest, AlphaGroupsMultiplyDownTheTreeUntilOneIgnoresItsParents) {
    auto* canvas = MakeCanvas();
    auto* outer = Box("Outer", canvas, {400, 400});
    outer->AddComponent<CanvasGroup>()->Alpha = 0.5f;
    auto* inner = Box("Inner", outer, {300, 300});
    inner->AddComponent<CanvasGroup>()->Alpha = 0.5f;
    Picture("Faded", inner, {100, 100})->Color = {1, 1, 1, 0.8f};
    auto* own = Box("Own", inner, {100, 100});
    auto* ownGroup = own->AddComponent<CanvasGroup>();
    ownGroup->Alpha = 0.9f;
    // The group lies under both half-transparent ones, and this flag cuts it off from them.
    ownGroup->IgnoreParentGroups = true;
    Picture("Alone", own, {50, 50});
    auto* gone = Box("Gone", canvas, {100, 100});
    gone->AddComponent<CanvasGroup>()->Alpha = 0;
    Picture("Invisible", gone, {50, 50});
    Paint();
    ASSERT_NE(DrawnOf("Faded"), nullptr);
    // Outer, inner and the picture's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(DrawnOf("Faded")->Vertices[0].Tint.a, 0.2f, 1e-6);
    // With the parents ignored, the group's own 0.9 is all that remains.
    EXPECT_NEAR(DrawnOf("Alone")->Vertices[0].Tint.a, 0.9f, 1e-6);
    // At alpha 0 no triangles are sent at all, not even transparent ones.
    EXPECT_EQ(DrawnOf("Invisible"), nullptr);
}

TEST_F(ScenePainterTest, AFilledImageShowsItsShareAndInactiveOrDisabledGraphicsShowNothing) {
    auto* canvas = MakeCanvas();
    auto* bar = Picture("Bar", canvas, {200, 40});
    bar->Type = ImageType::Filled;
    // No fill method is set on the bar, so this also checks that the default fills from the left.
    bar->SetFillAmount(0.25f);
    auto* column = Picture("Column", canvas, {40, 200}, {100, 0});
    column->Type = ImageType::Filled;
    column->FillMethod = ImageFillMethod::Vertical;
    column->SetFillAmount(0.5f);
    // Centred at x = 200 - 100 = 100, the line that the last check measures against.
    auto* dial = Picture("Dial", canvas, {100, 100}, {-100, 0});
    dial->Type = ImageType::Filled;
    dial->FillMethod = ImageFillMethod::Radial360;
    dial->SetFillAmount(0.5f);
    // Two ways to hide a picture: here the component is disabled, on the next one the whole object
    // is inactive.
    Picture("Switched off", canvas, {10, 10})->SetEnabled(false);
    Picture("Hidden", canvas, {10, 10})->GetGameObject()->SetActive(false);
    Paint();
    EXPECT_EQ(device.SpritesDrawn(), (std::vector<std::string>{"Bar", "Column", "Dial"}));
    // Both start beyond any real value, at the far end from what is searched: the bar's rightmost
    // and the column's topmost vertex.
    float barRight = 0, columnTop = 1e9f;
    for (const auto& v : DrawnOf("Bar")->Vertices) barRight = std::max(barRight, v.Position.x);
    for (const auto& v : DrawnOf("Column")->Vertices) columnTop = std::min(columnTop, v.Position.y);
    EXPECT_NEAR(barRight, 100 + 50, 0.01);  // the left quarter of 100..300
    EXPECT_NEAR(columnTop, 400, 0.01);      // the lower half of 300..500 (window y runs down)
    // Half a turn clockwise from the top: every point of the fan lies right of the centre line.
    for (const auto& v : DrawnOf("Dial")->Vertices) EXPECT_GE(v.Position.x, 100 - 0.01f);
}

TEST_F(ScenePainterTest, LabelsDrawTheirRunsWithColourUnderlineAndInlineIcons) {
    TestSupport::TempFolder content;
    // Coin is the first entry of TextSprites, so index 0 in the label's sprite tag leads to it.
    content.Write("sprites/text.json", R"({"TextSprites": ["Coin"], "Sprites": {"Coin": {"Shape": "circle"}}})");
    // Set before the label gets its text, so that the icon is looked up in the temporary folder.
    ContentFolder::SetOverride(content.Path());
    auto* canvas = MakeCanvas();
    auto* label = Box("Price", canvas, {300, 100})->AddComponent<Label>();
    // At size 20 the recording device makes every character here 10 pixels wide, so the nine
    // characters of "Hot deal " take 90.
    label->FontSize = 20;
    label->Color = {0, 0, 0, 1};
    label->SetText("<color=#FF0000>Hot</color> <u>deal</u> <sprite index=[0]>");
    Paint();
    ASSERT_EQ(device.Texts.size(), 2u);  // blanks between words draw nothing
    EXPECT_EQ(device.Texts[0].Content, "Hot");
    // The tag's colour replaces the label's black for this run alone; the next run is black again.
    EXPECT_EQ(device.Texts[0].Color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(device.Texts[0].PixelSize, 20);
    EXPECT_EQ(device.Texts[1].Content, "deal");
    EXPECT_EQ(device.Texts[1].Color, (Color{0, 0, 0, 1}));
    // One line centred in the box: "Hot deal " and the icon are 90 + 22 pixels wide.
    EXPECT_NEAR(device.Texts[0].TopLeft.x, 50 + (300 - 112) / 2.0f, 0.01);
    const auto sprites = device.SpritesDrawn();
    // The order of icon and underline is left open; both just have to be there.
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), "Coin"), sprites.end());
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), ""), sprites.end());  // the underline
    // Ends the override while the temporary folder's object still exists, so no later look-up is
    // sent there.
    ContentFolder::Reset();
}

TEST_F(ScenePainterTest, AFieldBeingTypedIntoShowsItsCaretAfterTheText) {
    auto* canvas = MakeCanvas();
    auto* object = Box("Code", canvas, {300, 60});
    auto* field = object->AddComponent<InputField>();
    auto* text = Box("Text", object, {300, 60})->AddComponent<Label>();
    text->FontSize = 20;
    // Left alignment starts the text at the box's edge, which makes the caret's place easy to work
    // out: 50 + 2 * 10 = 70.
    text->Alignment = TextAlignment::Left;
    field->TextComponent = text;
    field->SetText("AB");
    Paint();
    // Neither object has an image and text is recorded apart in Texts, so any triangle list here
    // would be a caret.
    EXPECT_TRUE(device.Drawn.empty());  // not focused: no caret
    field->ActivateInputField();
    Paint();
    // The single triangle list is the caret, for the reason given above.
    ASSERT_EQ(device.Drawn.size(), 1u);
    // "AB" is 20 pixels wide from the box's left edge at x = 50.
    EXPECT_NEAR(device.Drawn[0].Vertices[0].Position.x, 70, 0.01);
}

TEST_F(ScenePainterTest, InterfaceParticlesDrawOneQuadEachAndFadeAtTheEnd) {
    auto* canvas = MakeCanvas();
    auto* particles = Box("Sparks", canvas, {10, 10})->AddComponent<FixedParticles>();
    particles->Size = 20;
    // The second value tells how much life is left: 1 is drawn at full strength, 0.1 at alpha 0.3.
    particles->Particles = {{{100, 100, 0}, 1}, {{200, 200, 0}, 0.1f}};
    Paint();
    // Both particles share one triangle list, six vertices each, so vertex 6 is the first of the
    // second particle.
    ASSERT_EQ(device.Drawn.size(), 1u);
    const auto& vertices = device.Drawn[0].Vertices;
    ASSERT_EQ(vertices.size(), 12u);
    // Half of the size 20 to the left of the particle's centre at x = 100.
    EXPECT_NEAR(vertices[0].Position.x, 90, 0.01);
    EXPECT_NEAR(vertices[0].Tint.a, 1, 1e-6);
    EXPECT_NEAR(vertices[6].Tint.a, 0.3f, 1e-6);
}

TEST_F(ScenePainterTest, WorldParticlesDrawInTheirSortingOrderAndFadeInAndOut) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    WorldSprite("Behind", nullptr, -5);
    WorldSprite("Front", nullptr, 5);
    auto* effect = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
    effect->SortingOrder = 0;
    effect->Size = 1;
    effect->Lifetime = 1;
    // One particle in all, so the effect gives a single quad of six vertices.
    effect->BurstCount = 1;
    effect->SpriteName = "Spark";
    // Plays like the other effect but is given no size, so it must not appear in the drawn order.
    auto* unsized = GameObject::Create("Unsized")->AddComponent<ParticleSystem>();
    unsized->Play();
    effect->Play();
    // Half of the one-second lifetime, past the fading in and before the fading out.
    Runtime::Current().StepFrame(0.5f);
    Paint();
    std::vector<std::string> order;
    for (const auto& t : device.Drawn) order.push_back(t.Sprite);
    EXPECT_EQ(order, (std::vector<std::string>{"Behind", "Spark", "Front"}))
        << "an effect without a size draws nothing";
    const auto* spark = DrawnOf("Spark");
    ASSERT_NE(spark, nullptr);
    ASSERT_EQ(spark->Vertices.size(), 6u);
    EXPECT_NEAR(spark->Vertices[0].Tint.a, 1, 1e-5) << "at full strength mid-life";
    // Drops the first painting, so that DrawnOf cannot find an old record; the spark pointer is
    // dead from here on.
    device.Drawn.clear();
    // The particle is now 0.95 seconds old, with a twentieth of its life left, and is down to a
    // quarter of its strength.
    Runtime::Current().StepFrame(0.45f);
    Paint();
    ASSERT_NE(DrawnOf("Spark"), nullptr);
    EXPECT_NEAR(DrawnOf("Spark")->Vertices[0].Tint.a, 0.25f, 1e-3) << "fading as it dies";
}

TEST_F(ScenePainterTest, AButtonThePlayerCannotPressDrawsGreyedAndComesBackWhenItCan) {
    auto* canvas = MakeCanvas();
    auto* image = Picture("Pressable", canvas, {100, 40});
    image->Color = {0.2f, 0.8f, 0.3f, 1};
    auto* button = image->GetGameObject()->AddComponent<Button>();
    // The caption has the same colour as the button's picture and is its child, so it would show
    // if the greying spread down the tree.
    Picture("Caption", image->GetGameObject(), {80, 30})->Color = {0.2f, 0.8f, 0.3f, 1};
    // Clears and paints again on each call, so the tint belongs to the button's present state. The
    // sprite must be drawn, as the result of DrawnOf is used without a null check.
    const auto tintOf = [this](const std::string& sprite) {
        device.Drawn.clear();
        Paint();
        return DrawnOf(sprite)->Vertices[0].Tint;
    };
    const Color live = tintOf("Pressable");
    button->SetInteractable(false);
    const Color greyed = tintOf("Pressable");
    // Greyed means a darker green and, next, a smaller gap between red and green, which is 0.6
    // while live. The exact shade is left open.
    EXPECT_LT(greyed.g, live.g);
    EXPECT_LT(std::fabs(greyed.r - greyed.g), std::fabs(live.r - live.g));  // less colourful
    EXPECT_FLOAT_EQ(greyed.a, live.a);
    EXPECT_FLOAT_EQ(tintOf("Caption").g, 0.8f);  // only the button's own picture
    button->SetInteractable(true);
    // The live tint must come back without the test setting the picture's colour again.
    EXPECT_FLOAT_EQ(tintOf("Pressable").g, live.g);
}
