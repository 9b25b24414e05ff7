#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screen_manager/view_manager.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

namespace ElementTestSupport {

// Every case starts from a fresh runtime and fresh static state.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEverything(); }
    void TearDown() override { ResetEverything(); }

    static void ResetEverything() {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1080, 1920);
    }
    static void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) Platform::Runtime::Current().StepFrame(dt);
    }
};

inline Platform::GameObject* MakeCanvas(const std::string& name = "Canvas") {
    auto* object = Platform::GameObject::Create(name);
    object->AddComponent<Platform::RectTransform>();
    object->AddComponent<Platform::Canvas>();
    return object;
}

inline Platform::GameObject* MakeRect(const std::string& name, Platform::GameObject* parent) {
    auto* object = Platform::GameObject::Create(name, parent);
    object->AddComponent<Platform::RectTransform>()->Stretch();
    return object;
}

// An element object as the scene holds it: the component on an always-active object whose first
// child "Root" is the rect that opening shows.
template <class T>
T* MakeElement(Platform::GameObject* parent, const std::string& name, bool withRoot = true) {
    auto* object = MakeRect(name, parent);
    if (withRoot) MakeRect("Root", object);
    return object->AddComponent<T>();
}

inline bool RootShown(const ScreenManager::UIElement* element) {
    return element->Root() && element->Root()->GetGameObject()->ActiveSelf();
}

}  // namespace ElementTestSupport
