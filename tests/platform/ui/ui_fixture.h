#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

namespace UiTest {

using namespace Platform;

// A fresh runtime with a 1000 x 2000 screen and one canvas of the same size (scale 1).
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        StaticResets::ResetAll();
        Screen::SetSize(1000, 2000);
        CanvasObject = GameObject::Create("Canvas");
        CanvasObject->AddComponent<RectTransform>();
        TheCanvas = CanvasObject->AddComponent<Canvas>();
        TheCanvas->SetReferenceResolution({1000, 2000});
    }
    void TearDown() override {
        Runtime::Reset();
        StaticResets::ResetAll();
    }

    // A rectangle with a fixed size at the given centre, in canvas pixels from the bottom-left.
    static RectTransform* Box(const std::string& name, GameObject* parent, Vector2 size,
                              Vector2 anchoredPosition = {0, 0}) {
        GameObject* o = GameObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->Setup({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, anchoredPosition);
        return rt;
    }
    // A box carrying an image, so it takes hits.
    static RectTransform* Panel(const std::string& name, GameObject* parent, Vector2 size,
                                Vector2 anchoredPosition = {0, 0}) {
        RectTransform* rt = Box(name, parent, size, anchoredPosition);
        rt->GetGameObject()->AddComponent<Image>();
        return rt;
    }
    // Screen point of a canvas position measured from the canvas centre.
    static Vector2 FromCenter(Vector2 offset) { return Vector2{500, 1000} + offset; }

    static void Step(float dt = 1.0f / 60.0f) { Runtime::Current().StepFrame(dt); }

    GameObject* CanvasObject = nullptr;
    Canvas* TheCanvas = nullptr;
};

}  // namespace UiTest
