#pragma once

#include <memory>

#include "game/architecture/ad_manager.h"
#include "game/architecture/architecture.h"

namespace Architecture {

// The game's one service container.
class Engine : public Architecture<Engine> {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.Engine";

    // Null until Init has run, so callers test it before use.
    static inline std::shared_ptr<Ads::AdManager> AdManager;

protected:
    // Lets the base template call the protected Init.
    friend class Architecture<Engine>;
    // Builds the systems: the program's list (game/program/engine_systems.cpp).
    void Init() override;
};

}  // namespace Architecture
