#pragma once

#include <string>
#include <vector>

namespace Definitions {

// Registers the closed list of record kinds with DefinitionFactory under their content names
// ("StationDefinition", ...). Safe to call more than once.
void RegisterDefinitionKinds();
// The kind names in registration order.
const std::vector<std::string>& DefinitionKindNames();

}  // namespace Definitions
