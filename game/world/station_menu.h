#pragma once

namespace World {

class WorldStation;

// The action menu a station's object carries (made from the station's menu template); the world
// tap opens it for the tapped station.
class IStationMenu {
public:
    virtual ~IStationMenu() = default;
    // The station the menu acts on and follows; none unlinks it.
    virtual void LinkStructure(WorldStation* station) = 0;
    virtual void OpenMenu() = 0;
    virtual void CloseMenu() = 0;
    virtual bool IsMenuOpen() const = 0;
};

}  // namespace World
