/*
 * Declares the small interfaces through which systems reach their container, are given it, and
 * receive frame calls.
 */
#pragma once

#include "game/vocabulary/type_name.h"

namespace Architecture {

// Declared, not included: i_architecture.h includes this header, so including it back would form a
// cycle, and pointers need no full type.
class IArchitecture;

class ICanGetSystem {
public:
    virtual ~ICanGetSystem() = default;
    virtual IArchitecture* GetArchitecture() const = 0;
};

class ICanSetArchitecture {
public:
    virtual ~ICanSetArchitecture() = default;
    virtual void SetArchitecture(IArchitecture* architecture) = 0;
};

// A plain-object game system.
class ISystem : public virtual ITypeNamed {
public:
    virtual IArchitecture* GetArchitecture() const = 0;
    virtual void Init() = 0;
};

// Per-frame, fixed-step and late-frame forwarding target of SystemUpdateManager.
class ICanBeUpdated {
public:
    virtual ~ICanBeUpdated() = default;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnLateUpdate() = 0;
};

}  // namespace Architecture
