/*
 * Looks for the exact argument "--offline"; with an empty list the network counts as reachable.
 */
#include "platform/services/local_network_reachability.h"

#include <algorithm>

namespace Platform {

bool LocalNetworkReachability::ReachableFromArguments(const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), "--offline") == arguments.end();
}

}  // namespace Platform
