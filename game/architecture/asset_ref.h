#pragma once

#include <string>
#include <typeinfo>
#include <utility>

namespace Architecture::Core {

// A reference to one loadable asset by its asset identifier: the loader's key (a sprite name or
// a template key).
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string assetGuid) : _assetGuid(std::move(assetGuid)) {}
    virtual ~AssetRef() = default;

    const std::string& AssetGuid() const { return _assetGuid; }
    bool RuntimeKeyIsValid() const { return !_assetGuid.empty(); }

    bool operator==(const AssetRef& other) const { return _assetGuid == other._assetGuid; }

private:
    std::string _assetGuid;
};

}  // namespace Architecture::Core
