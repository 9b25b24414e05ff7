#pragma once

namespace Platform {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the subtree now: children first, then fitters, then each group places its children.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // The per-frame pass: rebuilds the groups under active canvases whose children changed.
    static void RebuildDirty();
};

}  // namespace Platform
