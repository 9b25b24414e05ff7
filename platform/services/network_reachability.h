#pragma once

namespace Platform {

// Whether the device can reach the network; here a setting (`--offline` turns it off).
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual bool IsReachable() const = 0;
    virtual void SetReachable(bool reachable) = 0;
};

}  // namespace Platform
