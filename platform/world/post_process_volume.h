#pragma once

#include <string>

#include "platform/runtime/component.h"

namespace Platform {

// The colour-grading stand-in of the scene's post-processing: the key of the profile in use.
class PostProcessVolume : public Component {
public:
    std::string Profile;

    std::string TypeName() const override { return "PostProcessVolume"; }
};

}  // namespace Platform
