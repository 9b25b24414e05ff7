#pragma once

namespace World {

// A world object that reacts to a tap; it needs a 2D collider to be found.
class IAmClickable {
public:
    virtual ~IAmClickable() = default;
    virtual void Click() = 0;
};

}  // namespace World
