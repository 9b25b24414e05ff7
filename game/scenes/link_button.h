#pragma once

#include <string>

#include "platform/core/math.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Scenes {

// A blue button with white letters that opens an address in the browser (policies, terms).
Platform::Button* LinkButton(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                             Platform::Vector2 size, const std::string& text);

}  // namespace Scenes
