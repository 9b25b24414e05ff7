#pragma once

#include "platform/persistence/save_serializer.h"

namespace Architecture {

// A system whose state lives in the save file; each writes and reads its own keys.
class IPersistent {
public:
    virtual ~IPersistent() = default;
    virtual void Save(const Platform::SaveFileSettings& settings) = 0;
    virtual void Load(const Platform::SaveFileSettings& settings) = 0;
    // Once every system has loaded the same file: for reads that depend on other systems' state.
    virtual void AfterLoad() {}
};

}  // namespace Architecture
