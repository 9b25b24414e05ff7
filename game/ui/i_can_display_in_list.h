#pragma once

namespace UI {

// Marks the model types a pooled list can show.
class ICanDisplayInList {
public:
    virtual ~ICanDisplayInList() = default;
};

}  // namespace UI
