#pragma once

#include "platform/runtime/component.h"

namespace Platform {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to its layout group's (or layout element's) wanted size on each axis.
class ContentSizeFitter : public Component {
public:
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    void Fit();

    std::string TypeName() const override { return "ContentSizeFitter"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
