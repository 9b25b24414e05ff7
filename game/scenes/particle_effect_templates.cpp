/*
 * Turns a JSON file of named particle effects into object templates that the asset loader can
 * create by key. Load parses the file and passes each entry through ReadRecipe, which gives back a
 * whole recipe or nothing, so one bad entry costs only itself. Register hands the current loader a
 * closure for each new key, and that closure calls Build when an object is wanted. Nothing is
 * cached here: every Load reads the file again, and each closure holds its own copy of its recipe.
 */
#include "game/scenes/particle_effect_templates.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "game/common/debug_log.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/content_folder.h"
#include "platform/core/json_input.h"
#include "platform/ui/rich_text.h"
#include "platform/world/particle_system.h"

namespace Scenes {

namespace {

using Platform::Json;

// Numbers past this are no effect anyone means, and would not fit the fields.
constexpr double LARGEST = 1e6;

// A missing pair gives a default vector and a malformed one gives nullopt, so the caller can tell
// an omitted field from a damaged one. [0, -40] is accepted, while [5] and [5, "a"] are refused.
std::optional<Platform::Vector2> Pair(const Json& fields, const char* name) {
    const auto it = fields.find(name);
    if (it == fields.end()) return Platform::Vector2{};
    if (!it->is_array() || it->size() != 2) return std::nullopt;
    for (const auto& number : *it)
        if (!number.is_number() || !(std::fabs(number.get<double>()) <= LARGEST)) return std::nullopt;
    return Platform::Vector2{(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// A missing field leaves value untouched, so the defaults in ParticleEffectRecipe stand. False
// means the field is there but unusable.
bool Read(const Json& fields, const char* name, float& value) {
    const auto it = fields.find(name);
    if (it == fields.end()) return true;
    // Written as a negated <= because NaN compares false with everything and is refused this way
    // too.
    if (!it->is_number() || !(std::fabs(it->get<double>()) <= LARGEST)) return false;
    value = it->get<float>();
    return true;
}

bool Read(const Json& fields, const char* name, int& value) {
    const auto it = fields.find(name);
    if (it == fields.end()) return true;
    // 2.5 is refused, not rounded. The range test comes before the cast, so the value is sure to
    // fit an int.
    if (!it->is_number_integer() || std::fabs(it->get<double>()) > LARGEST) return false;
    value = static_cast<int>(it->get<long long>());
    return true;
}

std::optional<ParticleEffectRecipe> ReadRecipe(const std::string& key, const Json& fields) {
    if (!fields.is_object()) return std::nullopt;
    ParticleEffectRecipe recipe;
    recipe.Key = key;
    if (auto sprite = fields.find("Sprite"); sprite != fields.end()) {
        if (!sprite->is_string()) return std::nullopt;
        recipe.Sprite = sprite->get<std::string>();
    }
    if (auto colour = fields.find("Color"); colour != fields.end()) {
        auto tint = colour->is_string() ? Platform::RichText::ParseHexColor(colour->get<std::string>()) : std::nullopt;
        if (!tint) return std::nullopt;
        recipe.Tint = *tint;
    }
    // The && chain stops at the first bad field and may leave the recipe half filled, which does
    // no harm because the recipe is dropped below when numbers is false.
    const bool numbers = Read(fields, "Rate", recipe.Rate) && Read(fields, "Lifetime", recipe.Lifetime) &&
                         Read(fields, "Size", recipe.Size) && Read(fields, "SortingOrder", recipe.SortingOrder) &&
                         Read(fields, "Max", recipe.Max);
    const auto offset = Pair(fields, "Offset"), area = Pair(fields, "Area");
    const auto velocity = Pair(fields, "Velocity"), spread = Pair(fields, "Spread");
    if (!numbers || !offset || !area || !velocity || !spread) return std::nullopt;
    // Zero is allowed for Rate and Max but not for Lifetime and Size.
    if (recipe.Rate < 0 || recipe.Lifetime <= 0 || recipe.Size <= 0 || recipe.Max < 0) return std::nullopt;
    recipe.Offset = *offset;
    recipe.Area = *area;
    recipe.Velocity = *velocity;
    recipe.Spread = *spread;
    return recipe;
}

}  // namespace

std::vector<ParticleEffectRecipe> ParticleEffectTemplates::Load() {
    std::vector<ParticleEffectRecipe> recipes;
    std::ifstream file(Platform::ContentFolder::FullPath(FILE_NAME));
    // A file that cannot be opened gives an empty list without a log entry, unlike one that opens
    // but holds no object.
    if (!file) return recipes;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Text that does not parse becomes a null Json, so it ends in the same error as valid JSON
    // with, say, an array at the top.
    const auto json = Platform::JsonInput::Parse(text).value_or(Json());
    if (!json.is_object()) {
        Architecture::Extensions::DebugLog::LogError(std::string(FILE_NAME) + " is not a JSON object of effects");
        return recipes;
    }
    for (const auto& [key, fields] : json.items()) {
        if (auto recipe = ReadRecipe(key, fields)) recipes.push_back(*recipe);
        else
            Architecture::Extensions::DebugLog::LogError("Particle effect \"" + key + "\" in " + FILE_NAME +
                                                         " is damaged");
    }
    return recipes;
}

// A key the loader already has is skipped, so an effect cannot replace an existing template. The
// closure captures the recipe by value because the list from Load is gone once the loop ends.
void ParticleEffectTemplates::Register() {
    auto& loader = Platform::AssetLoader::Current();
    for (const auto& recipe : Load())
        if (!loader.HasTemplate(recipe.Key))
            loader.RegisterTemplate(recipe.Key,
                                    [recipe](Platform::GameObject* parent) { return Build(recipe, parent); });
}

Platform::GameObject* ParticleEffectTemplates::Build(const ParticleEffectRecipe& recipe, Platform::GameObject* parent) {
    auto* object = Platform::GameObject::Create(recipe.Key, parent);
    auto* emitter = Platform::GameObject::Create("Emitter", object);
    // The offset goes on a child so that the outer object's own position stays free for whoever
    // places it. With the object at (100, 200) and an Offset of (0, 50), the emitter sits at (100,
    // 250) if nothing is scaled or turned.
    emitter->GetTransform().LocalPosition = {recipe.Offset.x, recipe.Offset.y, 0};
    auto* particles = emitter->AddComponent<Platform::ParticleSystem>();
    particles->BurstCount = 0;
    particles->EmissionRate = recipe.Rate;
    particles->Lifetime = recipe.Lifetime;
    particles->Size = recipe.Size;
    particles->SpawnArea = recipe.Area;
    particles->Velocity = {recipe.Velocity.x, recipe.Velocity.y, 0};
    particles->VelocitySpread = {recipe.Spread.x, recipe.Spread.y, 0};
    particles->Tint = recipe.Tint;
    particles->SpriteName = recipe.Sprite;
    particles->SortingOrder = recipe.SortingOrder;
    particles->MaxParticles = recipe.Max;
    return object;
}

}  // namespace Scenes
