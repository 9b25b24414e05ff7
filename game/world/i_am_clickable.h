#pragma once

namespace World {

// A world object that reacts to a tap on the workshop floor.
class IAmClickable {
public:
    virtual ~IAmClickable() = default;
    virtual void Click() = 0;
};

}  // namespace World
