/*
 * Marks the component's own game object persistent when it awakes.
 */
#include "game/common/dont_destroy_me.h"

#include "platform/runtime/runtime.h"

namespace Architecture::Core {

void DontDestroyMe::Awake() { Platform::Runtime::Current().Scenes().MarkPersistent(GetGameObject()); }

}  // namespace Architecture::Core
