/*
 * Registers the component's own object with the scene manager as persistent on creation.
 */
#include "game/common/persist_mono.h"

#include "platform/runtime/runtime.h"

namespace Architecture::Core {

void PersistMono::Awake() { Platform::Runtime::Current().Scenes().MarkPersistent(GetGameObject()); }

}  // namespace Architecture::Core
