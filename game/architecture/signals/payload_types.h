#pragma once

// Records that signals carry; each is defined with its own system.
namespace World {
class Station;
class Boost;
}  // namespace World

namespace Definitions {
class StructureDefinition;
class DecorationDefinition;
class ItemDefinition;
}  // namespace Definitions

namespace Platform {
class Scene;
}  // namespace Platform
