#pragma once

namespace Inventory {

// Marks the records that can be kept in stock: the items.
class IAmStorable {
public:
    virtual ~IAmStorable() = default;
    bool operator==(const IAmStorable&) const = default;
};

}  // namespace Inventory
