#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/definitions/creature_definition.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"
#include "platform/world/camera.h"

// Development tool: photographs every species' figure and writes one fallback portrait file per
// species, "<name>_FallbackPortrait.png", under "<folder>/Graphics/Creatures/Portraits/". Existing
// files are left as they are.
class PortraitTaker : public Platform::Component {
public:
    static constexpr const char* FILE_SUFFIX = "_FallbackPortrait.png";

    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Platform::Camera> Camera;
    Platform::Ref<Platform::GameObject> obj;
    // The folder the portrait folder lies in.
    std::string DataFolder;

    void TakeScreenshots();

    // A display name made safe as a file name: no separators, no leading dots, plain characters only.
    static std::string CleanFileName(const std::string& displayName);
    std::string PortraitFolder() const;
    // The portrait file of a species, always inside the portrait folder.
    std::string PortraitPath(const Definitions::CreatureDefinition& definition) const;

    bool IsRunning() const { return _routine.IsRunning(); }
    const std::vector<std::string>& Written() const { return _written; }
    const std::vector<std::string>& Failed() const { return _failed; }

    std::string TypeName() const override { return "PortraitTaker"; }

private:
    Platform::Routine Screenshots();

    std::vector<std::shared_ptr<Definitions::CreatureDefinition>> _definitions;
    Platform::RoutineHandle _routine;
    std::vector<std::string> _written;
    std::vector<std::string> _failed;
};
