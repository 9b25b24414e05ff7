#pragma once

#include "game/vocabulary/i_can_display_in_list.h"

#include <memory>
#include <string>

#include "game/definitions/challenge_definition.h"

namespace World {

// One daily or permanent challenge: what it counts, how far it is, whether it was paid.
class Challenge : public ::UI::ICanDisplayInList {
public:
    Challenge() = default;
    explicit Challenge(std::shared_ptr<Definitions::ChallengeDefinition> def) : Definition(std::move(def)) {}

    std::shared_ptr<Definitions::ChallengeDefinition> Definition;
    int Progress = 0;
    bool Collected = false;

    int Target() const { return Definition ? Definition->Target : 0; }
    // A target of 0 or less is finished at once.
    bool IsFinished() const { return Progress >= Target(); }
    // 1 for a target of 0 or less, so sorting by it never meets a NaN.
    float PercentageComplete() const;
    std::string ToString() const;
};

}  // namespace World
