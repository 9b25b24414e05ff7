#pragma once

namespace UI {

// Marks the model types a pooled list can show.
class ICanDisplayInList {
public:
    virtual ~ICanDisplayInList() = default;
    // No state of its own, so models that compare by value still can.
    bool operator==(const ICanDisplayInList&) const = default;
};

}  // namespace UI
