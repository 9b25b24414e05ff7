#pragma once

#include "platform/runtime/game_object.h"

namespace Scenes {

// The list row templates of the game's screens; each builds one row under the list's parent with
// its fields set and its buttons bound, ready for a pooled list.
class RowTemplates {
public:
    static Platform::GameObject* ChallengeRow(Platform::GameObject* parent);
    static Platform::GameObject* MailRow(Platform::GameObject* parent);
    static Platform::GameObject* IngredientRow(Platform::GameObject* parent);
    static Platform::GameObject* FullCreatureSlot(Platform::GameObject* parent);
    static Platform::GameObject* CharacterListRow(Platform::GameObject* parent);
    static Platform::GameObject* CharacterSlotListRow(Platform::GameObject* parent);
    static Platform::GameObject* CreatureSlot(Platform::GameObject* parent);
    static Platform::GameObject* BestiarySlot(Platform::GameObject* parent);
    static Platform::GameObject* TraitRow(Platform::GameObject* parent);
    static Platform::GameObject* TraitSelectionRow(Platform::GameObject* parent);
    static Platform::GameObject* EquipmentSlot(Platform::GameObject* parent);
    static Platform::GameObject* DecorationSlot(Platform::GameObject* parent);

    static constexpr int LEVEL_ICONS = 5;
};

}  // namespace Scenes
