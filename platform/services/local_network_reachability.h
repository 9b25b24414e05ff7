/*
 * Reports a flag held in memory and probes no real network. It starts as reachable unless the
 * constructor is told otherwise, and stays as it is until SetReachable changes it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/network_reachability.h"

namespace Platform {

class LocalNetworkReachability : public INetworkReachability {
public:
    explicit LocalNetworkReachability(bool reachable = true) : _reachable(reachable) {}
    bool IsReachable() const override { return _reachable; }
    void SetReachable(bool reachable) override { _reachable = reachable; }

    // False when the arguments carry "--offline".
    static bool ReachableFromArguments(const std::vector<std::string>& arguments);

private:
    bool _reachable;
};

}  // namespace Platform
